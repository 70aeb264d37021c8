/*
 * Draws quests from their definitions, ties each to a giver, and keeps three things in step: the
 * saved record, its row on the board, and the giver's talk and icons. drawQuests picks the givers,
 * SettingQuest fixes a quest's values and records it, and addRow shows it. engageGiver marks the
 * giver of an accepted quest, and releaseGiver undoes that with the talk number stored in the
 * record. Init either draws a first set or rebuilds rows and marks from the saved records.
 */
#include "game/economy/QuestControl.h"

#include "base/Number.h"
#include "base/Random.h"
#include "data/GameUtils.h"
#include "game/Hubs.h"
#include "game/economy/Display.h"
#include "game/economy/QuestRules.h"
#include "game/economy/UIQuest.h"
#include "game/events/EventObject.h"
#include "game/save/SaveDataControl.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMap.h"
#include "game/ui/UIMiniMap.h"

namespace {

using Step = PlayerData::QuestStep;
using Value = QuestData::QuestValue;

constexpr int RequestTalk = 11;
constexpr std::string_view TutorialGiver = "Man02";
constexpr int LevelsAhead = 3, HighestFishLevel = 200;

EventObject& markerOf(const Node& character)
{
    return character.get<EventObject>("Chara/Event");
}

bool hasQuest(std::string_view giver)
{
    return bool(findRecord(playerData().m_QuestState, giver, &PlayerData::PlayerQuestState::m_CharaID));
}

Strings questValues(const std::string& target, int amount, const std::string& reward, int rewardAmount, int exp)
{
    // The order is that of QuestValue, Target to Exp at indices 0 to 4, because the values are
    // later read by those indices.
    return {target, number::toText(amount), reward, number::toText(rewardAmount), number::toText(exp)};
}

Strings drawItemQuest(const QuestData::QuestParam& definition)
{
    const std::string& item = definition.m_Value.at(Value::Target);
    const int level = playerData().GetLv();
    // The player's level decides how many are asked for, and that amount then decides the reward.
    // At level 45 up to 19 are asked for; 12 of an item that costs 100 pay 1200 * 1.25 = 1500
    // coins.
    const int amount = quest::drawItemAmount(level);
    const std::string reward = QuestData::GetRandomReword(amount);
    const int rewardAmount = reward == "Money" ? quest::itemCoins(itemData().GetItemParam(item)->m_Buy, amount)
        : reward == "Dia"                      ? quest::drawItemDiamonds(amount)
                                               : 1;
    return questValues(item, amount, reward, rewardAmount, quest::itemExp(level, amount));
}

Strings drawFishQuest(const QuestData::QuestParam& definition)
{
    std::string species = definition.m_Value.at(Value::Target);
    // The player's level matters only for drawing a species; after that the reward depends on the
    // fish. The cap takes hold from level 198, where 201 becomes 200.
    if (species == "Random")
        species = fishData().GetRandomLevelFish(std::min(playerData().GetLv() + LevelsAhead, HighestFishLevel));
    const FishData::FishParam& fish = *fishData().GetFishParam(species);
    const quest::Type type = definition.m_Type;
    const int amount = quest::drawFishAmount(type, definition.m_Value.at(Value::Amount), fish);
    const std::string reward = QuestData::GetRandomReword(fish.m_Lv);
    const int rewardAmount = reward == "Money" ? quest::fishCoins(type, fish, amount)
        : reward == "Dia"                      ? quest::drawFishDiamonds(type, fish, amount)
                                               : 1;
    return questValues(species, amount, reward, rewardAmount, quest::fishExp(type, fish, amount));
}

} // namespace

void QuestControl::Init()
{
    if (playerData().m_QuestState.empty())
        start(InitQuest());
    else
        ReCreateQuest();
}

Routine QuestControl::InitQuest()
{
    co_await DeleteAllQuest();
    CreateQuest();
}

void QuestControl::CreateQuest()
{
    drawQuests(hasFlag("QuestTutorialComplete") ? UIQuest::RowCount : 1, Row::Hidden);
}

void QuestControl::CreateQuest(const std::string& _QuestID)
{
    if (findRecord(playerData().m_QuestState, _QuestID, &PlayerData::PlayerQuestState::m_QuestID))
        return;
    const Shared<QuestData::QuestParam> definition = QuestData::m_Instance->GetQuestParam(_QuestID);
    Strings givers = definition->m_Chara;
    // A definition can name several givers; those who already have a quest drop out, and if none
    // is left nothing is created.
    std::erase_if(givers, hasQuest);
    if (!givers.empty())
        SettingQuest(*definition, Random::GetAtRandom(givers), Row::Hidden);
}

// Those whom the player can reach, who give quests and have none yet.
// Visiting an area opens its people, but a gate inside it may still bar the way to one of them.
Strings QuestControl::freeGivers() const
{
    Strings givers;
    for (const Ref<Node>& character : gameMain().m_CharaList) {
        const std::string& name = character->name();
        const Node* talker = character->find("Chara/Event");
        const EventObject* marker = talker ? talker->tryGet<EventObject>() : nullptr;
        if (!marker || !marker->m_QuestActive || !(marker->m_Gate.empty() || hasFlag(marker->m_Gate)))
            continue;
        if (QuestData::m_Instance->GetQuestParamChara(name) && name != TutorialGiver && !hasQuest(name))
            givers.push_back(name);
    }
    return givers;
}

void QuestControl::drawQuests(int count, Row row, std::string_view notFrom)
{
    // The free givers are listed once and each one drawn leaves the list, so one call never gives
    // two quests to the same person. With fewer givers than asked for, the quests drawn so far
    // stay and the rest are left out.
    Strings givers = freeGivers();
    std::erase(givers, notFrom);
    for (int i = 0; i < count; ++i) {
        if (givers.empty()) {
            logError("リストが空です！");
            return;
        }
        const std::string giver = Random::GetAndRemoveAtRandom(givers);
        SettingQuest(*QuestData::m_Instance->GetQuestParamChara(giver), giver, row);
    }
}

void QuestControl::SettingQuest(const QuestData::QuestParam& definition, const std::string& giver, Row row)
{
    Strings values = definition.m_Type == quest::Type::DeliItem ? drawItemQuest(definition) : drawFishQuest(definition);
    // This sixth value lands at index 5, Talk. It is read here, before engageGiver can change the
    // talk for this quest, so that releaseGiver can write it back.
    values.push_back(markerOf(*gameMain().GetCharaObject(giver)).m_Value.at(GameUtils::NPCEventValue::Text));
    const Quest quest = Quest::make({.m_ID = text::replace(Random::uniqueId(), "-", ""),
                                     .m_QuestID = definition.m_ID,
                                     .m_CharaID = giver,
                                     .m_Position = {},
                                     .m_Value = std::move(values),
                                     .m_Limit = DateTime::now().toText()});
    playerData().AddQuestState(quest);
    addRow(quest, row);
}

void QuestControl::addRow(Quest quest, Row row)
{
    if (row == Row::None)
        return;
    ui().m_Quest->CreateQuestObject(quest->m_ID, *QuestData::m_Instance->GetQuestParam(quest->m_QuestID),
                                    quest->m_Value, display::portraitOf(*gameMain().GetCharaObject(quest->m_CharaID)),
                                    row == Row::Animated);
}

void QuestControl::ReCreateQuest()
{
    for (const Quest& quest : playerData().m_QuestState) {
        addRow(quest, Row::Hidden);
        // A quest merely offered needs only its row; its giver is marked once the player accepts.
        if (quest->m_Step == Step::None)
            continue;
        engageGiver(*quest);
        CheckQuest(quest->m_ID);
    }
}

void QuestControl::engageGiver(const PlayerData::PlayerQuestState& quest)
{
    const Node& giver = *gameMain().GetCharaObject(quest.m_CharaID);
    EventObject& marker = markerOf(giver);
    if (quest.m_Step == Step::Wip)
        marker.ChangeEventNum(RequestTalk);
    marker.ChangeIcon(EventObject::IconModeType::Quest);
    if (text::contains(quest.m_QuestID, "Tutorial"))
        return;
    ui().m_Header->m_MiniMap->CreateIcon(quest.m_CharaID, "MiniQuest", giver.position());
    ui().m_Map->CreateIconQuest(quest.m_CharaID, "MapQuest", giver.position());
}

// The repairs call this with damaged records too.
void QuestControl::releaseGiver(const PlayerData::PlayerQuestState& quest)
{
    // The giver of a quest not yet accepted was never marked for it, so there is nothing to undo;
    // a giver who can't be found is skipped as well.
    const Ref<Node> giver = quest.m_Step == Step::None ? nullptr : gameMain().GetCharaObject(quest.m_CharaID);
    if (!giver)
        return;
    EventObject& marker = markerOf(*giver);
    marker.ChangeIcon(EventObject::IconModeType::None);
    // A record of five values or fewer has no Talk entry, and its giver goes back to talk 1.
    marker.m_Value.at(GameUtils::NPCEventValue::Text) =
        quest.m_Value.size() > Value::Talk ? quest.m_Value[Value::Talk] : "1";
}

void QuestControl::removeMapIcons(const std::string& giver)
{
    start(ui().m_Header->m_MiniMap->DeleteIcon(giver));
    start(ui().m_Map->DeleteIcon(giver));
}

void QuestControl::forgetAllQuests()
{
    // The releases come first because each record holds the talk number to put back; once the list
    // is cleared those numbers are gone.
    for (const Quest& quest : playerData().m_QuestState)
        releaseGiver(*quest);
    playerData().m_QuestState.clear();
    playerData().m_IsUpdatedQuestState = true;
}

Routine QuestControl::DeleteAllQuest()
{
    co_await ui().m_Quest->DeleteAllQuestObject();
    // A copy, since the loop is suspended while an icon is removed and m_QuestState may change in
    // the meantime. The records themselves stay listed until forgetAllQuests, which needs them for
    // the release.
    const Records<PlayerData::PlayerQuestState> quests = playerData().m_QuestState;
    for (const Quest& quest : quests) {
        if (quest->m_Step == Step::None)
            continue;
        start(ui().m_Header->m_MiniMap->DeleteIcon(quest->m_CharaID));
        co_await ui().m_Map->DeleteIcon(quest->m_CharaID); // a new set is drawn once the map is clear
    }
    forgetAllQuests();
}

Routine QuestControl::ReloadQuest()
{
    ui().m_Quest->m_CheckReset->hide();
    co_await InitQuest();
    // The new rows were made hidden, so the board has to be shown again for them to appear.
    co_await ShowQuest(false);
    saveData().SaveAllState();
}

void QuestControl::RecoveryQuest()
{
    forgetAllQuests();
    // Only records are made here, without rows; an Init that follows finds them and builds the
    // rows through ReCreateQuest.
    drawQuests(UIQuest::RowCount, Row::None);
}

Routine QuestControl::RecoveryTutorialQuest()
{
    forgetAllQuests();
    co_await seconds(1);
    co_await ui().m_Quest->DeleteAllQuestObject();
    CreateQuest("TutorialMission001");
    ReCreateQuest();
}
