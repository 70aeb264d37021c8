#include "game/stage/TouchController.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Input.h"
#include "game/Hubs.h"
#include "game/ui/UIManager.h"

namespace {

bool isDecorating()
{
    const auto isUp = [](const Ref<Node>& panel) { return panel && panel->isVisible(); };
    return isUp(ui().m_AquaCustomize) || isUp(ui().m_AquaCustomizeDelete);
}

} // namespace

void TouchController::declare(Fields& fields)
{
    FIELD(m_Camera);
}

void TouchController::UpdateTouchState()
{
    const bool decorating = isDecorating();
    if (m_State == TouchState::Stop && !decorating)
        return;
    readPhase();
    if (!isHeld())
        return;
    m_TouchPosition = m_Camera->screenToWorld(Input::get().position());
    m_TouchGUI = !Input::hitTest(Input::get().position()).empty();
    if (decorating)
        handleDecorations();
}

void TouchController::readPhase()
{
    if (Input::get().wasPressed()) {
        m_State = TouchState::Down;
    } else if (std::ranges::any_of(Input::get().touches(), [](const Touch& t) { return t.id == 0 && t.isOver(); })) {
        m_State = TouchState::Up;
        m_Hit2dObject = nullptr;
        m_TouchGUI = false;
    }
}

// A decoration declares the two handlers that are sent here.
void TouchController::handleDecorations()
{
    if (Input::get().wasPressed()) {
        const std::vector<Collider*> under = physics::overlapPoint(m_TouchPosition);
        const auto found = std::ranges::find(under, "ACCESSORY", &Collider::tag);
        m_Hit2dObject = found == under.end() ? nullptr : &(*found)->node();
        if (m_Hit2dObject)
            Action::send(*m_Hit2dObject, "OnMouseDown");
    }
    if (m_Hit2dObject)
        Action::send(*m_Hit2dObject, "OnMouseDrag");
}
