/*
 * Takes a quest from the open board to its reward. EnterQuest marks it accepted, CheckQuest shows
 * how far it is, CompleteQuest records the hand-in, and EnterReword pays, deletes the quest and
 * draws another. Progress is not stored: progressOf counts what the player holds each time, so
 * ShowQuest refreshes the gauges whenever the board opens. m_RewordTarget carries the claimed
 * quest's id from ShowReword to EnterReword, and CheckQuestChara reads it too.
 */
#include "game/economy/QuestControl.h"

#include "base/Number.h"
#include "game/Hubs.h"
#include "game/aquarium/KeptFish.h"
#include "game/economy/QuestRules.h"
#include "game/economy/ShopRules.h"
#include "game/economy/UIQuest.h"
#include "game/events/EventControl.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"
#include "shell/SoundManager.h"

namespace {

using Record = PlayerData::PlayerQuestState;
using Step = PlayerData::QuestStep;
using Value = QuestData::QuestValue;

struct Progress {
    int held = 0, needed = 1;
};

UIQuest& board()
{
    return *ui().m_Quest;
}

const QuestData::QuestParam& definitionOf(const Record& quest)
{
    return *QuestData::m_Instance->GetQuestParam(quest.m_QuestID);
}

Progress progressOf(const Record& record)
{
    const quest::Type type = definitionOf(record).m_Type;
    const Strings& values = record.m_Value;
    // For a quest by size the Amount entry is a size, not a number of fish, so one fitting fish is
    // enough.
    const int needed = quest::isBySize(type) ? 1 : number::toInt(values.at(Value::Amount));
    if (type == quest::Type::DeliItem)
        return {shop::held(values.at(Value::Target)), needed};
    const auto fits = [&](const KeptFish& fish) { return quest::accepts(type, values, fish.species->m_ID, fish.size); };
    return {int(std::ranges::count_if(KeptFish::inAllTanks(), fits)), needed};
}

// It is used on the spot, so the player is asked first.
bool paysAnEffect(const Record& quest)
{
    return text::contains(quest.m_Value.at(Value::Reward), "Effect");
}

// The first pair of records with one giver: the earlier, then the later.
std::pair<QuestControl::Quest, QuestControl::Quest> findTwins()
{
    const Records<Record>& quests = playerData().m_QuestState;
    for (size_t i = 0; i < quests.size(); ++i) {
        for (size_t j = i + 1; j < quests.size(); ++j) {
            if (quests[i]->m_CharaID == quests[j]->m_CharaID)
                return {quests[i], quests[j]};
        }
    }
    return {};
}

} // namespace

Routine QuestControl::ShowQuest(bool _Animation)
{
    co_await CheckQuestChara();
    for (const Quest& quest : playerData().m_QuestState) {
        if (quest->m_Step != Step::None)
            CheckQuest(quest->m_ID);
    }
    co_await board().ShowQuest(_Animation);
}

Routine QuestControl::CheckQuestChara()
{
    const auto [kept, twin] = findTwins();
    if (!twin)
        co_return;
    // Both records share one giver, so deleting the later one also takes away the icons and talk
    // that the earlier one needs; they are put back below if both had been accepted.
    co_await DeleteQuest(twin);
    if (kept->m_Step != Step::None && twin->m_Step != Step::None)
        engageGiver(*kept);

    const Quest claimed = findRecord(playerData().m_QuestState, m_RewordTarget);
    // With no claimed quest on record the replacement appears at once. If the claimed one pays an
    // effect it waits hidden, and for other rewards none is drawn here.
    if (!claimed)
        drawQuests(1, Row::Animated);
    else if (paysAnEffect(*claimed))
        drawQuests(1, Row::Hidden);
}

void QuestControl::CloseQuest()
{
    board().CloseQuest();
}

void QuestControl::ShowDetail(const std::string& _GUID)
{
    const Quest quest = playerData().GetPlayerQuestState(_GUID);
    board().m_Detail->show();
    board().SetQuestDetail(_GUID, definitionOf(*quest), quest->m_Value);
    board().m_DetailEnterButton->setShown(quest->m_Step == Step::None);
}

void QuestControl::CloseDetail()
{
    board().m_Detail->hide();
}

void QuestControl::EnterQuest(const std::string& _GUID)
{
    // The step is set first because engageGiver changes the talk only for a record already in
    // progress.
    playerData().SetPlayerQuestStep(_GUID);
    engageGiver(*playerData().GetPlayerQuestState(_GUID));
    CheckQuest(_GUID);
    if (hasFlag("QuestTutorial002"))
        eventControl().CheckEvent("QuestTutorial003a");
}

void QuestControl::CheckQuest(const std::string& _GUID)
{
    const Quest quest = playerData().GetPlayerQuestState(_GUID);
    if (quest->m_Step == Step::Clear)
        board().ChangeQuestGet(_GUID);
    else
        showProgress(*quest);
}

void QuestControl::showProgress(const Record& quest)
{
    board().ChangeQuestGauge(quest.m_ID);
    const auto [held, needed] = progressOf(quest);
    // A quest by size leaves the count alone until a fitting fish is held. The count stops at the
    // goal: 7 held of 5 needed shows as 5.
    if (held > 0 || !quest::isBySize(definitionOf(quest).m_Type))
        board().SetFishListObjectGauge(quest.m_ID, needed, std::min(held, needed));
}

bool QuestControl::CheckQuestState(const std::string& _GUID) const
{
    const Quest quest = playerData().GetPlayerQuestState(_GUID);
    const auto [held, needed] = progressOf(*quest);
    return quest->m_Step == Step::Clear || held >= needed;
}

void QuestControl::CompleteQuest(const std::string& _GUID)
{
    board().ChangeQuestGet(_GUID);
    playerData().SetPlayerQuestClear(_GUID);
    // The giver gets the old talk back now, but the record stays until the reward is claimed, so
    // no other quest can be drawn for the same person yet.
    releaseGiver(*playerData().GetPlayerQuestState(_GUID));
}

void QuestControl::ShowReword(const std::string& _GUID)
{
    m_RewordTarget = _GUID;
    const Quest quest = playerData().GetPlayerQuestState(_GUID);
    if (paysAnEffect(*quest)) {
        playSound("enter");
        board().ShowRewordPop(quest->m_Value.at(Value::Reward));
        return;
    }
    playSound("shop");
    start(EnterReword());
}

void QuestControl::CloseReword()
{
    board().CloseRewordPop();
}

Routine QuestControl::EnterReword()
{
    // This handle keeps the record alive after DeleteQuest drops it from the list; its reward and
    // giver are still needed below.
    const Quest quest = playerData().GetPlayerQuestState(m_RewordTarget);
    board().CloseRewordPop();
    board().ButtonLock(false);
    grantReward(quest->m_Value);
    co_await DeleteQuest(quest);
    // With the old record gone its giver counts as free again, so the name is passed to keep the
    // next quest from coming from the same person.
    drawQuests(1, paysAnEffect(*quest) ? Row::Hidden : Row::Animated, quest->m_CharaID);
    m_RewordTarget.clear();
    co_await seconds(0.6f);
    board().ButtonLock(true);
    saveData().SaveAllState();
}

void QuestControl::grantReward(const Strings& values)
{
    const std::string& reward = values.at(Value::Reward);
    const int amount = number::toInt(values.at(Value::RewardAmount));
    if (text::contains(reward, "Money")) {
        playerData().AddMoney(amount);
    } else if (text::contains(reward, "Effect")) {
        gameMain().m_UseItemID = reward;
        gameMain().EnterItem();
        // The board closes for an effect, and EnterReword accordingly adds the next row hidden.
        CloseQuest();
    } else {
        gameManager().giveItem(reward, amount);
    }
    gameManager().refreshMoneyLabels();
}

Routine QuestControl::DeleteQuest(Quest quest)
{
    if (quest->m_Step != Step::None)
        removeMapIcons(quest->m_CharaID);
    co_await board().DeleteQuestObject(quest->m_ID);
    releaseGiver(*quest);
    std::erase(playerData().m_QuestState, quest);
    playerData().m_IsUpdatedQuestState = true;
}
