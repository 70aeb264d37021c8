// The buttons of the review requests, the share cards and the links out of the game.
#include "game/ui/UIManager.h"

#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/UIBook.h"
#include "game/fishing/UIResult.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIPop.h"
#include "game/ui/Widgets.h"
#include "services/SysUtil.h"
#include "services/ads/AdManager.h"
#include "shell/SoundManager.h"

using enum UIPop::SharePopType;

namespace {

// Takes down both earlier popups without asking which one is up, so it can be called from either
// step of the request.
void showThanks(UIPop& popups)
{
    popups.ReviewPop1(false);
    popups.ReviewPop2(false);
    popups.ReviewPop3(true);
}

} // namespace

void UIManager::OnReview2Show()
{
    playSound("enter");
    m_Pop->ReviewPop1(false);
    m_Pop->ReviewPop2(true);
}

// Goes straight to the thanks, without opening the review page.
void UIManager::OnReview3Show()
{
    playSound("enter");
    showThanks(*m_Pop);
}

void UIManager::OnReview()
{
    playSound("enter");
    // The thanks is put up before the review page opens, so it is already there when the player
    // comes back to the game.
    showThanks(*m_Pop);
    SysUtil::OpenReview();
}

// Closing the second popup still leads to the thanks; OnReview3Close is what ends the sequence.
void UIManager::OnReview2Close()
{
    playSound("cancel");
    showThanks(*m_Pop);
}

void UIManager::OnReview3Close()
{
    playSound("cancel");
    m_Pop->ReviewPop3(false);
}

void UIManager::OnShareZovraResultOpen()
{
    playSound("enter");
    ShareZovraResult(m_Result->m_Fish, m_Result->m_FishName->text());
}

// The sound belongs to the button's handler, so a direct call opens the card silently.
void UIManager::ShareZovraResult(Ref<Node> _Fish, const std::string& _FishName)
{
    m_Pop->SharePop(true, ZOVRA_RESULT, _Fish, _FishName);
}

void UIManager::OnShareZukanOpen()
{
    playSound("enter");
    OnShareZukan(m_Book->m_Fish, m_Book->m_FishNameLabel->text());
}

void UIManager::OnShareZukan(Ref<Node> _Fish, const std::string& _FishName)
{
    // The kind of card depends on what the book shows now, not on the fish passed in, so the book
    // should still be open on that same fish.
    m_Pop->SharePop(true, m_Book->m_CompleteFish->isShown() ? ZUKANCOMPLETE : ZUKAN, _Fish, _FishName);
}

void UIManager::OnShareMenuOpen()
{
    playSound("enter");
    // This card has no fish, so both fish arguments are empty, and a portrait made from the
    // player's current body skin is passed instead.
    m_Pop->SharePop(true, MENU, {}, {}, sharePortrait(*gameManager().m_Skin, playerData().GetBodySkin()));
}

void UIManager::OnShareZovraCardOpen()
{
    playSound("enter");
    m_Pop->SharePop(true, ZOVRA_CARD);
}

void UIManager::OnShareEnding()
{
    playSound("enter");
    m_Pop->SharePop(true, ENDING);
}

void UIManager::OnSharePopClose()
{
    playSound("enter");
    m_Pop->SharePop(false);
}

void UIManager::OnLine()
{
    playSound("enter");
    SysUtil::OpenLineFriend();
}

void UIManager::OnSelfAds()
{
    playSound("enter");
    AdManager::Instance()._start_jishaWall();
}

void UIManager::OnPrivacy()
{
    playSound("enter");
    SysUtil::OpenPrivacyPolicy();
}
