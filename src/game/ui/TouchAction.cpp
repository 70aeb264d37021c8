/*
 * Drags a panel by the finger's way since the press, added to where the panel stood before it. The
 * range shrinks with the zoom, so a change of zoom also runs follow.
 */
#include "game/ui/TouchAction.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Input.h"

namespace {

constexpr Vec2 lean{311, 385}; // the panel may go this much further left and down than right and up
constexpr Vec2 middle{0, 96};

Vec2 finger()
{
    return Screen::get().toStage(Input::get().position());
}

bool isOnSlider()
{
    return std::ranges::any_of(Input::hitTest(Input::get().position()),
                               [](const Ref<Node>& hit) { return hit->name() == "Handle"; });
}

} // namespace

void TouchAction::onUpdate()
{
    const Input& input = Input::get();
    if (input.wasPressed()) {
        m_IsDrag = !isOnSlider();
        m_MovePosition = finger();
    } else if (m_IsDrag) {
        follow();
    }
    if (input.wasReleased()) {
        m_IsDrag = false;
        // The clamped place is kept, so the next drag starts from where the panel really is.
        m_StartPosition = m_DragPosition;
    }
}

void TouchAction::follow()
{
    // At scale 1 and a limit of 0.19 the room is 0.405, so a panel 1000 wide may go from about
    // -531 to 279. At the limit no room is left, and it rests on the middle.
    const float room = (node().scale().x - m_CanvasScaleLimit) / 2;
    const Vec2 wanted = m_StartPosition + (m_IsDrag ? finger() - m_MovePosition : Vec2(0));
    m_DragPosition = glm::clamp(wanted, middle - room * (node().size() + lean), middle + room * (node().size() - lean));
    node().setPosition(m_DragPosition + m_CanvasOffset);
}

void TouchAction::OnSlideScale(float value)
{
    zoomTo(std::lerp(m_CanvasScaleLimit, 1.0f, value));
    follow();
}

void TouchAction::ResetScale()
{
    zoomTo(1);
    m_IsDrag = false;
}

void TouchAction::zoomTo(float scale)
{
    node().setScale(scale);
    // The inverse cancels the panel's zoom, 2 for a panel at 0.5, so the scale must not be 0.
    for (Node* child : node().children())
        child->setScale(1 / scale);
}

void TouchAction::declare(Fields& fields)
{
    FIELD(m_CanvasOffset);
    FIELD(m_CanvasScaleLimit);
    HANDLER(OnSlideScale);
    HANDLER(ResetScale);
}
