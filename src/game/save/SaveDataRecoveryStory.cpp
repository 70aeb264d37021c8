// The repairs that reach into the scene: quests, the lost inventory and the chain of boat-building events.
#include "base/DateTime.h"
#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/master/FishData.h"
#include "data/master/ItemData.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/economy/QuestControl.h"
#include "game/economy/QuestData.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/save/SaveDataRecovery.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "services/SysUtil.h"
#include "services/analytics/MyFirebase.h"

namespace {

void wearFirstSkins()
{
    for (const char* skin : {"Rod01", "Boat01", "Body001"})
        gameManager().ChangeSkin(skin);
}

// Quests

constexpr size_t QuestsOnTheBoard = 3;

bool canBeRestored(const PlayerData::PlayerQuestState& quest)
{
    // The order of a quest's m_Value. Count is 6, so a list that lacks even the last place, which
    // is not examined further, is refused.
    enum Place { Target, Amount, Reward, RewardAmount, Exp, GiversTalk, Count };
    const Strings& values = quest.m_Value;
    const auto definition = QuestData::m_Instance->GetQuestParam(quest.m_QuestID);
    // Must come before the lookups below, which use the definition and index the values without
    // checking. A deadline that passes here can also be parsed later by isFromAnEarlierRelease.
    if (!definition || values.size() < Count || !DateTime::tryParse(quest.m_Limit))
        return false;

    const ItemData& items = itemData();
    const bool knownTarget = definition->m_Type == QuestData::QuestType::DeliItem
        ? bool(items.GetItemParam(values[Target]))
        : bool(fishData().GetFishParam(values[Target]));
    const bool knownGiver = std::ranges::any_of(
        gameMain().m_CharaList, [&](const Ref<Node>& character) { return character->name() == quest.m_CharaID; });
    return knownTarget && knownGiver && items.GetItemParam(values[Reward]) && number::tryInt(values[Amount])
        && number::tryInt(values[RewardAmount]) && number::tryInt(values[Exp]);
}

bool isFromAnEarlierRelease(const Shared<PlayerData::PlayerQuestState>& quest)
{
    return DateTime::parse(quest->m_Limit) < DateTime(2022, 2, 1);
}

// Boats

struct Talks {
    int pod, tetra;
};

// One boat-building event of the story. Its flags are built from the number: event 2 has
// BoatEvent002-1 and so on for its steps, and BoatEvent002Complete for its end.
struct BoatEvent {
    struct Gift {
        int part;
        const char* flag; // set once the story has given it
    };

    int number;
    const char* boat;
    int launchStep; // from this step on the player has the boat
    Talks before, after;
    std::vector<int> partsFound, partsSent;
    std::vector<Gift> gifts;

    std::string step(int which) const { return fmt::format("BoatEvent{:03}-{}", number, which); }
    bool isComplete() const { return hasFlag(fmt::format("BoatEvent{:03}Complete", number)); }
};

constexpr int StepsPerBoat = 4, PathEvents = 6;

// In story order, which replayBoats and SaveBoatRecovery rely on: the first event that is not
// complete counts as the current one, and those after it as still to come.
const BoatEvent BoatEvents[] = {
    {1, "Boat02", 3, {1, 1}, {2, 8}, {1, 2, 4}, {1, 2, 4}, {{3, "LimitQuest"}}},
    {2, "Boat03", 4, {11, 13}, {12, 19}, {5, 6}, {5, 6, 7, 8}, {{7, "CheckShioEvent01"}}},
    {3, "Boat04", 4, {21, 23}, {22, 29}, {10}, {9, 10, 11}, {{11, "MainStoryManbouComplete"}}},
    {4,
     "Boat05",
     4,
     {31, 33},
     {41, 39},
     {13},
     {12, 13, 14, 15},
     {{12, "MainStorySharkYojoComplete"}, {14, "MainStoryPenComplete"}}},
};

EventObject& marker(const char* character)
{
    return eventControl().GetCharaEvent(character);
}

void setTalks(Talks talks)
{
    marker("Pod01").ChangeEventNum(talks.pod);
    marker("Tetra01").ChangeEventNum(talks.tetra);
}

// Puts the event back to its beginning, so that every part that the player lacks can be had again.
void restart(const BoatEvent& event)
{
    const auto partId = [](int part) { return fmt::format("Parts{:02}", part); };
    const auto lacks = [&](int part) { return playerData().CheckItemState(partId(part)) == -1; };
    setTalks(event.before);
    // For event 2, Send_Parts05 to Send_Parts08 go in any case, while GetParts05 and GetParts06 go
    // only if that part is lacking, so a part in the inventory is not offered a second time.
    for (const int part : event.partsSent)
        playerData().RemoveEventFlag("Send_" + partId(part));
    for (const int part : event.partsFound) {
        if (lacks(part))
            playerData().RemoveEventFlag("Get" + partId(part));
    }
    // A gift's flag stays set, so the story would not give the part again; it is handed over here
    // instead. Without the flag, the story still has it to give.
    for (const auto& [part, flag] : event.gifts) {
        if (lacks(part) && hasFlag(flag))
            gameManager().giveItem(partId(part));
    }
}

void resetPath()
{
    for (int i = 1; i <= PathEvents; ++i)
        playerData().RemoveEventFlag(fmt::format("WayEvent{:03}Complete", i));
    if (EventObject& guide = marker("Way006"); guide.m_Value.at(0) != "1")
        guide.ChangeEventNum(2);
}

// Rebuilds the boats from the event flags alone and ends at the first event that is not complete.
// With events 1 and 2 complete and event 3 short of step 4, it gives Boat02 and Boat03, then puts
// event 3 back to its beginning. Each setTalks call overrides the one before, so the latest event
// decides the talks.
void replayBoats()
{
    for (const BoatEvent& event : BoatEvents) {
        if (event.isComplete()) {
            gameManager().giveItem(event.boat);
            setTalks(event.after);
            continue;
        }
        if (hasFlag(event.step(event.launchStep))) {
            gameManager().giveItem(event.boat);
        } else {
            restart(event);
            resetPath();
        }
        return;
    }
}

// A lost inventory

void rebuildTanks()
{
    playerData().m_AquaState.clear();
    for (int i = 1; i <= GameConstant::AQUA_MAX_COUNT; ++i) {
        playerData().m_AquaState.push_back(Shared<PlayerData::PlayerAquaState>::make(
            {.m_Name = fmt::format("いけす_{:02}", i), .m_LastTime = DateTime::now().toText()}));
    }
    playerData().SetAquaUnlock(0);
    playerData().AddMaxAqua(1);
    playerData().SetAquaTheme(0, "Theme01");
}

void grantStartingItems()
{
    constexpr int StartingBodies = 10;
    gameManager().m_Aqua->InitFirstItems();
    // The same ten body skins that GameManager::InitFirst gives to a new game, Body001 to Body010.
    for (int i = 1; i <= StartingBodies; ++i)
        gameManager().AddItem(fmt::format("Body{:03}", i), 1);
    for (const char* id : {"Rod01", "Letter01", "Boat01"})
        gameManager().giveItem(id);

    const Strings stepsWithMemo{"003", "004a", "004b", "004c", "005", "Complete"};
    if (std::ranges::any_of(stepsWithMemo, [](const std::string& step) { return hasFlag("MainStoryManbou" + step); }))
        gameManager().giveItem("Memo01");
}

} // namespace

bool SaveDataRecovery::SaveQuestRecovery()
{
    GameMain& stage = gameMain();
    for (const char* area : {"Area01", "Area02", "Area03"})
        stage.CheckQuestActive(area);

    const auto& quests = playerData().m_QuestState;
    // An empty list counts as sound, since all_of is true for it. During the tutorial that is
    // accepted; afterwards the check for three quests catches it.
    const bool sound = std::ranges::all_of(quests, [](const auto& quest) { return canBeRestored(*quest); });
    if (!hasFlag("QuestTutorialComplete")) {
        if (sound && quests.size() < 2)
            return false;
        start(stage.m_Quest->RecoveryTutorialQuest());
        return true;
    }
    // The order matters: isFromAnEarlierRelease parses every deadline, and only a sound list
    // guarantees that this works. Two or four quests, or a single old deadline, are enough to call
    // for RecoveryQuest.
    if (sound && quests.size() == QuestsOnTheBoard && std::ranges::none_of(quests, isFromAnEarlierRelease))
        return false;
    stage.m_Quest->RecoveryQuest();
    return true;
}

bool SaveDataRecovery::SaveItemRecovery()
{
    // One remaining item is enough to take the inventory as whole. A lost one is rebuilt with the
    // help of the event flags, which must be loaded by now, since replayBoats and the memo depend
    // on them.
    if (!playerData().m_ItemState.empty()) {
        logInfo("Good SaveData");
        return false;
    }
    rebuildTanks();
    wearFirstSkins();
    grantStartingItems();
    replayBoats();
    return true;
}

// No event may have begun while an earlier one is incomplete.
bool SaveDataRecovery::SaveBoatRecovery()
{
    // If every event is complete, this is the end of the array and not an event. Nothing lies
    // beyond it then, so stepsAhead stays empty and the function returns before current is
    // dereferenced.
    const BoatEvent* current = std::ranges::find_if_not(BoatEvents, &BoatEvent::isComplete);
    Strings stepsAhead;
    // Addresses within the one array stand for story order. With event 1 complete and event 2 not,
    // the list gets the eight flags from BoatEvent003-1 to BoatEvent004-4.
    for (const BoatEvent& event : BoatEvents) {
        for (int step = 1; &event > current && step <= StepsPerBoat; ++step)
            stepsAhead.push_back(event.step(step));
    }
    if (std::ranges::none_of(stepsAhead, hasFlag))
        return false;
    restart(*current);
    for (const std::string& flag : stepsAhead)
        playerData().RemoveEventFlag(flag);
    return true;
}

bool SaveDataRecovery::SaveEventRecovery()
{
    static constexpr std::string_view StoryItems[] = {"Boat01", "Boat02",  "Boat03", "Boat04",
                                                      "Boat05", "Radar00", "Memo01", "Letter01"};
    if (!playerData().m_EventFlag.empty())
        return false;
    wearFirstSkins();
    // Without event flags the story begins again, so the items listed above are taken back;
    // everything else in the inventory stays.
    std::erase_if(playerData().m_ItemState, [](const auto& item) { return contains(StoryItems, item->m_ID); });
    return true;
}

// GameManager calls this some seconds after the repairs, when their results are stored. A load
// that needed no repair sends nothing.
void SaveDataRecovery::SendEvent()
{
    const std::pair<const char*, bool> marks[] = {
        {"RecoveryCheck-Item", m_RecoveryCheckItem},       {"RecoveryCheck-Boat", m_RecoveryCheckBoat},
        {"RecoveryCheck-Quest", m_RecoveryCheckQuest},     {"RecoveryCheck-Event", m_RecoveryCheckEvent},
        {"RecoveryCheck-Default", m_RecoveryCheckDefault}, {"RecoveryCheck-Aqua", m_RecoveryCheckAqua},
    };
    for (const auto& [name, repaired] : marks) {
        if (!repaired)
            continue;
        logInfo("{}", name);
        SysUtil::SendEvent(name, -1, 3);
        MyFirebase::Instance().LogEvent(name);
    }
}
