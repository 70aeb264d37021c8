/*
 * Turns the first finger's touch into a state, a world position and a held decoration.
 * UpdateTouchState reads the phase first, then the position, and serves the decorations last,
 * because the pick uses the position found in the same update. Nothing is read while the state is
 * Stop, unless one of the two decorating panels is visible.
 */
#include "game/stage/TouchController.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Input.h"
#include "game/Hubs.h"
#include "game/aquarium/UIAquaAccessoryControl.h"
#include "game/ui/UIManager.h"

namespace {

bool isDecorating()
{
    const auto isUp = [](const Ref<Node>& panel) { return panel && panel->isVisible(); };
    return isUp(ui().m_AquaCustomize) || isUp(ui().m_AquaCustomizeDelete);
}

Node* frontAccessoryAt(Vec2 point)
{
    std::vector<Collider*> under = physics::overlapPoint(point);
    std::erase_if(under, [](const Collider* collider) { return collider->tag() != "ACCESSORY"; });
    const auto order = [](const Collider* collider) { return collider->node().get<UIAquaAccessoryControl>().order(); };
    // max needs at least one element, so an empty list is answered first. Where accessories
    // overlap, the highest order() wins.
    return under.empty() ? nullptr : &std::ranges::max(under, {}, order)->node();
}

} // namespace

void TouchController::declare(Fields& fields)
{
    FIELD(m_Camera);
}

void TouchController::UpdateTouchState()
{
    const bool decorating = isDecorating();
    // While decorating, a press still takes the state from Stop to Down, so StopTouchCheck does
    // not hold touches back then.
    if (m_State == TouchState::Stop && !decorating)
        return;
    readPhase();
    if (!isHeld())
        return;
    m_TouchPosition = m_Camera->screenToWorld(Input::get().position());
    if (m_State == TouchState::Down) // only where a touch begins matters
        m_TouchGUI = !Input::hitTest(Input::get().position()).empty();
    if (decorating)
        handleDecorations();
}

void TouchController::readPhase()
{
    if (Input::get().wasPressed()) {
        m_State = TouchState::Down;
    } else if (std::ranges::any_of(Input::get().touches(), [](const Touch& t) { return t.id == 0 && t.isOver(); })) {
        // Up ends isHeld(), so the rest of the update is skipped and the dropped decoration gets
        // no further drag.
        m_State = TouchState::Up;
        m_Hit2dObject = nullptr;
        m_TouchGUI = false;
    }
}

// A decoration declares the two handlers that are sent here.
void TouchController::handleDecorations()
{
    if (Input::get().wasPressed()) {
        m_Hit2dObject = frontAccessoryAt(m_TouchPosition);
        if (m_Hit2dObject)
            Action::send(*m_Hit2dObject, "OnMouseDown");
    }
    // The update of the press sends a drag too, right after OnMouseDown. A press beside the
    // decorations leaves m_Hit2dObject null and sends neither.
    if (m_Hit2dObject)
        Action::send(*m_Hit2dObject, "OnMouseDrag");
}
