// The buttons with which a new player picks a look and a name.
#include "game/ui/UIManager.h"

#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/UIIntro.h"
#include "game/scenes/GameManager.h"
#include "game/ui/Widgets.h"
#include "shell/SoundManager.h"

namespace {

// No separate variable holds the choice: the picture on show is the choice, and its position is
// the index from 0. Empty when no picture is shown.
std::optional<int> chosenLook(const UIIntro& intro)
{
    const auto& looks = intro.m_CharaImage;
    const auto shown = std::ranges::find_if(looks, [](const Ref<Node>& look) { return look->isShown(); });
    return shown == looks.end() ? std::nullopt : std::optional(int(shown - looks.begin()));
}

} // namespace

void UIManager::OnShowIntro()
{
    m_Intro->node().show();
    m_Intro->m_Create->show();
}

void UIManager::OnCloseIntro()
{
    m_Intro->m_Create->hide();
    // Hidden as well, although OnShowIntro does not show it, so that closing leaves no part of the
    // intro behind.
    m_Intro->m_Opening->hide();
    m_Intro->node().hide();
}

void UIManager::OnShowIntroCreate(bool _Animation)
{
    m_Intro->m_Frame->show();
    // Without the animation the frame just appears, and its clip is left as it is.
    if (_Animation)
        m_Intro->m_Frame->get<ClipPlayer>().restart();
}

void UIManager::OnCloseIntroCreate()
{
    m_Intro->m_Frame->hide();
}

void UIManager::OnChangeIntroChara()
{
    playSound("enter");
    if (const std::optional<int> look = chosenLook(*m_Intro)) {
        // Wraps around: with three looks, index 2 is followed by 0. The confirmation's pictures
        // follow the same index, so both sets need the same order and length.
        const int next = (*look + 1) % int(m_Intro->m_CharaImage.size());
        showOnly(m_Intro->m_CharaImage, next);
        showOnly(m_Intro->m_EnterCharaImage, next);
    }
}

void UIManager::OnChangeIntroName()
{
    playSound("enter");
    gameManager().ChangeName();
}

void UIManager::OnShowIntroCreateEnter()
{
    playSound("enter");
    m_Intro->m_CreateEnter->show();
    // Built anew at each opening, so it shows the name as it now stands in the label.
    m_Intro->m_EnterNameLabel->setText("<color=#1899D6>" + m_Intro->m_NameLabel->text()
                                       + "</color>さん\nこれでいいですか？");
}

void UIManager::OnCloseIntroCreateEnter()
{
    playSound("cancel");
    m_Intro->m_CreateEnter->hide();
}

void UIManager::OnEnterIntroCreate()
{
    playSound("enter");
    m_Intro->m_CreateEnter->hide();
    if (const std::optional<int> look = chosenLook(*m_Intro))
        gameManager().ChangeSkin(fmt::format("Body{:03}", *look + 1));
    playerData().SetPlayerName(m_Intro->m_NameLabel->text());
    // Comes last, so that the event finds the skin and name already set.
    eventControl().CheckEvent("IntroEvent001b");
}
