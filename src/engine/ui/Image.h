// A picture that fills its node's rectangle, or with no picture a plain colour. A node without a size takes the
// picture's. It stops touches, even when transparent, unless `hit` is off.
#pragma once

#include "engine/render/Artwork.h"
#include "engine/ui/Pointer.h"

class Image : public Artwork, public HitTarget {
public:
    // Stretch nine-slices a picture that has slices. Fit keeps its shape; Native keeps its size and its own pivot.
    enum class Mode { Stretch, Fit, Native, Tiled };
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    void setNativeSize();
    float fill() const { return m_fill; }
    void setFill(float fill) { m_fill = clamp01(fill); }
    void setHittable(bool hit) { m_hit = hit; }
    void setRadius(float radius) { m_radius = radius; } // of a plain colour's corners

    bool isHit(Vec2 localPoint) const override { return m_hit && node().rect().contains(localPoint); }
    Rect localBounds() const override { return withDeformMargin(area()); }
    void draw(Painter& painter) override;
    void declare(Fields& fields) override;

protected:
    void onCreated() override;

private:
    Rect area() const;
    Rect filledPart(Rect rect) const;
    void drawIn(Painter& painter, const Rect& rect) const;
    void drawClockwise(Painter& painter, const Rect& rect) const;

    Mode m_mode = Mode::Stretch;
    FillFrom m_fillFrom = FillFrom::Left;
    float m_fill = 1, m_radius = 0, m_artScale = 1;
    bool m_hit = true;
};

constexpr const char* fieldNames(Image::Mode)
{
    return "stretch fit native tiled";
}
constexpr const char* fieldNames(Image::FillFrom)
{
    return "left right bottom top clockwise";
}
