// A picture by its baked name ("ui/panel"), or none. Cheap to copy; its texture loads when it is first drawn.
#pragma once

#include <string>
#include <string_view>

class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(std::string_view name);    // a fault if there is no such sprite
    static SpriteRef find(std::string_view name); // none if there is no such sprite

    explicit operator bool() const;
    const std::string& name() const;
    bool operator==(const SpriteRef&) const;
};

void parseField(std::string_view text, SpriteRef& value); // an empty text is none
