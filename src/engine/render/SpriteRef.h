// A picture by its baked name ("ui/panel"), or none. Cheap to copy; its texture loads when it is first drawn.
#pragma once

#include "base/Math.h"

#include <memory>
#include <string>
#include <string_view>

class Pixels;
struct SpriteData;

class SpriteRef {
public:
    static constexpr float pixelsPerUnit = 100; // art pixels to a world unit

    SpriteRef() = default;
    explicit SpriteRef(std::string_view name);    // a fault if there is no such sprite
    static SpriteRef find(std::string_view name); // none if there is no such sprite
    // A picture made at run time, with its pivot at the centre. `density` is its pixels to an art pixel.
    static SpriteRef from(Pixels pixels, float density = 1);

    explicit operator bool() const { return bool(m_data); }
    const std::string& name() const;
    Rect bounds() const; // in art pixels, round the pivot; empty for none
    Rect drawn() const;  // the part of the bounds that its texels cover, without the clear margin round them
    Vec2 size() const { return bounds().size(); }
    const SpriteData& data() const; // a fault for none
    bool operator==(const SpriteRef&) const = default;

private:
    std::shared_ptr<const SpriteData> m_data;
};

void parseField(std::string_view text, SpriteRef& value); // an empty text is none
