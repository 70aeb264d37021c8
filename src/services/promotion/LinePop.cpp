/*
 * Opens and closes a popup with tweens, and wires its two buttons when the component starts. Both
 * directions keep their tween in m_animation, which also serves as the lock: while it runs,
 * neither a second opening nor a close gets through. The add button opens the friend page and does
 * not close the popup itself.
 */
#include "services/promotion/LinePop.h"

#include "engine/scene/Fields.h"
#include "engine/ui/OpacityGroup.h"
#include "services/SysUtil.h"
#include "shell/SoundManager.h"
#include "shell/pointer/MyClickManager.h"

void LinePop::declare(Fields& fields)
{
    FIELD(Pop);
    FIELD(BG);
    FIELD(PopItems);
    FIELD(CloseButton);
    FIELD(AddButton);
}

void LinePop::onStarted()
{
    MyClickManager& clicks = MyClickManager::Instance();
    clicks.addEventListener(MouseEventType::CLICK, *CloseButton, [this](const MouseEvent&) { CloseWindow(); });
    clicks.addEventListener(MouseEventType::CLICK, *AddButton, [](const MouseEvent&) { SysUtil::OpenLineFriend(); });
}

void LinePop::ShowWindow()
{
    if (m_animation.isRunning())
        return;
    // The last closing left Pop at alpha 0, so it is restored before the new motion starts.
    Pop->setAlpha(1);
    Pop->node().show();
    BG->setAlpha(0);
    PopItems->setAlpha(0);
    PopItems->node().setScale(1);
    // The parts overlap: the items grow to 1.03 from 0.05 to 0.35 and settle back to 1 by 0.4,
    // just as the background is fully in. Until then a tap on the close button is ignored.
    m_animation = tween::sequence(this)
                      .insert(0, tween::fade(BG, 1, 0.4f))
                      .insert(0.05f, tween::scale(PopItems, 1.03f, 0.3f))
                      .insert(0.35f, tween::scale(PopItems, 1, 0.05f))
                      .insert(0.15f, tween::fade(PopItems, 1, 0.2f));
}

void LinePop::CloseWindow()
{
    if (m_animation.isRunning())
        return;
    playSound("NGSE");
    m_animation = tween::fade(Pop, 0, 0.5f).link(this).onComplete([this] {
        // Listeners are told while the faded popup is still active; it is hidden after they
        // return.
        StartClose.raise();
        Pop->node().hide();
    });
}
