// Fades its node and all below it, in the UI or the world, and can keep touches from them.
#pragma once

#include "engine/render/DrawState.h"
#include "engine/scene/Component.h"

class OpacityGroup : public Component, public DrawScope {
public:
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = clamp01(alpha); }
    void setTint(Color tint) { m_tint = tint; }
    void setGrey(bool grey) { m_grey = grey; }
    bool isInteractable() const { return m_interactable; } // off: its controls stop touches but do nothing
    void setInteractable(bool interactable) { m_interactable = interactable; }
    bool isHittable() const { return m_hit; } // off: touches pass through
    void setHittable(bool hit) { m_hit = hit; }

    void apply(DrawState& state) const override;
    void declare(Fields& fields) override;

private:
    float m_alpha = 1;
    Color m_tint;
    bool m_grey = false, m_interactable = true, m_hit = true;
};
