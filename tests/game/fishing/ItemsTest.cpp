// Life, and each kind of fishing item.
#include "Cove.h"

#include "game/ui/UIHeader.h"
#include "support/verbs/Shell.h"

namespace {

// In a battle the quick list has no tabs to choose from. Elsewhere the item list needs the right
// tab first, one for dishes and one for the rest. The wait lets the use play out before the caller
// looks at its result.
void use(Robot& robot, const std::string& itemId)
{
    const bool inBattle = fishingCore().m_IsFishing;
    robot.tap(inBattle ? "UIManager.OnShowQuick" : "UIManager.OnShowItem");
    if (!inBattle)
        robot.tap(itemId.starts_with("Eat") ? "=たべもの" : "=えさなど");
    robot.tap(itemId + "/Use");
    robot.tap("UIManager.OnEnterItem");
    robot.wait(3.5f);
}

// A negative minutesLeft makes an effect that has already ended.
PlayerData::PlayerEffectState effect(const std::string& id, double minutesLeft, float strength)
{
    return {id, DateTime::now().toText(), DateTime::now().addMinutes(minutesLeft).toText(), strength};
}

} // namespace

TEST(Life, ComesBackInTenMinutesOfPlayOrAbsence)
{
    Cove game({.edit = [](PlayerData& data) { data.SetLife(10); }});
    const float before = playerData().GetLife();
    game.wait(30);
    // A refill of 100 in ten minutes is 10 a minute: 30 seconds give 5, and the five-minute break
    // below gives 50 more, 55 in all.
    EXPECT_NEAR(playerData().GetLife(), before + 5, 1);

    takeABreak(game, TimeSpan::fromMinutes(5));
    EXPECT_NEAR(playerData().GetLife(), before + 55, 2);
    EXPECT_NEAR(Cove::gauge(), playerData().GetLife() / 100, 0.01);

    // At about 65 life could still move either way, so the exact match shows that InitLife()
    // neither takes nor adds any for such a date.
    const float rested = playerData().GetLife();
    for (const std::string& lastDate : {std::string("yesterday"), DateTime::now().addMinutes(60).toText()}) {
        playerData().m_SystemState.m_LastDate = lastDate;
        fishingCore().InitLife();
        EXPECT_EQ(playerData().GetLife(), rested) << "neither a date that cannot be read nor one to come takes life";
    }
}

TEST(Items, DiamondsAndDishesRefillLife)
{
    Cove game({.items = {{"Dia", 10}, {"Eat07", 1}}, .edit = [](PlayerData& data) { data.SetLife(5); }});
    game.tap("UIManager.OnShowFishingLitePop");
    game.tap("UIManager.OnRechargeHalf");
    EXPECT_EQ(playerData().GetLife(), 55);
    use(game, "Eat07");
    EXPECT_EQ(playerData().GetLife(), 100);
    EXPECT_EQ(Cove::gauge(), 1);
}

TEST(Items, ADrinkAndARiceBallLastOneBattle)
{
    Cove game({.items = {{"Drink01", 1}, {"Onigiri02", 1}}});
    game.stock("Fish010", 1, 100);
    hookFish(game, "Fish010");
    use(game, "Onigiri02");
    // The rice ball absorbs two misses, and the third costs 7.
    for (const float life : {100.0f, 100.0f, 93.0f}) {
        game.miss();
        EXPECT_EQ(playerData().GetLife(), life);
    }
    use(game, "Drink01");
    EXPECT_GT(fishingCore().m_DrinkEffect, 1);
    // A power of 50 leaves a zone 258 wide, which the drink multiplies. Hooking the next fish must
    // bring the plain width back.
    EXPECT_FLOAT_EQ(ui().m_Fishing->m_Range.at(1)->size().x, 258 * fishingCore().m_DrinkEffect);

    cancelFishing(game);
    hookFish(game, "Fish010");
    EXPECT_FLOAT_EQ(ui().m_Fishing->m_Range.at(1)->size().x, 258);
    EXPECT_EQ(fishingCore().m_OnigiriEffect, -1);
}

TEST(Items, EachBiteTakesOneBaitWhichMakesTheFishLarger)
{
    // One use keeps the bait on for fish after fish, and the stock drops whatever the outcome: 3
    // to 2 by a catch, to 1 by a defeat, then to none by a cancel. CheckItemState() answers -1,
    // not 0, for an item that is used up.
    Cove game({.items = {{"Bait03", 3}}});
    FishData::FishParam& species = game.stock("Fish010", 1, 1);
    species.m_SizeMin = 10;
    species.m_SizeMax = 20;
    use(game, "Bait03");
    fishingCore().start(fishingCore().StartFishing()); // from the doorstep, onto dry land
    game.wait(1);
    EXPECT_TRUE(fishingCore().isIdle());
    EXPECT_FALSE(game.sees("UIManager.OnCancelBaitItem")) << "a refused cast does not offer to put the bait away";
    catchFish(game, "Fish010");
    EXPECT_EQ(ui().m_Result->m_SizeGauge->value(), 1);
    EXPECT_EQ(playerData().CheckItemState("Bait03"), 2);

    game.stock("Fish010", 60, 50);
    hookFish(game, "Fish010");
    game.miss();
    EXPECT_EQ(fight(game), BattleEnd::Lost);
    EXPECT_EQ(playerData().CheckItemState("Bait03"), 1);
    EXPECT_FALSE(game.sees("UIManager.OnCancelBaitItem")) << "a lost battle does not offer to put the bait away";

    game.stock("Fish010", 1, 1);
    hookFish(game, "Fish010");
    cancelFishing(game);
    EXPECT_EQ(playerData().CheckItemState("Bait03"), -1);
    EXPECT_EQ(fishingCore().m_BaitEffect, 1);
}

TEST(Items, GroundBaitAndTheRadarWorkUntilTheirTimeIsUp)
{
    Cove game({.moreFlags = {"LimitRadar"}, .items = {{"Sprinkle01", 1}, {"Radar01", 1}}});
    // A Ref goes empty when its node is destroyed, which is how the test sees that the old shoal
    // was replaced and not merely added to.
    const Ref<FishControl> old = Cove::sea().normalFish().at(0);
    use(game, "Sprinkle01");
    use(game, "Radar01");
    EXPECT_FALSE(old);
    EXPECT_EQ(std::ssize(Cove::sea().normalFish()), Cove::sea().m_AreaParam->m_MaxSpawn) << "new fish have come";

    game.comeBack();
    const Node& level = *Cove::sea().normalFish().at(0)->m_LevelIcon;
    EXPECT_EQ(fishingCore().m_SprinkleEffect, 5);
    EXPECT_TRUE(level.isShown() && level.child(0).isShown());
    EXPECT_TRUE(ui().m_Header->m_Radar->isShown());

    // Twelve hours outlast both effects. The strength then falls back to 1, which adds nothing to
    // a weight.
    takeABreak(game, TimeSpan::fromHours(12));
    game.step();
    EXPECT_EQ(fishingCore().m_SprinkleEffect, 1);
    EXPECT_FALSE(level.isShown());
    EXPECT_TRUE(playerData().m_EffectState.empty());
}

// In a shoal whose fish all swim in one spot the radar's labels stand one over another, each readable.
TEST(Items, TheRadarsLabelsOfATightShoalStayApart)
{
    Cove game({.moreFlags = {"LimitRadar"}, .items = {{"Radar01", 1}}});
    use(game, "Radar01");
    const std::vector<FishControl*> shoal = Cove::sea().normalFish();
    ASSERT_GE(shoal.size(), 3u);
    for (FishControl* fish : shoal) {
        // A fish still swimming would leave the spot during the wait, and the labels would part
        // for that reason alone.
        fish->stopMove();
        fish->node().setPosition(shoal.front()->node().position());
    }
    game.wait(1.5f);
    for (size_t i = 0; i < shoal.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const Node &a = *shoal[i]->m_LevelIcon, &b = *shoal[j]->m_LevelIcon;
            // The distance between hidden labels would prove nothing. The factor 0.95 lets
            // neighbours overlap by a twentieth of their height.
            ASSERT_TRUE(a.isVisible() && b.isVisible());
            EXPECT_GE(std::abs(a.position().y - b.position().y), a.world().bounds(a.rect()).size().y * 0.95f);
        }
    }
}

TEST(Items, GroundBaitDoesNotDriveTheStorysFishAway)
{
    Cove game({.items = {{"Sprinkle01", 1}}});
    playerData().AddEventFlag("TutorialSpawn002");
    gameMain().ChangeAreaFish();
    use(game, "Sprinkle01");
    // Exactly one: the story's fish is neither swept away with the old shoal nor doubled by the
    // new one.
    EXPECT_EQ(fishingCore().GetFishes("Tutorial01b", "Fish901").size(), 1u);
}

TEST(Items, AStaminaBoostSoftensEveryBlowAndADamagedOrUnknownEffectExpires)
{
    // Two of the four stay: the one whose end cannot be read and the one that ended a minute ago
    // are dropped. The 2.7 of Effect03 is cut to a whole 2.
    Cove game({.edit = [](PlayerData& data) {
        PlayerData::PlayerEffectState damaged = effect("Effect04", 10, 20);
        damaged.m_EffectEndTime = "soon";
        for (const auto& state :
             {damaged, effect("Lantern01", -1, 1), effect("Effect01", 10, 0), effect("Effect03", 10, 2.7f)})
            data.m_EffectState.push_back(Shared<PlayerData::PlayerEffectState>::make(state));
    }});
    EXPECT_EQ(playerData().m_EffectState.size(), 2u);
    EXPECT_EQ(fishingCore().m_BoxEffect, 2);

    game.stock("Fish010", 60, 100);
    hookFish(game, "Fish010");
    game.miss();
    // Strength 0 leaves nothing of a level 60 fish's blow but the least damage of 1.
    EXPECT_EQ(playerData().GetLife(), 99);
}
