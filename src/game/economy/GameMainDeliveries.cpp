/*
 * Carries out what the player decides in talks and in the item and fish lists: using an item, or
 * handing over items or fish. A delivery opens a list limited to what was asked for, and its Enter
 * or Close function then takes the goods or not and decides how the talk goes on. If the running
 * event has an entry in the request tables, the story moves to the event named there; otherwise
 * the speaker's own text continues. The send state in UIItem and m_fishListIsForQuest carry the
 * request from opening to closing, so they must be set when a list opens.
 */
#include "game/stage/GameMain.h"

#include "base/Number.h"
#include "data/GameUtils.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/KeptFish.h"
#include "game/economy/QuestRules.h"
#include "game/economy/UIBuildingPop.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/fishing/FishingControl.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

#include <cmath>

namespace {

constexpr int ThanksTalk = 12;
constexpr float RowIconSize = 48;

// A step of the story in which a character waits for an item.
struct ItemRequest {
    std::string_view character, event, next;
    int waitingTalk = 0; // the refusal is the talk after it; without one, the story goes on all the same
};
constexpr ItemRequest itemRequests[]{
    {"Tetra01", "BoatEvent001f", "BoatEvent001g", 4},
    {"Tetra01", "BoatEvent002f", "BoatEvent002g", 15},
    {"Tetra01", "BoatEvent003f", "BoatEvent003g", 25},
    {"Tetra01", "BoatEvent004f", "BoatEvent004g", 35},
    {"Architect02b", "BuildingTutorial004a", "BuildingTutorial004b"},
};

// And one in which somebody waits for fish.
struct FishRequest {
    std::string_view event, given, refused;
    bool sound = false;
};
// An empty refusal means that closing the list just ends the talk, as when no request is running.
constexpr FishRequest fishRequests[]{
    {"ItemTutorial001d", "ItemTutorial001g", "ItemTutorial001f", true},
    {"ItemTutorial001e", "ItemTutorial001g", "ItemTutorial001f", true},
    {"MainStoryPen003b1", "MainStoryPen003c", ""},
    {"NPCEvent001-Pen01b", "NPCEvent001-Pen01d", ""},
    {"MainStoryManbou007d", "MainStoryManbou007g", "MainStoryManbou007f", true},
    {"MainStoryManbou007e", "MainStoryManbou007g", "MainStoryManbou007f", true},
};

const ItemRequest* runningItemRequest()
{
    for (const ItemRequest& request : itemRequests) {
        // The speaker is checked too, because another character may ask for an item while the same
        // event is running.
        if (request.event == eventControl().m_NowEvent
            && request.character == gameMain().m_TextTarget->get<EventObject>().m_ID)
            return &request;
    }
    return nullptr;
}

const FishRequest* runningFishRequest()
{
    const auto found = std::ranges::find(fishRequests, eventControl().m_NowEvent, &FishRequest::event);
    return found == std::end(fishRequests) ? nullptr : found;
}

bool comesInPairs(std::string_view itemId)
{
    return itemId == "Parts14" || itemId == "Parts15";
}

void clearSendState()
{
    UIItem& items = *ui().m_Item;
    // This also wipes the chosen id and the limit, so a caller that still needs them must copy
    // them first.
    items.m_SendItemIDs.clear();
    items.m_SendItemLimit = 0;
    items.m_SendMode = false;
    items.m_SendItemID.clear();
}

void openFishList(int limit, const std::function<bool(const KeptFish&)>& wanted)
{
    UIPop& pop = popups();
    pop.m_FishList->show();
    pop.m_SelectLimit = limit;
    pop.AddFishButtonActive(false);
    for (const KeptFish& fish : KeptFish::inAllTanks()) {
        if (wanted(fish))
            pop.SetAddFishListObject(fish.guid, fish.species, *playerData().GetItemValue(fish.guid), RowIconSize,
                                     false);
    }
}

// Returns whether it served a donation.
bool closeFishList()
{
    UIPop& pop = popups();
    // The header is the sign of a donation, so it has to be read before it is hidden below.
    const bool donation = pop.m_AddFishHeader->isShown();
    pop.DeleteFishListObject();
    pop.m_FishList->hide();
    pop.m_AddFishHeader->hide();
    return donation;
}

} // namespace

void GameMain::ShowText()
{
    EventObject& marker = m_TextTarget->get<EventObject>();
    marker.m_IsEvent = true;
    playSound(text::contains(marker.m_ID, "Pig") ? "pig01" : "text");
    start(m_Text->ShowText(m_TextTarget, true));
}

void GameMain::NextText()
{
    // A locked tap must leave the marker's event state alone, so the test comes first.
    if (m_Text->m_TapLock)
        return;
    if (m_TextTarget)
        m_TextTarget->get<EventObject>().m_IsEvent = false;
    start(m_Text->NextText());
}

void GameMain::EnterItem()
{
    const std::string id = m_UseItemID;
    const Shared<ItemData::ItemParam> item = itemData().GetItemParam(id);
    // A family is recognised anywhere in the id, so the order of the tests counts: an id that
    // contains "Effect" never reaches the later ones.
    const auto is = [&](std::string_view family) { return text::contains(id, family); };

    // A quest's reward takes effect on the spot, and is never held.
    if (is("Effect")) {
        // The power is cut to a whole number, so 12.7 works as 12.
        const float power = std::floor(GameUtils::GetItemEffectNum(item->m_Value));
        if (is("Effect01"))
            start(m_Fishing->UseStamina(power, item));
        else if (is("Effect02"))
            start(m_Fishing->UseRader(power, item));
        else if (is("Effect03"))
            start(m_Fishing->UseBox(int(power), item));
        else if (is("Effect04"))
            start(m_Fishing->UseSprinkle(power, item));
        return;
    }

    const Shared<Strings> values = playerData().GetItemValue(id);
    if (is("Bait")) {
        start(m_Fishing->UseBait(GameUtils::GetBaitItemPower(*values), item)); // each cast takes one
        return;
    }
    if (is("Drink"))
        start(m_Fishing->UseDrink(GameUtils::GetDrinkItemPower(*values), item));
    else if (is("Onigiri"))
        start(m_Fishing->UseOnigiri(GameUtils::GetOnigiriItemPower(*values), item));
    else if (is("Eat"))
        start(m_Fishing->UseEat(number::toInt(values->at(0)), item));
    else if (is("Sprinkle"))
        start(m_Fishing->UseSprinkle(GameUtils::GetSprinkleItemPower(*values), item));
    else if (is("Radar"))
        start(m_Fishing->UseRader(GameUtils::GetSprinkleItemPower(*values), item));
    else
        return;
    // Only the families from "Drink" to "Radar" get here and cost one item. Effects, bait and ids
    // of no known family have returned before this.
    gameManager().RemoveItem(id, 1);
}

// The ids are taken by value, as they are used again after the wait for the next frame.
Routine GameMain::ShowItemDeliveryMenu(Strings _ItemIDs, int _Limit)
{
    UIItem& items = *ui().m_Item;
    items.m_SendMode = true;
    items.m_SendItemIDs = _ItemIDs;
    items.m_SendItemLimit = _Limit;
    ui().OnShowItem();
    co_await nextFrame();
    items.HideAllButton();
    for (const std::string& id : _ItemIDs) {
        // Parts that come in pairs need two in hand whatever the limit: with a limit of 1, a
        // single "Parts14" gets no button, while one of another item does.
        if (playerData().CheckItemState(id) >= (comesInPairs(id) ? 2 : _Limit))
            items.ShowSendButton(id);
    }
}

void GameMain::ItemDeliveryMenuEnter()
{
    UIItem& items = *ui().m_Item;
    // Both values are copied now because clearSendState empties them before they are used.
    const std::string id = items.m_SendItemID;
    const int asked = items.m_SendItemLimit;
    items.ShowItemSendCancel();
    items.DestroyAllItemList();
    items.node().hide();
    clearSendState();

    if (const ItemRequest* request = runningItemRequest()) {
        // The flag, such as "Send_Parts14", is set before the next event is checked, so that event
        // can already depend on it.
        playerData().AddEventFlag("Send_" + id);
        eventControl().CheckEvent(std::string(request->next));
        // A story request takes one item or one pair, the same pair that the menu demanded, and
        // doesn't look at the limit. The ordinary delivery below takes the number asked for.
        playerData().SetItemState(id, comesInPairs(id) ? -2 : -1);
        return;
    }
    ui().m_Text->node().show();
    playerData().SetItemState(id, -asked);
    EventObject& speaker = *m_Text->m_TextEvent;
    speaker.ChangeIcon(EventObject::IconModeType::None);
    // The talk number must be set before ShowText, which reads it as it starts.
    speaker.ChangeEventNum(ThanksTalk);
    start(m_Text->ShowText(speaker.node(), true));
}

void GameMain::CloseItemDeliveryMenu()
{
    clearSendState();
    const ItemRequest* request = runningItemRequest();
    if (!request) {
        start(m_Text->CloseText());
    } else if (request->waitingTalk == 0) {
        // This request can't be refused: closing the menu leads to the same event as handing the
        // item over, but the item stays with the player.
        eventControl().CheckEvent(std::string(request->next));
    } else {
        EventObject& speaker = *m_Text->m_TextEvent;
        ui().m_Text->node().show();
        speaker.ChangeEventNum(request->waitingTalk + 1);
        start(m_Text->ShowText(speaker.node(), true)); // it reads the talk number at once
        // With a waiting talk of 4, the refusal plays talk 5 and the number goes back to 4, so the
        // character asks again the next time.
        speaker.ChangeEventNum(request->waitingTalk);
    }
}

void GameMain::ShowFishDeliveryMenu(const std::string& _FishID, int _Limit)
{
    // The flag outlives this call: the Enter and Close functions read it to decide whether the
    // story's requests apply.
    m_fishListIsForQuest = false;
    openFishList(_Limit, [&](const KeptFish& fish) { return fish.species->m_ID == _FishID; });
}

void GameMain::ShowFishDeliveryMenu(const Strings& _QuestValue, QuestData::QuestType _Type)
{
    m_fishListIsForQuest = true;
    // A quest that goes by size is met by a single fish; the others take their limit from the
    // amount in the quest's values.
    openFishList(
        quest::isBySize(_Type) ? 1 : number::toInt(_QuestValue.at(QuestData::QuestValue::Amount)),
        [&](const KeptFish& fish) { return quest::accepts(_Type, _QuestValue, fish.species->m_ID, fish.size); });
}

void GameMain::ShowFishDeliveryMenu()
{
    // A donation doesn't touch m_fishListIsForQuest, since closing it returns before that flag is
    // read. This version also adds no rows of its own.
    ui().m_BuildingPop->clearSelection();
    popups().m_FishList->show();
    popups().AddFishButtonActive(false);
    popups().m_AddFishHeader->show();
}

void GameMain::FishDeliveryMenuEnter()
{
    // The selection is worked through before closeFishList removes the rows. Each fish has to
    // leave both the player's record and the tanks, or it would go on swimming after it was given
    // away.
    for (const std::string& guid : popups().m_SelectItems) {
        playerData().SetItemState(guid, -1);
        gameManager().m_Aqua->AllRemoveFishList(guid);
    }
    if (closeFishList())
        return ui().OnAddFishEnter();

    // The running event may be a request that the player turned down long ago, so a quest's list never asks it.
    if (const FishRequest* request = m_fishListIsForQuest ? nullptr : runningFishRequest()) {
        if (request->sound)
            playSound("enter");
        eventControl().CheckEvent(std::string(request->given));
        return;
    }
    playSound("enter");
    ui().m_Text->node().show();
    m_Text->m_TextEvent->ChangeIcon(EventObject::IconModeType::None);
    start(m_Text->NextTextEvent(0, false));
}

void GameMain::CloseFishDeliveryMenu()
{
    if (closeFishList())
        return ui().OnAddFishClose();
    const FishRequest* request = m_fishListIsForQuest ? nullptr : runningFishRequest();
    // Turning down "ItemTutorial001d" leads to "ItemTutorial001f", while "MainStoryPen003b1" has
    // no refusal and ends the talk.
    if (request && !request->refused.empty())
        eventControl().CheckEvent(std::string(request->refused));
    else
        start(m_Text->CloseText());
}
