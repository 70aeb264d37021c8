/*
 * Works the two capsule machines, one for skins and one for accessories. EnterCapsule closes the
 * menus, lets the machine turn, draws a prize and passes it to ShowCapsuleResult, which takes the
 * price and gives the prize that suits the machine. The machine is looked up through m_CheckTarget
 * at each step and isn't remembered, so that target must stay the same until the result is out.
 */
#include "game/stage/GameMain.h"

#include "data/GameConstant.h"
#include "engine/animation/ClipPlayer.h"
#include "game/Hubs.h"
#include "game/economy/CapsuleLottery.h"
#include "game/economy/UICapsule.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

namespace {

constexpr float TurnSeconds = 2.5f;
constexpr int CapsulePrice = 10; // diamonds, on either machine

const EventObject& machine()
{
    return gameMain().m_CheckTarget->get<EventObject>();
}

Shared<CapsuleData::CapsuleParam> lineUp()
{
    return CapsuleData::m_Instance->GetCapsuleParam(machine().m_Value.at(0));
}

void closeMenus()
{
    popups().ShowCapsulePop01(false);
    popups().ShowCapsulePop02(false);
}

// The popup comes first: it tells a new skin from one that the player has.
void winSkin(const capsule::Prize& prize)
{
    popups().ShowCapsuleResult01(gameManager().m_Skin->GetSkinParam(prize.m_ItemID), prize.m_Category);
    // A state below 0 means the player doesn't have the skin yet. A skin drawn again is replaced
    // by a ticket.
    if (playerData().CheckItemState(prize.m_ItemID) < 0)
        gameManager().AddItem(prize.m_ItemID, 1, Strings{});
    else
        gameManager().giveItem("Ticket");
}

void winAccessory(const capsule::Prize& prize)
{
    // A prize listed as "03" is the item "Accessory03", and the same id is also set as an event
    // flag.
    const std::string id = "Accessory" + prize.m_ItemID;
    popups().ShowCapsuleResult02(itemData().GetItemParam(id), prize.m_Category);
    gameManager().giveItem(id);
    playerData().AddEventFlag(id);
}

} // namespace

Routine GameMain::EnterCapsule()
{
    // Holding the line-up here keeps it alive through the wait for the machine.
    const Shared<CapsuleData::CapsuleParam> prizes = lineUp();
    closeMenus();
    popups().CloseCapsuleResult();
    m_CheckTarget->parent()->get<ClipPlayer>().restart();
    co_await seconds(TurnSeconds);
    ShowCapsuleResult(capsule::draw(*prizes));
}

void GameMain::ShowCapsuleResult(const CapsuleData::CapsuleItemParam& _SelectItem)
{
    playSound("kira");
    // A machine that has no prizes to give takes no diamonds.
    const std::string& id = machine().m_ID;
    if (id != "CapsuleMachine01" && id != "CapsuleMachine02")
        return;
    gameManager().RemoveItem("Dia", CapsulePrice);
    gameManager().refreshMoneyLabels();
    if (id == "CapsuleMachine01")
        winSkin(_SelectItem);
    else
        winAccessory(_SelectItem);
}

void GameMain::CloseCapsuleResult()
{
    popups().CloseCapsuleResult();
    CloseCapsuleMenu();
}

void GameMain::CloseCapsuleMenu()
{
    // EnterCapsule calls closeMenus and not this function, so the touch input, header and footer
    // are first restored when the player leaves the menu or the result.
    gameManager().ScreenTouchStart();
    ui().m_Header->node().show();
    ui().m_Footer->node().show();
    closeMenus();
}

void GameMain::ShowCapsuleLineUp01()
{
    ui().m_Capsule->SkinLineUp(true, lineUp());
}

void GameMain::ShowCapsuleLineUp02()
{
    ui().m_Capsule->AccessoryLineUp(true, lineUp());
}

void GameMain::CloseCapsuleLineUp01()
{
    ui().m_Capsule->SkinLineUp(false);
}

void GameMain::CloseCapsuleLineUp02()
{
    ui().m_Capsule->AccessoryLineUp(false);
}
