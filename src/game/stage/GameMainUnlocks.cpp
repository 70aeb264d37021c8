/*
 * Opens up areas and bridges in the stage, and takes the player on and off the boat. An unlock
 * starts from the node in m_UnlockTarget: UnlockAreaAnimation shows the works there and then calls
 * UnlockArea, which takes the target, hides the pieces, charges if asked and records the flag.
 * CheckUnloked goes straight to that last step for flags the player already holds, without
 * animation, charge or save. SetBoatRide and SetBoatOff keep the player from steering for as long
 * as the hop lasts.
 */
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/master/Pro.h"
#include "data/player/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/BridgeObject.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

namespace {

constexpr float workSeconds = 1.5f;

bool isUnlockMarker(const Node& node)
{
    return text::containsAny(node.name(), {"UnlockArea", GameConstant::OBJECT_EVENT_BRIDGE});
}

BridgeObject* bridgeOf(const Node& marker)
{
    const bool isBridge = text::contains(marker.name(), GameConstant::OBJECT_EVENT_BRIDGE);
    return isBridge ? marker.findInParents<BridgeObject>() : nullptr;
}

// The price lives in two places: the event values, which UnlockArea charges from, and the label.
// Both are written together so that the price shown is the price paid.
void SetUnlockPrice(EventObject& marker, const std::string& price)
{
    marker.m_Value.at(GameUtils::UnlockEventValue::Price) = price;
    marker.m_Icon->get<Label>().setText(price);
}

// While the player hops off the boat.
void setRiding(bool riding)
{
    // While m_IsRiding is set, PlayerUpdate boards and lands nobody, so its ground check cannot
    // cut into the hop. m_IsPause makes the stick give the body no speed.
    player().m_Chara->m_IsRiding = player().m_Move->m_IsPause = riding;
    eventControl().ChangeEventUI(!riding);
    if (riding)
        player().m_Move->ScreenTouchPause(player());
}

} // namespace

// The row of the price table that the unlock at that place in the list takes: the one after it, but for the
// thirteenth, which keeps the price in the scene, and the ninety-fifth, which takes row 39.
std::optional<int> GameMain::priceRowOf(int place)
{
    constexpr int unpriced = 12, lastOfTheRun = 37, straggler = 94, stragglersRow = 39;
    // The straggler is tested first because 94 also lies past lastOfTheRun. Places count from 0:
    // place 0 takes row 1, place 37 takes row 38, and places 38 to 93 take none.
    if (place == straggler)
        return stragglersRow;
    if (place == unpriced || place > lastOfTheRun)
        return std::nullopt;
    return place + 1;
}

// Those that are not there when the stage is built are out of the list for good.
void GameMain::_LoadUnlockPrice()
{
    // This comes before the places are counted, so a place is a position among the entries that
    // are left. One more node hidden beforehand shifts every later entry to another price row.
    std::erase_if(m_UnLockList, [](const Ref<Node>& entry) { return !entry->isVisible(); });
    const Pro& tables = Pro::Instance();
    for (int place = 0; place < std::ssize(m_UnLockList); ++place) {
        Node& marker = *m_UnLockList[place];
        const std::optional<int> row = priceRowOf(place);
        // The list also holds the passages' barriers, which have no price.
        if (row && *row < tables.getAreaUnlockDataLength() && isUnlockMarker(marker))
            SetUnlockPrice(marker.get<EventObject>(), tables.getAreaUnlockData(*row, 1));
    }
}

void GameMain::CheckUnloked()
{
    for (const std::string& flag : playerData().GetEventFlags("Unlock")) {
        const Nodes markers = GetUnlockObject(flag);
        if (markers.empty()) {
            logWarning("the flag {} names nothing that can be unlocked", flag);
            continue;
        }
        // UnlockArea empties m_UnlockTarget, so it is set anew for each flag.
        m_UnlockTarget = markers.front();
        UnlockArea(false, false);
    }
}

Routine GameMain::UnlockAreaAnimation(bool _Save, bool _UseMoney)
{
    // The routine holds its own reference, since m_UnlockTarget may change during the waits; it is
    // put back just before UnlockArea takes it.
    const Ref<Node> marker = m_UnlockTarget;
    const Ref<Node> works = marker->child("UnlockAnimation");
    eventControl().ChangeEventMode(true);
    works->show();
    co_await eventControl().EventCameraFocus(works->position(), 1, true);

    works->get<ClipPlayer>().restart();
    playSound("kaichiku01");
    co_await seconds(0.5f);
    playSound("kaichiku02");
    co_await seconds(0.5f);
    // The fade begins 1 second in and lasts workSeconds, 1.5. The two waits after it add up to 0.5
    // + 1 = 1.5, so the popup opens as the fade ends; change them together.
    fadeBarrier(*marker);
    co_await seconds(0.5f);
    playSound("kaichiku03");
    co_await seconds(1);

    co_await popups().UnlockCompleteAnimation();
    co_await eventControl().ResetCameraFocus(1);
    m_UnlockTarget = marker;
    UnlockArea(_Save, _UseMoney);
    // UnlockArea may have set off an event, and then touch stays off here.
    if (!eventControl().m_IsEvent)
        gameManager().ScreenTouchStart();
}

void GameMain::fadeBarrier(Node& marker)
{
    if (BridgeObject* bridge = bridgeOf(marker)) {
        if (Sprite* sign = marker.tryGet<Sprite>())
            sign->setEnabled(false);
        bridge->fadeToRepaired(workSeconds);
        return;
    }
    marker.child("Canvas").hide();
    for (const Ref<Node>& barrier : m_UnLockTileList) {
        if (barrier->name() != marker.name())
            continue;
        for (Drawable* piece : barrier->findAll<Drawable>())
            tween::fade(piece, 0, workSeconds);
    }
}

void GameMain::UnlockArea(bool _Save, bool _UseMoney)
{
    // The target must be set, as it is used without a check. Taking it leaves m_UnlockTarget null,
    // so one target serves one unlock.
    const Ref<Node> marker = std::exchange(m_UnlockTarget, nullptr);
    const std::string name = marker->name();
    marker->hide();
    // Every entrance of a bridge goes with it; of an area only the one bought, with the area's barriers.
    BridgeObject* bridge = bridgeOf(*marker);
    for (const Ref<Node>& piece : bridge ? m_UnLockList : m_UnLockTileList) {
        if (piece->name() == name)
            piece->hide();
    }
    if (bridge)
        bridge->RepairBridge();
    if (_UseMoney) {
        gameManager().UseMoney(GameUtils::GetUnlockEventPrice(marker->get<EventObject>().m_Value));
        Pro::Instance().addLog(name + "解放", "");
    }

    // Here the tutorial event takes over: the flag is still recorded, but event mode is not
    // switched off and nothing is saved, even with _Save.
    if (name == "UnlockBridge002-1" && hasFlag("TutorialEvent004")) {
        eventControl().CheckEvent("TutorialEvent005a");
        playerData().AddEventFlag(name);
        return;
    }
    if (name == "UnlockArea004")
        playerData().AddEventFlag("CheckArea04");
    eventControl().ChangeEventMode(false);
    playerData().AddEventFlag(name);
    if (_Save)
        saveData().SaveAllState();
}

Routine GameMain::SetBoatRide()
{
    const Ref<CharaControl> figure = player().m_Chara;
    setRiding(true);
    for (const Ref<Node>& boat : figure->m_Boat)
        boat->hide();
    figure->m_WalkAnime->setSpeed(0);
    figure->WalkDirection(figure->m_Direction);
    co_await seconds(0.01f);
    co_await figure->BoatRideOn();
    co_await seconds(0.01f);
    figure->m_BoatRideAnime->node().show();
    figure->BoatDirection(figure->m_Direction, false);
    // m_IsBoat is up to date before setRiding(false) lets PlayerUpdate compare it with the ground
    // again.
    figure->m_IsBoat = true;
    setRiding(false);
}

Routine GameMain::SetBoatOff()
{
    const Ref<CharaControl> figure = player().m_Chara;
    setRiding(true);
    figure->BoatAnimationStop();
    co_await seconds(0.01f);
    co_await figure->BoatRideOff();
    co_await seconds(0.01f);
    figure->m_IsBoat = false;
    setRiding(false);
    // The follower's warp is started but not waited for, so this routine can end before it does.
    start(player().m_Pig->WarpFollower(true));
}

void GameMain::SetBoatOffNoAnime()
{
    const Ref<CharaControl> figure = player().m_Chara;
    figure->m_IsBoat = false;
    figure->BoatAnimationStop();
    // The routine runs on the figure and the caller does not wait for it; m_IsBoat has already
    // changed by then.
    figure->start(figure->BoatRideOff());
    figure->m_BoatRideAnime->node().hide();
}
