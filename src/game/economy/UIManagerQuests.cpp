/*
 * Passes the buttons of the quest board on to QuestControl, and itself switches the panes that
 * need no decision. While the board opens, m_ButtonLock makes the handlers for closing it,
 * accepting from a row and asking for a reset return at once. The header's quest info is checked
 * again after the board closes and after a reward is claimed.
 */
#include "game/ui/UIManager.h"

#include "game/Hubs.h"
#include "game/economy/QuestControl.h"
#include "game/economy/UIQuest.h"
#include "game/scenes/MainScene.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIMap.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

namespace {

QuestControl& quests()
{
    return *gameMain().m_Quest;
}

} // namespace

void UIManager::OnShowQuest()
{
    playSound("enter");
    start(quests().ShowQuest(true));
    OnPopOff();
}

void UIManager::OnCloseQuest()
{
    // ShowQuest holds the lock for its first 0.6 seconds; a press in that time is dropped without
    // a sound.
    if (m_Quest->m_ButtonLock)
        return;
    playSound("cancel");
    quests().CloseQuest();
    m_Header->CheckQuestInfo();
}

void UIManager::OnShowQuestDetail(const std::string& _GUID)
{
    playSound("enter");
    quests().ShowDetail(_GUID);
}

void UIManager::OnCloseQuestDetail()
{
    playSound("cancel");
    quests().CloseDetail();
}

void UIManager::OnShowQuestDetailMap()
{
    playSound("enter");
    m_Map->ShowMap();
}

void UIManager::OnEnterQuest(const std::string& _GUID)
{
    if (m_Quest->m_ButtonLock)
        return;
    playSound("enter");
    quests().EnterQuest(_GUID);
}

void UIManager::OnEnterQuestDetail(Node& _Button)
{
    playSound("enter");
    quests().CloseDetail();
    // The node's name is the quest id, put there by UIQuest::SetQuestDetail when the detail was
    // filled.
    quests().EnterQuest(_Button.name());
}

void UIManager::OnShowReword(const std::string& _GUID)
{
    quests().ShowReword(_GUID);
}

void UIManager::OnCloseReword()
{
    quests().CloseReword();
}

void UIManager::OnEnterReword()
{
    playSound("shop");
    start(quests().EnterReword());
    m_Header->CheckQuestInfo();
}

void UIManager::OnQuestReloadShow()
{
    if (m_Quest->m_ButtonLock)
        return;
    playSound("enter");
    // Only asks; the reset starts in OnQuestReloadEnter.
    m_Quest->m_CheckReset->show();
}

void UIManager::OnQuestReloadClose()
{
    playSound("cancel");
    m_Quest->m_CheckReset->hide();
}

void UIManager::OnQuestReloadEnter()
{
    playSound("enter");
    mainScene().PlayRewardQuestReset();
}

void UIManager::OnCloseQuestGetPop()
{
    playSound("cancel");
    start(m_Pop->QuestGetPop(false));
    m_Footer->UpdateLevel();
}

void UIManager::OnCloseQuestLevelUp()
{
    playSound("cancel");
    m_Pop->CloseQuestLevelUp();
}
