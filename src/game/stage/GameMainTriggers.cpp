/*
 * Answers the contacts between the player and the stage's triggers. TriggerObject sorts each
 * contact by the node's tag and passes it on as entering or leaving. Entering mostly puts a button
 * in the footer or opens a popup, and leaving takes it back. m_buttonOwner remembers whose button
 * is showing, while m_RewardTarget and m_UnlockTarget remember whose offer was made, so that
 * leaving one thing doesn't close what another has opened.
 */
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"

using enum EventObject::EventType;

namespace {

// The one unlock that is offered before the flag LimitRetry is set.
constexpr auto tutorialBridge = "UnlockBridge002-1";

UIFooter& footer()
{
    return *ui().m_Footer;
}

// Asked on entering and on leaving alike, so that both take the same branch for this area.
bool isGuardedByBoss(const EventObject& unlock)
{
    return unlock.name() == "UnlockArea009-1" && !hasFlag("BossEvent001Complete");
}

} // namespace

// Contacts with m_Pig's own nodes, or before loading is done, are dropped. A trigger name other
// than PHYSIC_TRIGGER_ENTER counts as leaving, and a node with none of these tags only becomes
// m_EventTarget.
void GameMain::TriggerObject(Node& _Target, std::string_view _Trigger)
{
    if (_Target.isInside(player().m_Pig->node()) || !gameManager().hasLoaded())
        return;
    m_EventTarget = _Target;
    const bool entering = _Trigger == GameConstant::PHYSIC_TRIGGER_ENTER;
    const std::string& tag = _Target.tag();
    if (tag == GameConstant::STAGE_TAG_BASE || tag == GameConstant::STAGE_TAG_STEP)
        crossLayer(_Target, entering);
    else if (tag == GameConstant::STAGE_TAG_EVENT)
        entering ? EnterEvent(_Target) : ExitEvent(_Target);
    else if (tag == GameConstant::STAGE_TAG_NPC)
        meetCharacter(_Target, entering);
    else if (tag == GameConstant::STAGE_TAG_BUILDING)
        touchDoor(_Target, entering);
}

// Layer contacts are ignored while fishing, so m_Check then keeps its last value.
void GameMain::crossLayer(const Node& layer, bool entering)
{
    const CharaControl& figure = *player().m_Chara;
    if (figure.m_IsFishing)
        return;
    if (layer.name() == "BaseLayerWall_02")
        m_Check = entering;
    // Leaving any ground in the boat, towards the shore.
    if (entering || !figure.m_IsBoat || figure.m_IsRiding)
        return;
    // Only sand or base ground in front lifts the pause; with neither ahead, m_PauseMove stays as
    // it was.
    for (const Ref<Node>& ahead : player().GetFrontObjects()) {
        if (ahead->name() == GameConstant::OBJECT_LAYER_SAND || ahead->name() == GameConstant::OBJECT_LAYER_BASE)
            player().m_Pig->m_PauseMove = false;
    }
}

// A character without a value has nothing to offer and is passed over. Otherwise entering shows
// the talking button and holds the wanderer, and leaving undoes both. With entering true this
// never calls withdrawButton, so the call back from there can't go round in circles.
void GameMain::meetCharacter(Node& marker, bool entering)
{
    EventObject& character = marker.get<EventObject>();
    if (character.m_Value.empty())
        return;
    if (entering) {
        m_TextTarget = m_buttonOwner = marker;
        footer().ChangeTalkingButton(character);
    } else if (character.m_IsEvent) {
        // During the character's event, leaving neither takes the button away nor lets the
        // wanderer go.
        return;
    } else {
        withdrawButton(marker);
    }
    marker.parent()->get<CharaControl>().holdWanderer(entering);
}

// The node's name tells the direction: a door named Inside leads in and waits for the button,
// while any other leads out at once, with its marker's id as the name of the house.
void GameMain::touchDoor(Node& door, bool entering)
{
    const EventObject& marker = door.get<EventObject>();
    m_BuildingTarget = door;
    if (door.name() != "Inside") {
        if (entering)
            start(ChangeOutside(marker.m_ID, true));
    } else if (entering) {
        offerToEnter(marker);
    } else if (!marker.m_IsEvent) {
        withdrawButton(door);
    }
}

void GameMain::offerToEnter(const EventObject& building)
{
    m_BuildingTarget = m_buttonOwner = building.node();
    footer().ChangeBuildingButton(building.m_EventName);
}

void GameMain::offerToExamine(const EventObject& thing)
{
    m_CheckTarget = m_buttonOwner = thing.node();
    footer().ChangeCheckingButton(thing.m_EventName);
}

// Where two things stand close together, leaving the first must not take the second one's button away, nor leave
// the fishing button while someone else is still ahead.
void GameMain::withdrawButton(const Node& owner)
{
    // Enter A, then B, then leave A: the owner is B, so its button stays. Leaving B after that
    // goes on to the lines below.
    if (m_buttonOwner && m_buttonOwner != &owner)
        return;
    // A character still ahead gets the talking button back, just as if the player had walked up
    // again.
    if (Node* talker = player().talkerAhead(&owner))
        meetCharacter(*talker, true);
    else
        footer().ChangeFishingButton();
}

void GameMain::EnterEvent(Node& _Target)
{
    EventObject* marker = _Target.tryGet<EventObject>();
    // A node without an EventObject is treated as None and ends in the default case.
    switch (marker ? marker->m_Type : None) {
    case ItemBox: return enterItemBox(*marker);
    case Unlock: return enterUnlock(*marker);
    case Building: return offerToEnter(*marker);
    case Check: return offerToExamine(*marker);
    case Other: return eventControl().OtherEvent(marker->m_ID);
    case Area:
        // Touching the marker of the area the player is already in must not start the change
        // again.
        if (_Target.name() != playerData().GetLastAreaID())
            ChangeArea(_Target.name(), marker, true, true, false);
        return;
    default: return;
    }
}

// An offer leaves the footer's button, and so its target, with whoever stands beside it.
void GameMain::enterItemBox(const EventObject& marker)
{
    const auto is = [&](std::string_view kind) { return text::contains(marker.m_ID, kind); };
    // m_CheckEvent is set once the reward has been taken, so each pair below shows the offer first
    // and the other popup afterwards.
    const bool ready = !marker.m_CheckEvent;
    if (is("Stage001")) {
        gameManager().ChangeAreaBGM("bgm_party01");
        return;
    }
    // Box01 gets the checking button instead of a popup, and becomes m_RewardTarget only when it
    // is examined.
    if (is("Box01")) {
        offerToExamine(marker);
        return;
    }
    m_RewardTarget = marker.node();
    if (is("Box02")) {
        popups().OpenPop02(true);
    } else if (is("Ninjin01")) {
        ready ? popups().OpenNinjin01(true) : popups().OpenNinjin02(true);
    } else if (is("Kabu01")) {
        ready ? popups().OpenKabu01(true) : popups().OpenKabu02(true);
    } else if (is("Fountain_01")) {
        ready ? popups().OpenDiaFountain(true, fountainDiamonds) : popups().OpenDiaFountain02(true);
    } else if (is("MoneyTree_01")) {
        ready ? popups().OpenMoneyTree(true, moneyTreeCoins()) : popups().OpenMoneyTree02(true);
    }
}

void GameMain::enterUnlock(EventObject& marker)
{
    // Before LimitRetry any unlock but the tutorial bridge starts the event that exitUnlock later
    // recognises as turning back. The boss is asked about only after this test.
    if (!hasFlag("LimitRetry") && marker.name() != tutorialBridge)
        return eventControl().CheckEvent("TutorialEvent004z");
    if (isGuardedByBoss(marker))
        return eventControl().CheckEvent("BossEvent001z");
    eventControl().PlayerMoveStop();
    popups().UnlockPop(true, GameUtils::GetUnlockEventName(marker.m_Value),
                       marker.m_Value.at(GameUtils::UnlockEventValue::Price));
    m_UnlockTarget = marker.node();
}

void GameMain::ExitEvent(Node& _Target)
{
    const EventObject* marker = _Target.tryGet<EventObject>();
    if (!marker)
        return;
    // These are the markers that put a button in the footer; Box01 is told by its id because
    // enterItemBox offers it like a Check.
    if (marker->m_Type == Building || marker->m_Type == Check || text::contains(marker->m_ID, "Box01"))
        withdrawButton(_Target);
    if (marker->m_Type == Unlock)
        exitUnlock(*marker);
    if (marker->m_Type != ItemBox)
        return;
    if (text::contains(marker->m_ID, "Stage001"))
        gameManager().ChangeAreaBGM("bgm_area01");
    else if (m_RewardTarget == &_Target)
        popups().closeOffers();
}

void GameMain::exitUnlock(const EventObject& marker)
{
    // While the turning back event is the current one, only leaving the tutorial bridge does
    // anything, and that brings back the fishing button. Otherwise a guarded area brings it back
    // too, and any other unlock closes its own popup if that is still shown.
    const bool turnedBack = eventControl().m_NowEvent == "TutorialEvent004z";
    if (turnedBack ? marker.name() == tutorialBridge : isGuardedByBoss(marker)) {
        footer().ChangeFishingButton();
    } else if (!turnedBack && m_UnlockTarget == &marker.node() && popups().m_Unlock->isShown()) {
        popups().UnlockPop(false);
        gameManager().ScreenTouchStart(); // the offer had stopped it
    }
}
