/*
 * Plays the aquarium through its own menus and checks what ends up in the player data, in the tank
 * view and on the screen. Every test begins a game of its own from a prepared save, acts by
 * tapping named nodes or through shared helper verbs, then reads the outcome through global hubs
 * rather than through the game object. Saved state and what is drawn are separate things here, so
 * several tests let time pass before they look at the view. Where a result must outlast the
 * session, the game is closed and started again before the checks.
 */
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/KeptFish.h"
#include "game/aquarium/UIAquaAccessoryControl.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaHeader.h"
#include "game/aquarium/UIAquaMoveObject.h"
#include "game/aquarium/UIAquaPop.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/MainScene.h"
#include "game/ui/UIManager.h"
#include "support/BegunGame.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Tanks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Two different accessory ids, so a tank that holds both can show which one was taken out.
const std::string postbox = "AccessoryMini01a", gift = "AccessoryMini01d";

// Follows the manager's pointer anew at each call, so no reference is kept here across a restart.
GameAqua& aquarium()
{
    return *gameManager().m_Aqua;
}

// Counts from zero, while the node names count from one: the row Content/Aqua_3 belongs to
// tank(2). An index past the end throws from at().
PlayerData::PlayerAquaState& tank(int index)
{
    return *playerData().m_AquaState.at(index);
}

// Slots follow the order of the saved accessory list and close up after a deletion. Once the
// accessory in slot 1 of three is gone, placed(1) means the one that was in slot 2, so look it up
// again after each change.
Node& placed(int slot)
{
    return aquarium().view().m_AquaAccessory.at(slot)->node();
}

// Gives every fish a species of its own by stepping the number by 7: a shoal of 3 is Fish001,
// Fish008 and Fish015. The zero padding to three digits has to stay, since it is part of the id.
std::vector<PreparedSave::Fish> shoal(int count)
{
    std::vector<PreparedSave::Fish> fish;
    for (int i = 0; i < count; ++i)
        fish.push_back({fmt::format("Fish{:03}", 1 + i * 7)});
    return fish;
}

// Makes one change of each kind, restarts a day later and then checks them together. Of the five
// fish, 0 is locked, 1 is sold, and 4 and 2 move to the second tank, which leaves 0 and 3 in the
// first.
TEST(Aquarium, EverythingDoneInItSurvivesARestart)
{
    BegunGame game({.items = {{"Food01", 2}, {postbox, 2}, {gift, 1}}, .fish = shoal(5)});
    const Strings fish = tank(0).m_GUID;

    toggleFishLock(game, fish[0]);
    // A copy, taken before the sale, because the record can no longer be found afterwards and the
    // price is worked out from it.
    const KeptFish sold = *KeptFish::find(fish[1]);
    sellFish(game, {fish[1]});
    EXPECT_EQ(playerData().GetMoney(), 1000 + sold.priceAt(sold.size));
    EXPECT_FALSE(KeptFish::find(fish[1]));
    // The record is gone at once, but the view is given time before its swimmers are counted.
    game.wait(2.1f);
    EXPECT_EQ(aquarium().view().m_SpawnFishList.size(), 4u);

    // Asserted rather than expected, since the naming and the move below need the second tank to
    // exist.
    ASSERT_EQ(unlockTank(game), 1);
    // The blank and the tail of this name do not survive: it is read back below as five
    // characters.
    nameTank(game, "おさかな のいえ");
    showTank(game, 0);
    // Fish 4 is named before fish 2 on purpose. The check after the restart expects this order,
    // not the order in which they were caught.
    moveFish(game, {fish[4], fish[2]}, 1);
    feedTank(game, "Food01");
    EXPECT_EQ(playerData().CheckItemState("Food01"), 1);
    // A name that starts with an equals sign looks for a label by its text. Here the hour of food
    // has run for one second.
    EXPECT_TRUE(game.sees("=59:59"));

    tapDecoration(game, "Back02");
    placeAccessory(game, postbox, {-2, -2});
    placeAccessory(game, gift, {2, -2});
    placeAccessory(game, postbox, {1, 2});
    // Slot 1 holds the gift, so deleting it leaves the two postboxes and puts the gift back among
    // the items. The third accessory moves down into slot 1, and that is the one dragged next.
    game.tap("UIManager.OnAquaShowDeleteCustomizeAccessory");
    tapAccessory(game, placed(1));
    game.tap("UIManager.OnAquaEnterDeleteCustomizeAccessory");
    game.tap("UIManager.OnAquaShowCustomizeAccessory");
    // The drag asks for a height beyond the limit, so the accessory should stop at its own upper
    // bound.
    dragAccessory(game, placed(1), {-1, 5.5f});
    // Read while the accessory is still live, as the restart below needs it as the expected
    // height.
    const float top = aquarium().view().m_AquaAccessory[1]->limits().max.y;
    game.tap("Customize/Back");
    closeDecorating(game);

    // Fish 3 stays in the first tank, where the food was given, so its growth over the day away
    // can be measured.
    const float sizeBefore = KeptFish::find(fish[3])->size;
    game.quit();
    game.stayAway(TimeSpan::fromDays(1));
    game.comeBack();
    openTanks(game);

    EXPECT_GT(KeptFish::find(fish[3])->size, sizeBefore + 1);
    EXPECT_EQ(tank(0).m_FoodEndTime, "");
    EXPECT_TRUE(KeptFish::find(fish[0])->locked);
    // What is left after one sale and two moves, still in the old order.
    EXPECT_EQ(tank(0).m_GUID, Strings({fish[0], fish[3]}));
    EXPECT_EQ(tank(1).m_GUID, Strings({fish[4], fish[2]}));
    EXPECT_EQ(tank(1).m_Name, "おさかなの");
    EXPECT_EQ(playerData().GetMaxAqua(), 3);
    EXPECT_TRUE(game.sees("Scenery/Back02"));
    EXPECT_EQ(tank(0).m_AccessoryID, Strings({postbox, postbox}));
    EXPECT_EQ(playerData().CheckItemState(gift), 1);
    // Distances are compared with a small slack, because the positions come from drags on the
    // screen and not from exact numbers.
    EXPECT_LT(glm::distance(placed(0).localPosition(), Vec2(-2, -2)), 0.02f);
    EXPECT_LT(glm::distance(placed(1).localPosition(), Vec2(-1, top)), 0.02f);
    EXPECT_EQ(aquarium().view().m_AquaAccessory[1]->order(), 720);
}

// The floor has to rise clear of the decorating tabs while they are open and return to exactly
// where it was afterwards.
TEST(Aquarium, WhileDecoratingTheFloorShowsAboveTheMenu)
{
    BegunGame game({.fish = shoal(3)});
    // Takes the lowest accessory height from the world through the camera to the screen and on to
    // stage units, the measure in which the menu nodes are placed. Comparing world and stage
    // heights directly would mean nothing.
    const auto floorOnStage = [] {
        const Vec2 floor = aquarium().node().position() + Vec2{0, GameConstant::AQUA_ACCESSORY_POSITIONMIN.y};
        return Screen::get().toStage(Camera::main()->worldToScreen(floor)).y;
    };
    // The second window is narrower for its height, 0.45 against 0.57, which changes how the
    // camera and the menu fit together.
    for (const auto& [width, height] : {std::pair{640, 1120}, {450, 1000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        game.resize(width, height);
        showTank(game, 0);
        // Measured before the menu opens, because it is the height the floor must come back to.
        const float resting = floorOnStage();
        game.tap("UIManager.OnAquaShowCustomize");
        // Half a second for the view to move before anything is measured; the same wait follows
        // the closing.
        game.wait(0.5f);
        const Node& tab = game.waitFor("Customize/Menu/FloorTab");
        EXPECT_GT(floorOnStage(), tab.world().point({0, tab.rect().max.y}).y);
        game.tap("=かんせい");
        game.wait(0.5f);
        EXPECT_FLOAT_EQ(floorOnStage(), resting);
    }
}

TEST(Aquarium, FishOnTheFloorShowAboveTheNamePlate)
{
    // Crawlers and sitters of every build, all grown to their largest.
    const Strings floorFish{"Fish045", "Fish130", "Fish039", "Fish141", "Fish087", "Fish138", "Fish020", "Fish021"};
    std::vector<PreparedSave::Fish> fish;
    for (const std::string& id : floorFish)
        fish.push_back({id, 9999});
    BegunGame game({.fish = fish});
    // A picture has clear margins, so a quarter of its height may go behind the plate.
    const auto shownFrom = [](const FishControl& fish) {
        // Starts above any real height so that the first sprite replaces it. A fish is made of
        // several sprites and the lowest one decides.
        float lowest = 1e9f;
        for (const Ref<Sprite>& sprite : fish.m_Sprites) {
            const Rect drawn = sprite->worldBounds();
            const auto onStage = [](Vec2 point) {
                return Screen::get().toStage(Camera::main()->worldToScreen(point)).y;
            };
            const float bottom = onStage(drawn.min), top = onStage(drawn.max);
            // A sprite drawn from 100 to 180 counts as shown from 100 + 80 / 4 = 120, so a plate
            // reaching up to 119 would still pass.
            lowest = std::min(lowest, bottom + (top - bottom) / 4);
        }
        return lowest;
    };
    for (const auto& [width, height] : {std::pair{640, 1120}, {720, 1280}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        game.resize(width, height);
        showTank(game, 0);
        const Node& plate = game.waitFor("Drawer/Board");
        const float plateTop = plate.world().bounds(plate.rect()).max.y;
        // Looks four times, two seconds apart, since some of these fish move about and a single
        // look could catch them at a good moment.
        for (int look = 0; look < 4; ++look) {
            game.wait(2);
            // Without this an empty or half filled tank would pass the loop below with little or
            // nothing checked.
            ASSERT_EQ(aquarium().view().m_SpawnFishList.size(), floorFish.size());
            for (const Ref<FishControl>& swimmer : aquarium().view().m_SpawnFishList)
                EXPECT_GT(shownFrom(*swimmer), plateTop) << swimmer->m_FishParams->m_ID;
        }
        // Leaves so that the next window size is shown from a freshly entered tank.
        leaveTanks(game);
    }
}

// The window shrinks while the tank stays open, so fish that have spread out over the wide tank
// must be brought inside the narrow one.
TEST(Aquarium, AResizedWindowResizesTheTank)
{
    BegunGame game({.fish = shoal(14)});
    // Distance from the centre to the outermost fish on either side, or 0 with no fish at all.
    // Fish of the Maguro type are left out, so the width bound is not tested for them.
    const auto farthestFish = [] {
        float farthest = 0;
        for (const Ref<FishControl>& fish : aquarium().view().m_SpawnFishList) {
            if (fish->m_Type != FishControl::FishType::Maguro)
                farthest = std::max(farthest, std::abs(fish->node().localPosition().x));
        }
        return farthest;
    };
    const float halfWidth = GameConstant::AQUA_SIZE_HALF.x;
    game.resize(1280, 720);
    showTank(game, 0);
    // The width factor compares the window's shape with 640 by 1120: 1.75 / 0.5625 gives about
    // 3.11 here, and 1 at the base size below.
    EXPECT_FLOAT_EQ(mainScene().m_FixWidth, (1120.0f / 640) / (720.0f / 1280));
    game.wait(20);
    ASSERT_GT(farthestFish(), halfWidth + 1) << "the fish should have used the wide tank for this to prove anything";

    game.resize(640, 1120);
    EXPECT_FLOAT_EQ(mainScene().m_FixWidth, 1);
    // The first look comes straight after the resize with no wait, so the fish have to be inside
    // already; the later ones make sure they stay there.
    for (int look = 0; look < 5; ++look) {
        EXPECT_LE(farthestFish(), halfWidth + 0.01f);
        game.wait(3);
    }
}

// Scenery is judged by the sprites it really draws: they must reach both edges of the window, and
// the swimmers must keep within the back's picture.
TEST(Aquarium, ItsSceneryCoversAWideScreenAndHoldsItsSwimmers)
{
    BegunGame game({.fish = shoal(14)});
    const auto drawnAcross = [](const std::vector<Ref<Node>>& scenery) {
        // An inside-out box that the first sprite turns into a real one. Scenery without any
        // sprite leaves it inverted, and the edge checks below then fail instead of passing
        // unnoticed.
        Rect drawn{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const Ref<Node>& look : scenery) {
            for (const Sprite* picture : look->findAll<Sprite>()) {
                const Rect bounds = picture->worldBounds();
                drawn = {glm::min(drawn.min, bounds.min), glm::max(drawn.max, bounds.max)};
            }
        }
        return Vec2{drawn.min.x, drawn.max.x};
    };
    struct Look {
        const char *back, *floor, *theme;
    };
    const Look looks[] = {
        {"Back01", "Floor01", "Theme01"}, {"Back05", "Floor03", "Theme03"}, {"Back09", "Floor07", "Theme05"}};
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {4000, 720}}) {
        game.resize(width, height);
        for (const Look& look : looks) {
            SCOPED_TRACE(fmt::format("{}x{} {} {} {}", width, height, look.back, look.floor, look.theme));
            showTank(game, 0);
            // Calls the aquarium directly, past the decorating menu, so these items need not be
            // unlocked first.
            for (const char* item : {look.back, look.floor, look.theme})
                aquarium().ChangeCustomizeItem(item);
            game.wait(0.5f);
            // The left and right borders of the window in world units, found by sending two
            // opposite screen corners back through the camera.
            const float seenFrom = Camera::main()->screenToWorld({0, 0}).x;
            const float seenTo = Camera::main()->screenToWorld(Screen::get().size()).x;
            for (const auto* scenery : {&aquarium().m_BackList, &aquarium().m_FloorList, &aquarium().m_ThemeList}) {
                const Vec2 drawn = drawnAcross(*scenery);
                if (width < 4000) { // past that the tank widens no more, and the water alone shows at its sides
                    EXPECT_LE(drawn.x, seenFrom);
                    EXPECT_GE(drawn.y, seenTo);
                }
            }
        }
        // Measures the back of the last look in the table, which is the one still in place. The
        // swimmers are held to it at every size, the widest included.
        const Vec2 drawn = drawnAcross(aquarium().m_BackList);
        const float middle = aquarium().view().node().position().x;
        for (int look = 0; look < 8; ++look) {
            game.wait(3);
            for (const Ref<FishControl>& fish : aquarium().view().m_SpawnFishList) {
                if (fish->m_Type == FishControl::FishType::Maguro)
                    continue;
                const float x = fish->node().position().x;
                // A fish's centre must stay a full unit inside the picture; the line below asks
                // the same at the other side.
                EXPECT_GT(x - middle, drawn.x - middle + 1) << fish->m_FishParams->m_ID;
                EXPECT_LT(x - middle, drawn.y - middle - 1) << fish->m_FishParams->m_ID;
            }
        }
        leaveTanks(game);
    }
}

// An accessory is pushed against the lower and then the upper stop, and the edge facing that way
// must lie on the dashed line.
TEST(Aquarium, TheDashedLinesShowWhereAccessoriesStop)
{
    BegunGame game({.items = {{postbox, 1}}, .fish = shoal(1)});
    placeAccessory(game, postbox, {0, -3.5f});
    game.tap("UIManager.OnAquaShowCustomizeAccessory");
    const UIAquaAccessoryControl& box = *aquarium().view().m_AquaAccessory.at(0);
    // A side of -1 gives the lower edge and 1 the upper, half the size away from the middle. The
    // position is local to the view, so it passes through the view's own transform before the
    // camera.
    const auto edgeOnStage = [&](float side) {
        const Vec2 edge = box.node().localPosition() + Vec2{0, side * box.m_size.y / 2};
        const Vec2 world = aquarium().view().node().world().point(edge);
        return Screen::get().toStage(Camera::main()->worldToScreen(world)).y;
    };
    const auto lineOnStage = [&](const std::string& name) { return game.waitFor(name).world().point({0, 0}).y; };
    EXPECT_NEAR(edgeOnStage(-1), lineOnStage("BottomLine"), 2);
    dragAccessory(game, box.node(), {0, 3.99f});
    EXPECT_NEAR(edgeOnStage(1), lineOnStage("TopLine"), 2);
}

// Fish 5 cannot be reached among the tall rows, but can be once the list is compact, and the fish
// chosen earlier must still be selected then.
TEST(Aquarium, TheCompactListKeepsTheSelection)
{
    BegunGame game({.fish = shoal(8)});
    const Strings fish = tank(0).m_GUID;
    openTanks(game);
    game.tap("UIManager.OnAquaShowFishList");
    game.tap("Content/" + fish[0]);
    EXPECT_FALSE(game.canTap("Content/" + fish[5]));
    game.tap("UIManager.OnAquaFishViewChange");
    game.tap("Content/" + fish[5]);
    EXPECT_EQ(ui().m_AquaFishList->m_SelectItems, Strings({fish[0], fish[5]}));

    game.tap("UIManager.OnAquaCloseFishList");
    // Opens the list from another entry and finds it still compact, so the chosen layout outlives
    // closing; changing the view again brings the details back.
    game.tap("UIManager.OnAquaShowFishList03");
    game.waitFor(fish[0] + "/Brief", 1);
    game.tap("UIManager.OnAquaFishViewChange");
    game.waitFor(fish[0] + "/Details", 1);
}

// Locking takes a fish out of a selection it is already in, and tapping its row does not put it
// back, so the sale spares it.
TEST(Aquarium, LockedFishStayOutOfTheSelection)
{
    BegunGame game({.fish = shoal(3)});
    const Strings fish = tank(0).m_GUID;
    openTanks(game);
    game.tap("UIManager.OnAquaShowFishList");
    game.tap("UIManager.OnAquaAllSelect");
    game.tap(fish[1] + "/Lock");
    game.tap("Content/" + fish[1]);
    EXPECT_EQ(ui().m_AquaFishList->m_SelectItems, Strings({fish[0], fish[2]}));
    game.tap("UIManager.OnAquaFishSellCheck");
    game.tap("UIManager.OnAquaFishSellEnter");
    EXPECT_EQ(tank(0).m_GUID, Strings{fish[1]});
    // One fish is left out of the twenty places in a tank.
    EXPECT_EQ(ui().m_AquaFooter->m_AquaCountLabel->text(), "1/20");
}

// With 18 of 20 places taken in the first tank, three fish would make 21 and are refused, while
// two of them make exactly 20 and are let in at the end.
TEST(Aquarium, ATankTakesOnlyAsManyFishAsItHasRoomFor)
{
    BegunGame game({.fish = shoal(23), .edit = [](PlayerData& model) {
                        model.SetAquaUnlock(1);
                        model.AddMaxAqua(1);
                        // Shortens the first tank's list to 18 and leaves the second tank as it
                        // is, which gives the near-full tank the test needs.
                        model.m_AquaState[0]->m_GUID.resize(18);
                    }});
    showTank(game, 1);
    const Strings three = fishInTank();
    game.tap("UIManager.OnAquaShowFishList02");
    selectFish(game, three);
    game.tap("UIManager.OnAquaFishMoveCheck");
    game.wait(0.5f);
    EXPECT_FALSE(game.canTap("Content/Aqua_1"));
    game.tap("Content/Aqua_2"); // the fish's own tank is passed over
    EXPECT_FALSE(game.findAll("Content/Aqua_2").at(0)->get<UIAquaMoveObject>().m_Select->isShown());

    // The third tank is unlocked from inside the move screen, and the pending selection must
    // survive the video and still be moved.
    game.tap("Aqua_3/Lock");
    game.tap("UIManager.OnAquaUnlockEnter");
    watchVideo(game);
    game.tap("Content/Aqua_3");
    game.tap("UIManager.OnAquaFishMoveEnter");
    game.tap("UIManager.OnAquaCloseFishList");
    EXPECT_EQ(tank(2).m_GUID, three);

    game.tap("UIManager.OnAquaMenuChange");
    game.tap("Tanks/3");
    moveFish(game, {three[0], three[1]}, 0);
    EXPECT_EQ(tank(0).m_GUID.size(), 20u);
}

TEST(Aquarium, TheRobotKeepsRoomForCatches)
{
    BegunGame game({.fish = shoal(20)});
    // The condition holds for two of the twenty, Fish127 and Fish134, one short of the three
    // places asked for. Comparing ids as text works because their numbers have a fixed width.
    makeRoom(game, 3, [](const KeptFish& fish) { return fish.species->m_ID > "Fish120"; });
    EXPECT_EQ(playerData().GetAquaFishLimit(), 22);
    EXPECT_TRUE(ui().m_Main->isShown());
}

// The limit is lowered before the tanks open. The wait then checks it at every poll while it notes
// which fish have appeared, and ends once all three had a turn.
TEST(Aquarium, AboveTheLimitFishTakeTurns)
{
    BegunGame game({.fish = shoal(3)});
    aquarium().view().m_FishLimit = 2;
    openTanks(game);
    Strings seen;
    game.waitUntil(
        [&] {
            EXPECT_LE(aquarium().view().m_SpawnFishList.size(), 2u);
            for (const Ref<FishControl>& fish : aquarium().view().m_SpawnFishList) {
                // Each fish is counted once by its own id; without this a single fish seen three
                // times would end the wait.
                if (!contains(seen, fish->m_GUID))
                    seen.push_back(fish->m_GUID);
            }
            return seen.size() == 3;
        },
        "every fish to have a turn", 300);
}

// Swimmers set out anywhere in the water band, up to 3 and no higher; the garden eel stands half the time stretched out
// of its burrow, drawn sliced at 0.48 by 2.
TEST(Aquarium, SwimmersSetOutWithinTheWaterBandAndTheGardenEelSometimesStandsTall)
{
    std::vector<PreparedSave::Fish> fish = shoal(8);
    for (int i = 0; i < 6; ++i)
        fish.push_back({"Fish187"});
    BegunGame game({.fish = fish});
    using FishType = FishControl::FishType;
    // Totals over all rounds. Six eels in five rounds make 30 sightings, of which about half
    // should be stretched.
    int swimmers = 0, stretched = 0, eels = 0;
    for (int round = 0; round < 5; ++round) {
        openTanks(game);
        Strings seen;
        game.waitUntil(
            [&] {
                for (const Ref<FishControl>& actor : aquarium().view().m_SpawnFishList) {
                    // Looks at each fish just once a round, when first seen, so the height is
                    // taken close to where it set out.
                    if (contains(seen, actor->m_GUID))
                        continue;
                    seen.push_back(actor->m_GUID);
                    if (actor->m_FishParams->m_ID == "Fish187") {
                        ++eels;
                        const Vec2 scale = actor->m_Sprites.at(0)->node().scale();
                        // Adds the result of the comparison, 1 for a stretched eel and 0
                        // otherwise.
                        stretched += scale == Vec2(0.48f, 2);
                    } else if (actor->m_Type != FishType::Walk && actor->m_Type != FishType::Stop) {
                        ++swimmers;
                        const float y = actor->node().localPosition().y;
                        EXPECT_GE(y, GameConstant::AQUA_SIZE_MID - 0.02f) << actor->m_FishParams->m_ID;
                        EXPECT_LE(y, GameConstant::AQUA_SIZE_HALF.y + 0.02f) << actor->m_FishParams->m_ID;
                    }
                }
                return seen.size() == fish.size();
            },
            "every fish to swim", 10);
        leaveTanks(game);
    }
    EXPECT_GT(swimmers, 20);
    EXPECT_EQ(eels, 30);
    // Bounds wide around the expected 15 of 30, because the pose is left to chance.
    EXPECT_GT(stretched, 5);
    EXPECT_LT(stretched, 25);
}

// A row shows the rank as a number and points at the catch size on its bar: from below in the middle, and at either end
// with the second pointer, mirrored at the small end. Selecting all brings back "select all" with the refresh.
TEST(Aquarium, TheListPointsAtTheCatchSizeAndKeepsSelectAllShownAfterSelectingAll)
{
    BegunGame game({.fish = {{"Fish002"}, {"Fish006", 999}, {"Fish010"}}});
    // The species' largest size is raised to 1000 before the list opens, so this fish's catch lies
    // near the small end of its bar. The fish given 999 takes the large end.
    fishData().GetFishParam("Fish010")->m_SizeMax = 1000;
    const Strings fish = tank(0).m_GUID;
    openTanks(game);
    game.tap("UIManager.OnAquaShowFishList");
    const auto row = [&](int i) -> UIAquaFishObject& {
        return game.waitFor("Content/" + fish.at(size_t(i))).get<UIAquaFishObject>();
    };
    // The first of the pair is the pointer from below, the second the one used at both ends. Rows
    // are looked up again at each call.
    const auto pointers = [&](int i) {
        return std::pair{row(i).m_Arrow.at(0)->node().isShown(), row(i).m_Arrow.at(1)->node().isShown()};
    };
    EXPECT_EQ(pointers(0), std::pair(true, false));
    EXPECT_EQ(pointers(1), std::pair(false, true));
    EXPECT_FALSE(row(1).m_Arrow.at(1)->flipX()) << "at the large end it points the other way";
    EXPECT_EQ(pointers(2), std::pair(false, true));
    EXPECT_TRUE(row(2).m_Arrow.at(1)->flipX());
    EXPECT_EQ(row(0).m_RankNum->text(), std::to_string(fishData().GetFishParam("Fish002")->m_Rank));

    game.tap("UIManager.OnAquaAllSelect");
    EXPECT_TRUE(ui().m_AquaFishList->m_AllSelectButton->isShown());
    EXPECT_TRUE(ui().m_AquaFishList->m_AllResetButton->isShown());
    EXPECT_EQ(ui().m_AquaFishList->m_SelectItems, fish);
}

// The time since the catch is a span, not a clock: it carries a title of its own, and both show only once fish grow.
TEST(Aquarium, TheTimeSinceTheCatchIsTitledAndShowsOnlyWhileFishGrow)
{
    // The flag has to be missing from the save before the game begins, so each case starts a game
    // of its own.
    for (const bool growing : {true, false}) {
        Strings flags = PreparedSave::afterLessons();
        if (!growing)
            std::erase(flags, "LimitGrow");
        BegunGame game({.flags = flags, .fish = {{"Fish002"}}});
        openTanks(game);
        game.tap("UIManager.OnAquaShowFishList03");
        const UIAquaFishObject& row = game.waitFor("Content/" + tank(0).m_GUID.at(0)).get<UIAquaFishObject>();
        ASSERT_TRUE(row.m_timeTitle) << growing;
        EXPECT_EQ(row.m_timeTitle->isEnabled(), growing);
        EXPECT_EQ(row.m_timeTitle->text(), "釣ってから");
        // The pattern must match the whole text, so the empty one demands an empty label.
        EXPECT_THAT(row.m_Time->text(), testing::MatchesRegex(growing ? "[0-9]{2}:[0-9]{2}:[0-9]{2}" : "")) << growing;
    }
}

// Without the flag nothing about a fish changes as time goes by, not even its ninth value; a list refresh still pads
// it.
TEST(Aquarium, WithoutGrowthOnlyTheListPadsAShortRecord)
{
    Strings flags = PreparedSave::afterLessons();
    std::erase(flags, "LimitGrow");
    BegunGame game({.flags = flags, .fish = {{"Fish002"}}});
    const std::string guid = tank(0).m_GUID.at(0);
    game.wait(1);
    playerData().GetItemValue(guid)->resize(8); // as a fish caught before there was a ninth value
    // Growth is called directly, before any list has been opened, so that a padded record could
    // only be its doing.
    aquarium().AllFishGrowingUp();
    EXPECT_EQ(playerData().GetItemValue(guid)->size(), 8u);
    // Opening the tanks refreshes the list, and that is what adds the ninth value.
    openTanks(game);
    ASSERT_EQ(playerData().GetItemValue(guid)->size(), 9u);
    EXPECT_EQ(playerData().GetItemValue(guid)->back(), "None");
}

// Selling every fish leaves the empty mark as it was until the list is refreshed.
TEST(Aquarium, TheEmptyMarkWaitsForTheNextRefreshAfterASale)
{
    BegunGame game({.fish = shoal(2)});
    const Strings fish = tank(0).m_GUID;
    openTanks(game);
    game.tap("UIManager.OnAquaShowFishList");
    game.tap("UIManager.OnAquaAllSelect");
    game.tap("UIManager.OnAquaFishSellCheck");
    game.tap("UIManager.OnAquaFishSellEnter");
    game.wait(0.1f);
    EXPECT_TRUE(tank(0).m_GUID.empty());
    EXPECT_FALSE(game.sees("Content/" + fish[0]));
    // The row is gone and the tank is empty, yet the mark stays hidden; closing the list below
    // brings the refresh that shows it.
    EXPECT_FALSE(ui().m_AquaFishList->m_Empty->isShown());
    game.tap("UIManager.OnAquaCloseFishList");
    EXPECT_TRUE(ui().m_AquaFishList->m_Empty->isShown());
}

// A tank unlocked from the move screen pays its diamond over the purse, clear of the screen's title.
TEST(Aquarium, TheBonusDiamondLeavesTheMoveScreensTitleReadable)
{
    BegunGame game({.fish = shoal(2), .edit = [](PlayerData& model) {
                        model.SetAquaUnlock(1);
                        model.AddMaxAqua(1);
                    }});
    openTanks(game);
    game.tap("UIManager.OnAquaShowFishList02");
    game.tap("UIManager.OnAquaAllSelect");
    game.tap("UIManager.OnAquaFishMoveCheck");
    game.tap("Aqua_3/Lock");
    game.tap("UIManager.OnAquaUnlockEnter");
    watchVideo(game);
    game.wait(0.5f);
    // Throws if no label has this text, so the overlap check cannot pass merely because the bonus
    // was not on show.
    const auto drawn = [&](const std::string& text) {
        const Node& label = *game.findAll("=" + text).at(0);
        return label.world().bounds(label.rect());
    };
    EXPECT_TRUE(tank(2).m_Unlock);
    EXPECT_FALSE(drawn("おまけ +1").overlaps(drawn("どこへ移動する？")));
}

TEST(Aquarium, AFishThatWasHandedOverLosesItsRowWhenTheFoodEnds)
{
    BegunGame game({.fish = shoal(2)});
    feedTank(game, "Food03");
    leaveTanks(game);
    // A copy, not a reference, because the list it is read from is changed two lines further on.
    const std::string gone = tank(0).m_GUID[0];
    gameManager().RemoveItem(gone, 1);
    aquarium().AllRemoveFishList(gone);

    // Four hours are enough for this food to run out, which puts the state back to 1. The list
    // must then hold just the fish that is left.
    takeABreak(game, TimeSpan::fromHours(4));
    EXPECT_EQ(tank(0).m_FoodState, 1);
    EXPECT_EQ(ui().m_AquaFishList->m_MainListItems.size(), 1u);
}

TEST(Aquarium, FoodThatEndsInATankNeverOpenedStillCounts)
{
    BegunGame game({.items = {{"Food01", 1}}, .fish = shoal(1)});
    feedTank(game, "Food01");
    // Restarts after feeding and does not open the tanks again, so the food has to end without
    // their help.
    game.comeBack();
    const KeptFish before = *KeptFish::find(tank(0).m_GUID[0]);
    takeABreak(game, TimeSpan::fromMinutes(61));
    // The least growth expected for the hour: with a size range of 48 and a raise of 0.5 it is 48
    // * 0.5 * 1.2 / 24 = 1.2.
    EXPECT_GE(KeptFish::find(before.guid)->size, before.size + before.sizeRange() * before.raise * 1.2f / 24);
}

TEST(Aquarium, AnAccessoryStillBehindItsSmokeCanBeCancelledButNotConfirmed)
{
    BegunGame game({.items = {{postbox, 1}}});
    tapDecoration(game, postbox);
    // Pressed at its place on the screen straight after the accessory was chosen, while the smoke
    // is still up. The press must have no effect, so the customizing screen stays open.
    game.tapAt(Robot::centreOf(*ui().m_AquaFooter->m_EnterButton));
    EXPECT_TRUE(ui().m_AquaCustomize->isShown());
    game.tapAt(Robot::centreOf(game.waitFor("Customize/Back")));
    game.wait(2);
    EXPECT_FALSE(ui().m_AquaCustomize->isShown());
    EXPECT_EQ(aquarium().view().node().childCount(), 0);
    // Cancelling uses nothing up: the single postbox is still owned.
    EXPECT_EQ(playerData().CheckItemState(postbox), 1);
}

// Nineteen accessories in the save and one placed by hand fill the tank's twenty slots. Four
// postboxes remain, so the refusal comes from the full tank and not from a lack of items.
TEST(Aquarium, AFullTankRefusesNewAccessoriesButLetsThemBeMoved)
{
    BegunGame game({.items = {{postbox, 5}}, .edit = [](PlayerData& model) {
                        for (int i = 0; i < 19; ++i)
                            model.SetAquaAccessory(0, gift, "700", {-2, 2, 0});
                    }});
    placeAccessory(game, postbox, {1, -2});
    EXPECT_TRUE(game.sees(postbox + "/Lock"));
    game.tap("List/" + postbox);
    EXPECT_FALSE(ui().m_AquaCustomize->isShown());

    game.tap("UIManager.OnAquaShowCustomizeAccessory");
    dragAccessory(game, placed(19), {0, 1});
    game.tap("Customize/Back");
    EXPECT_NEAR(tank(0).m_AccessoryPosition.at(19).y, 1, 0.02f);

    game.tap("UIManager.OnAquaShowDeleteCustomizeAccessory");
    tapAccessory(game, placed(19));
    // Going back without confirming the deletion must bring the chosen accessory back into view
    // and leave the saved list alone.
    game.tap("Customize/Back");
    EXPECT_TRUE(placed(19).isShown());
    EXPECT_EQ(tank(0).m_AccessoryID.size(), 20u);
}

TEST(Aquarium, DecorationsAreFreeOrCostDiamondsAndRefillHalfTheLife)
{
    BegunGame game({.items = {{"Dia", 10}}, .edit = [](PlayerData& model) { model.SetLife(10); }});
    tapDecoration(game, "Back03");
    game.tap("UIManager.OnAquaEnterCustomizeUnlock02");
    // Unlocking spends the ten diamonds, and an item that has run out reads as -1 here, not 0.
    EXPECT_EQ(playerData().CheckItemState("Dia"), -1);
    EXPECT_NEAR(playerData().GetLife(), 60, 5);
    // The first tap only led to the unlocking; now that the back is owned, a second tap puts it
    // up.
    tapDecoration(game, "Back03");
    EXPECT_EQ(tank(0).m_BackID, "Back03");

    tapDecoration(game, "Floor03");
    game.tap("UIManager.OnAquaEnterCustomizeUnlock01");
    EXPECT_EQ(playerData().CheckItemState("Floor03"), 1);

    tapDecoration(game, "Back10");
    // With no diamonds left the paid choice is hidden. Its cancel button can still be tapped,
    // which shows that the window did open.
    EXPECT_FALSE(game.sees("UIManager.OnAquaEnterCustomizeUnlock02"));
    game.tap("UIManager.OnAquaCancelCustomizeUnlock02");
}

TEST(Aquarium, DecoratingOpensOnTheBacksAndShowsEightIconsAPage)
{
    BegunGame game({.edit = [](PlayerData& model) {
        for (const int tank : {1, 2})
            model.m_AquaState.at(tank)->m_Unlock = true;
    }});
    const UIAquaFooter& footer = *ui().m_AquaFooter;
    // Checks one page by its number of icons and by which arrows show. Ten backs make a first page
    // of 8 with just the next arrow and a second of 2 with just the back arrow.
    const auto pageShows = [&](const char* kind, size_t icons, bool back, bool next) {
        EXPECT_EQ(game.findAll(fmt::format("List/{}*", kind)).size(), icons) << kind;
        EXPECT_EQ(footer.m_ArrowButtons.at(0)->isVisible(), back) << kind;
        EXPECT_EQ(footer.m_ArrowButtons.at(1)->isVisible(), next) << kind;
    };
    openDecorating(game);
    EXPECT_TRUE(footer.m_MenuList.at(1)->isVisible());
    pageShows("Back", 8, false, true);
    game.tap("Menu/Next");
    pageShows("Back", 2, true, false);
    game.tap("UIManager.OnAquaChangeFloorTab");
    pageShows("Floor", 8, false, true);
    game.tap("UIManager.OnAquaCloseCustomize");
    // The floor tab was open when decorating was closed, yet it opens again on the first page of
    // backs.
    openDecorating(game);
    pageShows("Back", 8, false, true);

    game.tap("UIManager.OnAquaCloseCustomize");
    game.tap("UIManager.OnAquaMenuChange");
    game.tap(footer.m_AquaButtons.at(2)->node());
    // The current tank's button shows its On picture and cannot be pressed; exactly one of the two
    // pictures may show.
    const auto isCurrent = [&](int tank) {
        const Node& button = footer.m_AquaButtons.at(tank)->node();
        EXPECT_NE(button.child("On").isShown(), button.child("Off").isShown());
        return button.child("On").isShown() && !footer.m_AquaButtons.at(tank)->isInteractable();
    };
    EXPECT_FALSE(isCurrent(0));
    EXPECT_TRUE(footer.m_AquaButtons.at(0)->isInteractable());
    EXPECT_TRUE(isCurrent(2));
}

// Each fish and accessory is broken in a different way or left whole. Two fish are lost to an
// unknown species and a five-value record, while one that is a single value short is mended.
TEST(Aquarium, ADamagedSaveLosesOnlyWhatIsDamaged)
{
    BegunGame game({.fish = shoal(4), .edit = [](PlayerData& model) {
                        PlayerData::PlayerAquaState& first = *model.m_AquaState[0];
                        model.GetItemValue(first.m_GUID[0])->at(GameUtils::FishItemValue::ID) = "Fish777";
                        model.GetItemValue(first.m_GUID[1])->resize(5);
                        model.GetItemValue(first.m_GUID[2])->resize(8);
                        first.m_LastTime = first.m_FoodStartTime = first.m_FoodEndTime = "never";
                        first.m_FoodState = 2;
                        // Just the postbox is whole. The first id is unknown, the third has an
                        // unreadable layer, and the fourth has no position, as there are three
                        // positions for four ids.
                        first.m_AccessoryID = {"AccessoryLost", postbox, gift, gift};
                        first.m_AccessoryLayer = {"700", "701", "?", "703"};
                        first.m_AccessoryPosition = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
                    }});
    openTanks(game);
    game.wait(1);
    EXPECT_EQ(ui().m_AquaFishList->m_MainListItems.size(), 2u);
    EXPECT_EQ(aquarium().view().m_SpawnFishList.size(), 2u);
    // The fish that is too badly damaged to show keeps its record as it was; it is not deleted or
    // padded.
    EXPECT_EQ(playerData().GetItemValue(tank(0).m_GUID[1])->size(), 5u);
    EXPECT_EQ(playerData().GetItemValue(tank(0).m_GUID[2])->back(), "None");
    EXPECT_EQ(tank(0).m_FoodState, 1);
    EXPECT_EQ(tank(0).m_AccessoryID, Strings{postbox});
    EXPECT_EQ(tank(0).m_AccessoryLayer, Strings{"701"});
    EXPECT_EQ(placed(0).localPosition(), Vec2(1, 1));
}

TEST(Aquarium, TheFoodCheckNamesTheTankAndTheHeaderKeepsTheLastCountdown)
{
    BegunGame game({.items = {{"Food01", 1}}, .fish = shoal(1)});
    nameTank(game, "うみ");
    game.tap("UIManager.OnAquaOpenFoodList");
    game.tap("Food01/Use");
    EXPECT_EQ(ui().m_AquaPop->m_FoodChecks.at(UIAquaPop::Confirmation)->get<Label>("Frame/Target").text(), "うみ");
    game.tap("Food01/Frame/Enter");

    UIAquaHeader& header = *ui().m_AquaHeader;
    header.FoodInfoEmpty(); // as when the food ends
    EXPECT_TRUE(header.m_FoodInfoEmpty->isShown());
    EXPECT_FALSE(header.m_FoodInfoList.at(0)->isShown());
    // The timer still writes to its label while the food panel is hidden. Nine seconds read as
    // 00:09, without hours.
    header.UpdateFoodTimer(TimeSpan::fromSeconds(9));
    EXPECT_EQ(header.m_FoodInfoList.at(0)->get<Label>("Timer/Count").text(), "00:09");
}

TEST(Aquarium, TheSourceTanksRowStaysTappableButIsNotChosen)
{
    BegunGame game({.fish = shoal(2), .edit = [](PlayerData& model) {
                        model.SetAquaUnlock(1);
                        model.AddMaxAqua(1);
                    }});
    openTanks(game);
    game.tap("UIManager.OnAquaShowFishList02");
    game.tap("UIManager.OnAquaAllSelect");
    game.tap("UIManager.OnAquaFishMoveCheck");
    game.wait(0.5f);
    ASSERT_TRUE(game.canTap("Content/Aqua_1"));
    game.tap("Content/Aqua_1");
    EXPECT_FALSE(game.findAll("Content/Aqua_1").at(0)->get<UIAquaMoveObject>().m_Select->isShown());
    game.tap("Content/Aqua_2");
    // The target is kept counting from zero, so the row Aqua_2 gives 1.
    EXPECT_EQ(aquarium().m_MoveNum, 1);
}

} // namespace
