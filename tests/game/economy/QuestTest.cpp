/*
 * Plays the quest board against a started game. A case plants quest records in a save, lets the
 * robot accept, hand in and claim them, and then reads the player data back, in several cases
 * after a restart. Other cases check the master data itself: that givers have the talks a quest
 * needs, and that the fish asked for can be found. The helpers read live state on each call, so a
 * value to be compared across a restart or a reset must be copied before it.
 */
#include "base/Log.h"
#include "data/GameUtils.h"
#include "data/master/AreaData.h"
#include "data/master/TextData.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/Display.h"
#include "game/economy/QuestControl.h"
#include "game/economy/ShopRules.h"
#include "game/economy/UIQuest.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"
#include "support/BegunGame.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Read.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Record = PlayerData::PlayerQuestState;
using Step = PlayerData::QuestStep;

// The values are one string split at its spaces. In "Fish001 2 Money 500 4 1" places 0 and 1 hold
// what is asked for and how much, and places 2 and 3 the reward and its count. The step defaults
// to None, a quest that is not yet accepted.
Record quest(std::string id, std::string definition, std::string giver, std::string values, Step step = Step::None)
{
    return {id, definition, giver, "", text::words(values), "2024/03/30 12:00:00", step};
}

// The second value is read according to the definition: for Supper it is a number of fish, for
// BigOne and LittleOne a size.
const Record byNumber = quest("number", "Supper", "Mob001", "Fish001 2 Money 500 4 1");
const Record byBigSize = quest("big", "BigOne", "Mob002", "Fish002 12 Dia 7 4 1");
const Record bySmallSize = quest("small", "LittleOne", "Mob004", "Fish001 999 Effect02 1 4 1");
const Record byItem = quest("item", "Lunch", "Mob005", "Onigiri01 2 Bait02 1 4 1");

// Takes the place of whatever edit the given save brings, so a case that needs a further edit has
// to wrap this one. The records are captured by value because the edit runs after this function
// has returned, and each is copied into a new Shared, so damage done in a test never reaches the
// constants above.
PreparedSave withQuests(std::vector<Record> quests, PreparedSave save = {})
{
    save.edit = [quests](PlayerData& player) {
        for (const Record& record : quests)
            player.AddQuestState(Shared<Record>::make(record));
    };
    return save;
}

Strings questIds()
{
    return idsWhere(playerData().m_QuestState, [](const Record&) { return true; });
}

// Being a set, it counts a giver of two quests once, so a size of three also proves that no two
// quests share a giver.
std::set<std::string> givers()
{
    std::set<std::string> names;
    for (const Shared<Record>& record : playerData().m_QuestState)
        names.insert(record->m_CharaID);
    return names;
}

// The first value of a giver's event is the number of the talk that comes next: "1" while no quest
// is accepted from them, "11" once one is. An empty list makes at() throw and fails the test.
std::string talkOf(const std::string& giver)
{
    return eventControl().GetCharaEvent(giver).m_Value.at(0);
}

// The order is part of the rule: a quest has to be accepted before it can be handed in, and handed
// in before its reward can be claimed. The board is closed again before the hand-in.
void finish(Robot& robot, const std::string& id)
{
    openQuestBoard(robot);
    acceptQuest(robot, id);
    closeQuestBoard(robot);
    handInQuest(robot, id);
    claimQuest(robot, id);
}

} // namespace

TEST(Quests, FishAreHandedInByNumberAndBySize)
{
    BegunGame game(withQuests({byNumber, byBigSize, bySmallSize},
                              {.fish = {{"Fish001"}, {"Fish001"}, {"Fish001"}, {"Fish002", 999}, {"Fish002"}},
                               .nowEvent = "MainStoryPen003b1"})); // a request that was turned down must not take them
    finish(game, "number");
    // A new game starts with 1000 coins, and the reward of byNumber adds 500.
    EXPECT_EQ(playerData().GetMoney(), 1500);
    EXPECT_EQ(playerData().GetExp(), 4);
    EXPECT_EQ(talkOf("Mob001"), "1");
    // The quest that takes the place of a claimed one comes from somebody else.
    EXPECT_FALSE(givers().contains("Mob001"));
    finish(game, "big");
    finish(game, "small");
    EXPECT_EQ(ui().m_Quest->m_ItemCountLabel->text(), "x1");
    // The reward Effect02 goes into force instead of into the bag, so the test waits for the
    // effect to appear and then expects a held count of zero.
    game.waitUntil([] { return !playerData().m_EffectState.empty(); }, "the reward's effect");
    EXPECT_EQ(shop::held("Effect02"), 0);

    // Which quests follow is not known beforehand, so their ids are noted here and compared after
    // the game was killed and started again.
    const Strings replacements = questIds();
    game.kill();
    game.comeBack();
    EXPECT_EQ(questIds(), replacements);
    EXPECT_EQ(givers().size(), 3u);
    EXPECT_EQ(playerData().GetMoney(), 1500);
    EXPECT_EQ(shop::held("Dia"), 7);
    // Of five fish, "number" takes two and "big" and "small" one each, which leaves one.
    EXPECT_EQ(playerData().GetAquaAllFishList().size(), 1u);
}

TEST(Quests, ItemsAreHandedInAfterARestart)
{
    BegunGame game(withQuests({byItem, byNumber, byBigSize}, {.items = {{"Onigiri01", 3}}, .fish = {{"Fish001"}}}));
    openQuestBoard(game);
    for (const std::string id : {"item", "number"}) {
        game.tap("UIManager.OnShowQuestDetail(" + id + ")");
        game.wait(0.5f);
        keepsake(game, "quest-detail");
        game.tap("Detail/Frame/Buttons/Accept");
    }
    closeQuestBoard(game);
    game.comeBack();
    openQuestBoard(game);
    // The count shown stops at the amount asked for: three Onigiri01 against two read 2/2, while
    // one Fish001 against two reads 1/2.
    EXPECT_TRUE(game.sees("=2/2") && game.sees("=1/2"));
    closeQuestBoard(game);
    handInQuest(game, "item");
    claimQuest(game, "item");
    EXPECT_EQ(shop::held("Onigiri01"), 1);
    EXPECT_EQ(shop::held("Bait02"), 1);
}

TEST(Quests, AVideoRenewsAllOfThem)
{
    BegunGame game;
    const Strings before = questIds();
    ASSERT_EQ(givers().size(), 3u);
    const std::string giver = playerData().m_QuestState.at(0)->m_CharaID;
    openQuestBoard(game);
    // One quest is accepted first, so that the reset has a giver's talk to take back from 11 to 1.
    acceptQuest(game, before[0]);
    EXPECT_EQ(talkOf(giver), "11");
    resetQuests(game);
    EXPECT_EQ(talkOf(giver), "1");
    EXPECT_EQ(givers().size(), 3u);
    // Getting the end of the old ids back means that not one of them is among the new ones.
    EXPECT_EQ(std::ranges::find_first_of(before, questIds()), before.end());
    // The board has stayed open since before the reset, so its rows must have been renewed in
    // place.
    EXPECT_EQ(game.findAll("Rows/*").size(), 3u);
    closeQuestBoard(game);
}

TEST(Quests, ADamagedSetIsReplacedAndItsGiversAreReleased)
{
    BegunGame game(withQuests({byNumber, byBigSize, byItem}));
    openQuestBoard(game);
    acceptQuest(game, "number");
    closeQuestBoard(game);
    // Two kinds of damage: the first record loses the last of its six values, and the second names
    // a giver who does not exist. The first was accepted, so its giver would stay at talk 11 if
    // dropping the record did not also release them.
    playerData().m_QuestState.at(0)->m_Value.resize(5);
    playerData().m_QuestState.at(1)->m_CharaID = "Nobody";
    playerData().SetPlayerQuestStep("big");
    game.comeBack();
    EXPECT_EQ(talkOf("Mob001"), "1");
    EXPECT_EQ(givers().size(), 3u);
    EXPECT_FALSE(contains(questIds(), "number"));
}

TEST(Quests, TheBoardPartsTwoQuestsOfOneGiver)
{
    Record twin = byBigSize;
    twin.m_CharaID = byNumber.m_CharaID;
    BegunGame game(withQuests({byNumber, twin, byItem}));
    // No record has the id "gone", so the quests are made anew without a claimed one to replace.
    gameMain().m_Quest->m_RewordTarget = "gone";
    gameMain().m_Quest->ReCreateQuest();
    openQuestBoard(game);
    EXPECT_FALSE(contains(questIds(), "big"));
    EXPECT_EQ(givers().size(), 3u);
    EXPECT_EQ(game.findAll("Rows/*").size(), 3u);
}

TEST(Quests, EveryGiverAsksForWhatTheirDefinitionWants)
{
    BegunGame game;
    // True if any line of the talk carries exactly this command. The talk must exist, as the
    // result of GetTexts is dereferenced at once.
    const auto fires = [](const std::string& talk, std::string_view command) {
        return std::ranges::any_of(*gameManager().m_Text->GetTexts(talk),
                                   [&](const TextData::TextState& line) { return line.m_EventText == command; });
    };
    // Counts the givers that went through all checks, since the loop would also pass if it found
    // nobody.
    int checked = 0;
    for (const Ref<Node>& character : gameMain().m_CharaList) {
        const auto definition = QuestData::m_Instance->GetQuestParamChara(character->name());
        if (!definition)
            continue;
        SCOPED_TRACE(character->name());
        const Strings& talks = character->get<EventObject>("Chara/Event").m_Value;
        EXPECT_GE(talks.size(), 13u) << "a giver needs talks to ask with and to thank with";
        // Talks 11 and 12 are read below, so a shorter list has to be skipped once its failure is
        // noted.
        if (talks.size() < 13)
            continue;
        // Talk 11 is the one that accepting a quest selects. It must open the list that fits the
        // definition, items or fish, and talk 12 must complete the quest.
        const bool items = definition->m_Type == QuestData::QuestType::DeliItem;
        EXPECT_TRUE(fires(talks[11], items ? "ShowItemListPop" : "ShowListPop"));
        EXPECT_TRUE(fires(talks[12], "CompleteQuest"));
        EXPECT_TRUE(!items || itemData().GetItemParam(definition->m_Value.at(0))->m_Buy > 0);
        ++checked;
    }
    EXPECT_GE(checked, 4);

    Strings warnings;
    // The sink writes into a local through a reference, so the former one has to be put back
    // before the test ends.
    const LogSink before = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    EXPECT_FALSE(QuestData::m_Instance->GetQuestParamChara("Nobody"));
    setLogSink(before);
    EXPECT_EQ(warnings, Strings{"ID Not Found"});
}

TEST(Quests, EverySpeciesThatMayBeAskedForCanBeFoundAndCaughtSmallEnough)
{
    BegunGame game;
    for (const std::string& id : fishData().GetAllLevelFish(200)) {
        SCOPED_TRACE(id);
        const float least = fishData().GetFishParam(id)->m_SizeMin;
        // With a smallest size of 38.5, a request could be rounded down to 38, which no fish of
        // that species could meet as an upper limit.
        EXPECT_TRUE(least >= 1 && least == std::floor(least)) << "a size asked for is rounded down";
        EXPECT_NE(display::placeOfGroup(AreaData::m_Instance->GetAreaFish(id)->m_ID), "");
    }
}

TEST(Quests, TheLessonsQuestReplacesASetThatCameTooEarly)
{
    PreparedSave save;
    // Taking these flags out of the prepared save puts the player back before the end of the quest
    // lesson.
    std::erase(save.flags, "QuestTutorialComplete");
    std::erase(save.flags, "LimitQuest");
    Record accepted = byNumber;
    // The quest is already under way, so replacing the set must also return Mob001 to talk 1.
    accepted.m_Step = Step::Wip;
    BegunGame game(withQuests({accepted, byItem}, save));
    game.wait(1.5f);
    EXPECT_EQ(givers(), std::set<std::string>{"Man02"});
    EXPECT_EQ(talkOf("Mob001"), "1");
}

// The lesson hands the player coins for the first request, and never its drawn reward: so the board must promise coins.
TEST(Quests, TheLessonsQuestPromisesTheCoinsThatTheLessonPays)
{
    PreparedSave save;
    std::erase(save.flags, "QuestTutorialComplete");
    std::erase(save.flags, "LimitQuest");
    save.moreFlags = {"QuestTutorial002", "PreLimitQuest"};
    BegunGame game(save);
    QuestControl& quests = *gameMain().m_Quest;
    // The reward is drawn anew for each quest, so one look could pass by luck; thirty draws make
    // it likely that rewards other than coins come up too.
    for (int draw = 0; draw < 30; ++draw) {
        const Shared<Record> lesson = playerData().m_QuestState.at(0);
        quests.ShowDetail(lesson->m_ID);
        EXPECT_TRUE(ui().m_Quest->m_CoinIcon->isShown()) << "the reward drawn is " << lesson->m_Value.at(2);
        quests.CloseDetail();
        // The list is emptied first so that the new quest is at place 0 in the next round.
        playerData().m_QuestState.clear();
        quests.CreateQuest("TutorialMission001");
    }
}

TEST(Quests, DamagedFishAreNeitherCountedNorListed)
{
    // The fish list is a count and a value: three equal fish, all large enough for "big".
    PreparedSave save = withQuests({byBigSize, byNumber, byItem}, {.fish = {3, {"Fish002", 999}}});
    // The capture copies the edit of withQuests before the assignment replaces it, so the quests
    // are still added, ahead of the damage.
    save.edit = [addQuests = save.edit](PlayerData& player) {
        addQuests(player);
        const Strings fish = player.GetAquaAllFishList();
        // One fish gets a size that is no number, another a list of values cut short. Only the
        // third can be handed in, and the two damaged ones must stay in the tank.
        player.GetItemValue(fish[0])->at(GameUtils::FishItemValue::Size) = "?";
        player.GetItemValue(fish[1])->resize(5);
    };
    BegunGame game(save);
    const Strings fish = playerData().GetAquaAllFishList();
    finish(game, "big");
    EXPECT_EQ(playerData().GetAquaAllFishList(), (Strings{fish[0], fish[1]}));
}

// Mob106 stands across the bridge of たけのこの里, which its other way in does not need.
TEST(Quests, NobodyBeyondAnUnboughtGateIsAskedForAQuest)
{
    // Each case expects as many givers as a set has quests, so the outcome does not hang on the
    // draw. Mob106 is missing from the first, although Area12 is open there, because the bridge is
    // not bought.
    const struct {
        Strings gates, areas;
        std::set<std::string> givers;
    } cases[] = {{{}, {"Area11", "Area12", "Area13"}, {"Mob103", "Mob109", "Mob111"}},
                 {{"UnlockBridge012"}, {"Area11", "Area12"}, {"Mob103", "Mob106", "Mob109"}}};
    for (const auto& [gates, areas, expected] : cases) {
        SCOPED_TRACE(text::join(areas, " "));
        BegunGame game({.moreFlags = gates});
        // Everyone is made inactive first, so that only the areas checked next decide who may ask.
        for (const Ref<Node>& character : gameMain().m_CharaList)
            character->get<EventObject>("Chara/Event").m_QuestActive = false;
        for (const std::string& area : areas)
            gameMain().CheckQuestActive(area);
        openQuestBoard(game);
        resetQuests(game);
        closeQuestBoard(game);
        EXPECT_EQ(givers(), expected);
    }
}
