// Which fish come to a cast, and how their spawners are refilled.
#include "Cove.h"

#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "game/fishing/FishControl.h"
#include "game/stage/PlayerControl.h"
#include "support/verbs/Walk.h"

TEST(Waters, TheCastButtonNeedsOpenWater)
{
    Cove game;
    walkTo(game, {0, 3});
    face(game, CharaControl::MoveState::Left);
    // Gives the button time to take in the new place and facing before it is looked at.
    game.step(2);
    EXPECT_FALSE(game.canTap("UIManager.OnFishingStart"));
    EXPECT_TRUE(goToFish(game, "Area01a"));
}

TEST(Waters, FadedFishDoNotBiteAndACancelDoesNotFillALockedSpawner)
{
    Cove game;
    ASSERT_TRUE(goToFish(game, "Area01a"));
    fishingCore().start(fishingCore().AllFishActive(false));
    EXPECT_FALSE(cast(game));
    EXPECT_TRUE(hasControl());

    for (FishControl* fish : Cove::sea().allFish())
        fish->node().destroy();
    // Without the lock a cast that ends with no bite may refill the emptied spawner, so the list
    // that stays empty shows that the lock is heeded.
    Cove::sea().m_SpawnLock = true;
    EXPECT_FALSE(cast(game));
    EXPECT_TRUE(Cove::sea().allFish().empty());
}

TEST(Waters, AFishIsReplacedByItsOwnSpawnerEvenFromOutsideThePresentList)
{
    Cove game({.level = 20});
    const size_t shoal = Cove::sea().m_SpawnFishList.size();
    // With Area03 added, the fish caught next comes from a spawner outside the latest list, yet
    // its replacement must go to that same spawner. Both sizes are compared below, since a
    // leftover entry could keep the list's length right without a fish behind it.
    fishingCore().AreaFishAdd("Area03");
    catchFish(game, "Area01a");
    EXPECT_EQ(Cove::sea().m_SpawnFishList.size(), shoal);
    EXPECT_EQ(Cove::sea().normalFish().size(), shoal);
}

TEST(Waters, TheHookedFishTouchesNoTriggerForThePlayer)
{
    Cove game;
    hookFish(game, "Area01a");
    Node& trigger = Node::create("Trigger");
    // The trigger lies at the cast point, away from the player's feet, so a touch could come only
    // through the hooked fish counting as part of the player's body.
    trigger.setPosition(player().m_CastPoint->position());
    trigger.add<CircleCollider>().setTrigger(true);
    game.step(3);
    EXPECT_FALSE(player().body().isTouching(trigger));
}

TEST(Waters, TheRobotGoesAfterASpecies)
{
    Cove game({.level = 15});
    // Given a species instead of an area, catchFish() goes to where it lives. The fish at home
    // must be inactive once the player has moved on to Area03.
    EXPECT_EQ(catchFish(game, "Fish008"), "Fish008");
    EXPECT_EQ(playerData().GetLastAreaID(), "Area03");
    EXPECT_FALSE(Cove::sea().normalFish().at(0)->m_FishActive);
}

// The master's shadow lies where the float lands for a player who walks up to its pond from the path, or round it to
// the far bank, and faces the water.
TEST(Waters, TheMastersShadowIsInReachFromThePathAndTheFarBank)
{
    PreparedSave save;
    std::erase(save.flags, "FirstTutorialComplete");
    save.moreFlags = {"TutorialEvent005"};
    BegunGame game(save);
    using enum CharaControl::MoveState;
    const std::tuple<Vec2, CharaControl::MoveState, const char*> approaches[] = {
        {{-20.5f, 6.4f}, Up, "from the path"},
        {{-20.5f, 11.9f}, Down, "from the far bank"},
    };
    for (const auto& [start, facing, name] : approaches) {
        putPlayerAt(game, start);
        // Walking on towards the water lets the bank, not the exact start point, decide where the
        // player stands when the cast point is measured.
        steer(game, CharaControl::heading(facing), 2);
        face(game, facing);
        const auto fish = player().GetCastPointTag(GameConstant::STAGE_TAG_FISH, playerData().GetFishingComeRadius());
        EXPECT_TRUE(std::ranges::any_of(
            fish, [](const Ref<Node>& found) { return found->get<FishControl>().m_FishParams->m_ID == "Fish902"; }))
            << name << ": the feet at " << player().feet().x << " " << player().feet().y;
    }
}
