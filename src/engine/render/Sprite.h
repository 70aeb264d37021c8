// A picture in the world, 100 art pixels to a unit, with its pivot on the node. Flips mirror it about that pivot.
// In any mode but Simple it fills the node's rectangle instead.
#pragma once

#include "engine/render/Artwork.h"

class Sprite : public Artwork {
public:
    enum class Mode { Simple, Stretch, Sliced, Tiled, Solid };

    void setMode(Mode mode);
    Rect worldBounds() const { return node().world().bounds(area()); }
    Rect worldDrawnBounds() const; // the same without the clear margin round the picture's texels

    Rect localBounds() const override { return withDeformMargin(area()); }
    void draw(Painter& painter) override;
    void declare(Fields& fields) override;

private:
    Rect area() const;

    Mode m_mode = Mode::Simple;
};

constexpr const char* fieldNames(Sprite::Mode)
{
    return "simple stretch sliced tiled solid";
}
