/*
 * Keeps the ring and the knob under the finger and turns their distance into m_Value, which
 * MoveControl reads as the direction.
 */
#include "game/stage/JoystickController.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Input.h"

namespace {

Vec2 finger()
{
    return Screen::get().toStage(Input::get().position()) / JoystickController::radius;
}

} // namespace

void JoystickController::declare(Fields& fields)
{
    FIELD(m_Base);
    FIELD(m_Stick);
}

void JoystickController::ScreenTouchDown()
{
    m_ring = finger();
    for (const Ref<Node>& piece : {m_Base, m_Stick}) {
        piece->setPosition(m_ring * radius);
        piece->show();
    }
}

void JoystickController::ScreenTouchDrag()
{
    const Vec2 reach = finger() - m_ring;
    // The length is cut to 1, then each axis is rounded up to a hundredth: (0.3012, -0.3012)
    // becomes (0.31, -0.30).
    m_Value = glm::ceil(moveTowards({0, 0}, reach, 1) * 100.0f) / 100.0f;
    m_Stick->setPosition((m_ring + m_Value) * radius); // from where the ring stands before it follows the finger
    // The ring moves by whatever exceeds 1 on each axis: a reach of (1.5, 0.2) shifts it by (0.5,
    // 0).
    m_ring += reach - glm::clamp(reach, -1.0f, 1.0f);
    m_Base->setPosition(m_ring * radius);
}

void JoystickController::ScreenTouchUp()
{
    m_Base->hide();
    m_Stick->hide();
    m_Value = {0, 0};
}
