// What Sprite and Image share: a picture, its flips, and a looping deformation that brings it to life.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/SpriteRef.h"

// Wave runs from a head on the left to the tail; Sway bends the top, rooted at the bottom; Pulse is a jellyfish's beat.
enum class Deform { None, Wave, Sway, Pulse };
constexpr const char* fieldNames(Deform)
{
    return "none wave sway pulse";
}

class Artwork : public Drawable {
public:
    const SpriteRef& sprite() const { return m_sprite; }
    void setSprite(SpriteRef sprite);
    void setSprite(std::string_view name) { setSprite(SpriteRef(name)); }
    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip);
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip);

    // `amount` is a fraction of the picture's size, `speed` is in cycles a second.
    void setDeform(Deform deform, float amount = 0.05f, float speed = 1);
    void setDeformSpeed(float speed);                          // without a jump in the motion
    void setTileOffset(Vec2 offset) { m_tileOffset = offset; } // art pixels

    void declare(Fields& fields) override;

protected:
    void onCreated() override;
    Rect flipped(Rect rect) const; // mirrored in place
    Rect withDeformMargin(const Rect& rect) const;
    void drawWhole(Painter& painter, const Rect& rect) const;
    void drawTiled(Painter& painter, const Rect& rect, float unit) const;

private:
    SpriteRef m_sprite;
    bool m_flipX = false, m_flipY = false;
    Deform m_deform = Deform::None;
    float m_deformAmount = 0.05f, m_deformSpeed = 1, m_deformPhase = 0;
    Vec2 m_tileOffset{0}, m_tileSpeed{0};
};
