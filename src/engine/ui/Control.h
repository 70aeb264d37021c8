// The base of buttons, toggles and sliders. Its whole rectangle takes touches, and it gives everything below it a
// pressed and a disabled look without touching their nodes.
#pragma once

#include "engine/render/DrawState.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <optional>

class Control : public Component, public HitTarget, public PointerHandler, public DrawScope {
public:
    enum class Feedback { Squash, Darken, None };

    bool isInteractable() const { return m_interactable; } // its own flag
    void setInteractable(bool interactable) { m_interactable = interactable; }
    bool isUsable() const; // active, interactable, and in no group that says otherwise
    bool isPressed() const { return m_pressed; }
    // A plain grey of this brightness in place of the usual look while pressed, or while not interactable.
    void setPressedBrightness(float brightness) { m_pressedBrightness = brightness; }
    void setDisabledBrightness(float brightness) { m_disabledBrightness = brightness; }

    bool isHit(Vec2 localPoint) const override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void apply(DrawState& state) const override;
    void declare(Fields& fields) override;

protected:
    explicit Control(Feedback feedback) : m_feedback(feedback) {}
    void onDisabled() override;

private:
    float pressDepth() const;

    Feedback m_feedback;
    bool m_interactable = true, m_greyWhenDisabled = true, m_pressed = false;
    float m_reach = 0;
    std::optional<float> m_pressedBrightness, m_disabledBrightness;
    std::optional<int64_t> m_releasedAt;
};

constexpr const char* fieldNames(Control::Feedback)
{
    return "squash darken none";
}
