// Walking, houses, weather, unlocks and finds, in the real world.
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldIndex.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/JoystickController.h"
#include "game/stage/MapControl.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PlayerControl.h"
#include "game/stage/StageAids.h"
#include "game/stage/UnderpassControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMap.h"
#include "services/ads/AdManager.h"
#include "support/BegunGame.h"
#include "support/verbs/Walk.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using enum CharaControl::MoveState;

namespace {

TEST(Facing, FollowsTheLongerAxis)
{
    const std::pair<Vec2, std::optional<CharaControl::MoveState>> cases[] = {
        {{0, 0}, Up},    {{0.9f, 1}, Up},  {{1, 0.9f}, Right}, {{-1, -0.9f}, Left},
        {{1, -1}, Down}, {{-1, -1}, Down}, {{1, 1}, {}},       {{-1, 1}, {}},
    };
    for (const auto& [movement, facing] : cases)
        EXPECT_EQ(CharaControl::facingOf(movement), facing) << movement.x << " " << movement.y;
}

TEST(Walking, TheStickTrailsTheFingerAndThePigThePlayer)
{
    BegunGame game;
    const Vec2 start = player().feet();
    const JoystickController& stick = *player().m_Move->m_Joystick;
    game.press({-150, -60});
    game.moveTo({-150 + 3 * JoystickController::radius, -60});
    // The ring is dragged two radii after the finger; the knob is set from where the ring stood, a step behind.
    EXPECT_NEAR(stick.m_Base->position().x - stick.m_Stick->position().x, JoystickController::radius, 1);
    game.wait(1);
    EXPECT_EQ(stick.m_Value, Vec2(1, 0));
    EXPECT_NEAR(player().feet().x - start.x, 3, 0.15f);
    game.moveTo({-150 + 1.5f * JoystickController::radius, -60}); // the ring came two radii along
    game.step(2);
    EXPECT_NEAR(stick.m_Value.x, -0.5f, 0.011f);
    game.wait(0.3f);
    game.release();
    const Vec2 rest = player().feet();

    game.wait(2);
    EXPECT_LT(glm::distance(player().feet(), rest), 0.06f);
    EXPECT_EQ(player().m_Chara->m_Direction, Left);
    EXPECT_TRUE(player().m_Chara->m_WalkLeft.at(0)->isVisible());
    EXPECT_TRUE(player().m_Pig->m_PauseMove);
    EXPECT_GT(player().m_Pig->node().position().x, player().feet().x + 0.5f);
}

TEST(Walking, AFingerOnTheUIOrAfterAStopMovesNobody)
{
    BegunGame game;
    const Vec2 start = player().feet();
    game.drag({-220, -420}, {0, 0}, 0.5f); // from the footer
    gameManager().ScreenTouchStop();
    game.drag({0, -60}, {100, -60}, 0.5f);
    EXPECT_EQ(player().feet(), start);
    gameManager().ScreenTouchStart();
    game.drag({0, -60}, {100, -60}, 0.5f);
    EXPECT_GT(player().feet().x, start.x);
}

TEST(Walking, SlidesAlongTheShoreWithoutCatchingOrBoarding)
{
    BegunGame game;
    putPlayerAt(game, {-2, 0.6f});
    steer(game, {0, -1}, 0.5f);
    game.press({0, -60});
    game.moveTo({55, -115}); // as much into the water as along it
    game.step(2);
    for (int step = 0; step < 90; ++step) {
        const Vec2 before = player().feet();
        game.step();
        ASSERT_GT(glm::distance(player().feet(), before), 0.015f) << "caught at step " << step;
        ASSERT_FALSE(player().m_Chara->m_IsBoat);
    }
}

TEST(Walking, TheOtherControlModesWalkToATapAndDriftUntilTheNext)
{
    BegunGame game;
    const Vec2 start = player().feet(), ahead{78, 117}; // a unit to the right of the figure
    playerData().SetControl(PlayerData::ControlMode::Touch);
    game.tapAt(ahead);
    game.wait(2);
    EXPECT_NEAR(player().feet().x - start.x, 1, 0.05f);
    const Vec2 nearby = player().feet() + Vec2(5e-4f, 0); // a hair's breadth away is walked to all the same
    player().m_Move->ScreenTouchDown(player(), nearby);
    game.step(3);
    EXPECT_LT(glm::distance(player().feet(), nearby), 1e-5f);

    playerData().SetControl(PlayerData::ControlMode::Auto);
    game.tapAt({-ahead.x, ahead.y});
    game.wait(1);
    game.tapAt({0, 0});
    game.wait(1);
    EXPECT_NEAR(player().feet().x, start.x, 0.25f);
}

TEST(Houses, AreEnteredAndLeftByTheDoorOrByFastTravel)
{
    BegunGame game({}, {.pictures = "town"});
    const Vec2 doorstep = gameMain().GetHouseObject("MyHouse")->child("Inside").position();
    enterHouse(game, "MyHouse");
    EXPECT_TRUE(hasControl());
    EXPECT_GT(glm::distance(player().feet(), doorstep), 50);
    EXPECT_FALSE(player().m_Chara->m_IsBoat);
    game.shot("indoors");
    leaveHouse(game);
    EXPECT_LT(glm::distance(player().feet(), doorstep), 1);
    EXPECT_FALSE(player().m_Chara->m_IsBoat);

    enterHouse(game, "MyHouse");
    gameMain().start(gameMain().FastTravel("Area03"));
    game.step();
    waitForControl(game, 60);
    EXPECT_EQ(playerData().GetLastAreaID(), "Area03");
    EXPECT_FALSE(gameMain().m_IsInside);
    EXPECT_FALSE(saveData().m_LastPositionLimit);
    EXPECT_FALSE(gameMain().GetInside("MyHouse")->isShown());
    EXPECT_FALSE(player().m_Chara->m_IsBoat);
}

// A room lies whole in what the header and the footer leave of the screen, about its middle; one longer than that
// shows its doorway on entering and reaches past the header. So at any window size.
TEST(Houses, ShowTheirRoomBetweenTheHeaderAndTheFooter)
{
    BegunGame game({}, {.pictures = "rooms"});
    const auto worldY = [](const Node& widget, bool upper) {
        const Image* image = widget.tryGet<Image>();
        const Rect stage = widget.world().bounds(image ? image->localBounds() : widget.rect());
        const Vec2 pixel = Screen::get().fromStage(upper ? stage.max : stage.min);
        return gameManager().m_CharaCamera->screenToWorld(pixel).y;
    };
    for (const char* house : {"BreederHouse", "SeaHouse"}) {
        gameMain().start(gameMain().ChangeInside(house, false));
        game.step();
        waitForControl(game);
        for (const auto& [width, height] : {std::pair(640, 1120), {450, 1000}, {1280, 720}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", house, width, height));
            game.resize(width, height);
            game.step(2);
            const Rect room = gameMain().GetInside(house)->get<Sprite>("TileMap/Room").worldBounds();
            const float top = worldY(game.waitFor("Menu/Money"), false),
                        bottom = worldY(game.waitFor("Bar/Deck"), true);
            EXPECT_GT(gameMain().GetInside(house)->child("Outside").position().y, bottom)
                << "the doorway is under the footer";
            if (room.size().y < top - bottom) {
                EXPECT_LT(room.max.y, top) << "the back wall is under the header";
                EXPECT_LT(std::abs(room.min.y - bottom - (top - room.max.y)), 2) << "the room is off the middle";
            } else {
                EXPECT_GT(room.max.y, top) << "a dark band lies between the room and the header";
            }
            const Rect view = gameManager().m_CharaCamera->visibleRect();
            EXPECT_LT(std::abs(room.min.x - view.min.x - (view.max.x - room.max.x)), 0.1f);
            game.shot(fmt::format("{}-{}x{}", house, width, height));
        }
        game.resize(640, 1120);
        gameMain().start(gameMain().ChangeOutside(house, false));
        game.wait(3);
    }
}

TEST(Weather, EndsAsThatOfTheLastAreaHoweverFastTheyChange)
{
    struct Case {
        Strings areas;
        std::string weather;
    };
    const Case cases[] = {
        {{"Area15"}, "Rain"},
        {{"Area01", "Area15"}, "Rain"}, // back before the rain has stopped
        {{"Area24", "Area01"}, "None"}, // away before the snow has begun
        {{"Area27", "Area28"}, "Smoke"},
        {{"Area01", "Area24"}, "Snow"},
        {{"Area15", "Area28", "Inside"}, "None"},
    };
    BegunGame game;
    for (const auto& [areas, weather] : cases) {
        SCOPED_TRACE(text::join(areas, " "));
        for (const std::string& area : areas) {
            gameMain().start(gameMain().ChangeAreaEffect(area));
            game.wait(0.2f);
        }
        game.wait(1.5f);
        const Sprite& tint = player().m_EffectSmoke->get<Sprite>("Base");
        EXPECT_EQ(gameMain().m_AreaEffect, weather);
        EXPECT_EQ(player().m_EffectRain->child("Particle").isShown(), weather == "Rain");
        EXPECT_EQ(player().m_EffectSnow->child("Particle").isShown(), weather == "Snow");
        EXPECT_EQ(tint.node().isShown() && tint.alpha() > 0.2f, weather != "None");
    }
}

TEST(Weather, NoRainLoopOutlivesTheRain)
{
    BegunGame game;
    for (const char* area : {"Area15", "Area15", "Area01"}) {
        gameMain().start(gameMain().ChangeAreaEffect(area));
        game.wait(1);
        EXPECT_EQ(Audio::get().isPlaying("rain"), area == std::string_view("Area15"));
    }
    game.wait(6);
    EXPECT_FALSE(Audio::get().isPlaying("rain"));
}

TEST(Unlocks, ABridgeIsPaidOnceAndAStrayFlagIsSkipped)
{
    PreparedSave save{.moreFlags = {"UnlockNowhere", "UnlockArea002"}, .coins = 50000};
    BegunGame game(save, {.pictures = "town"});
    EXPECT_FALSE(gameMain().GetUnlockObject("UnlockArea002").at(0)->isShown());

    const Vec2 middle = gameMain().GetUnlockObject("UnlockBridge02").at(0)->position();
    EXPECT_TRUE(physics::isBlocked(middle, 0.2f));
    buyUnlock(game, "UnlockBridge02");
    const int coins = playerData().GetMoney();
    EXPECT_LT(coins, save.coins);
    game.kill(); // buying has saved
    game.comeBack();
    for (const Ref<Node>& entrance : gameMain().GetUnlockObject("UnlockBridge02"))
        EXPECT_FALSE(entrance->isShown());
    walkTo(game, middle);
    game.shot("bridge");
    EXPECT_EQ(playerData().GetMoney(), coins);
}

// Each takes the price of the row that follows its place in the list, which the table's names follow, but for the
// thirteenth, which keeps its own. Those that were not there when the list was read are out of it.
TEST(Unlocks, TakeTheirPricesByTheirPlaceInTheList)
{
    BegunGame game;
    const GameMain::Nodes& list = gameMain().m_UnLockList;
    const auto priceAt = [&](size_t place) { return list.at(place)->get<EventObject>().m_Value.at(1); };
    const Strings rows = text::split(Assets::get().read("tables/areaUnlockData.tsv"), '\n');
    for (size_t place = 0; place < 34; ++place) {
        const Strings row = text::split(rows.at(place + 1), '\t');
        EXPECT_EQ(row.at(0), place == 12 ? "-" : list.at(place)->name()) << place;
        EXPECT_EQ(priceAt(place), place == 12 ? "22000" : row.at(1)) << place;
    }

    ASSERT_EQ(list.at(2)->name(), "UnlockArea003"); // bought, and so gone by now
    const Ref<Node> next = list.at(3);
    gameMain().InitStage();
    EXPECT_EQ(list.at(2), next);
    EXPECT_EQ(priceAt(2), "100");
}

// Buying a way in closes only that entrance; every entrance of a bridge goes with it.
TEST(Unlocks, AnAreaLosesTheEntranceBoughtAndABridgeAllOfItsOwn)
{
    BegunGame game;
    GameMain& stage = gameMain();
    for (const char* name : {"UnlockArea002", "UnlockBridge02"}) {
        Node& bought = *stage.GetUnlockObject(name).at(0);
        Node& other = bought.clone(bought.parent());
        stage.m_UnLockList.emplace_back(other);
        stage.m_UnlockTarget = bought;
        stage.UnlockArea(false, false);
        EXPECT_FALSE(bought.isShown());
        EXPECT_EQ(other.isShown(), text::contains(name, "Area")) << name;
    }
    for (const Ref<Node>& barrier : stage.m_UnLockTileList) {
        if (barrier->name() == "UnlockArea002")
            EXPECT_FALSE(barrier->isShown());
    }
}

TEST(Unlocks, AnOfferThatClosesByItselfGivesTheStickBack)
{
    BegunGame game;
    Node& gate = *gameMain().GetUnlockObject("UnlockArea004").at(0);
    gameMain().EnterEvent(gate);
    gameMain().ExitEvent(*gameMain().GetUnlockObject("UnlockArea002").at(0));
    EXPECT_TRUE(game.sees("UIManager.OnUnlockPopCancel")) << "another gate has no say in it";
    gameMain().ExitEvent(gate);
    EXPECT_FALSE(game.sees("UIManager.OnUnlockPopCancel"));
    EXPECT_TRUE(hasControl());
}

TEST(Offers, DoNotTakeOverTheTargetOfTheFootersButton)
{
    BegunGame game;
    Node& talker = gameMain().GetAllCharaObject("Mob").at(0)->child("Chara/Event");
    Node& spot = gameMain().GetEventObject("Kakushi01")->findFirst<EventObject>()->node();
    gameMain().TriggerObject(talker, "Enter");
    gameMain().EnterEvent(spot);
    gameMain().EnterEvent(*gameMain().GetBoxObject("Box02"));
    EXPECT_EQ(gameMain().m_TextTarget, &talker);
    EXPECT_EQ(gameMain().m_CheckTarget, &spot);
}

TEST(Finds, HiddenDiamondsPayOnlyOnce)
{
    BegunGame game;
    examine(game, gameMain().GetEventObject("Kakushi01")->findFirst<EventObject>()->node());
    EXPECT_EQ(playerData().CheckItemState("Dia"), 10);
    EXPECT_TRUE(hasFlag("GetKakushi01"));
    gameMain().TargetChecking("Kakushi01");
    EXPECT_EQ(playerData().CheckItemState("Dia"), 10);
    gameMain().TargetChecking("Kakushi07");
    EXPECT_EQ(playerData().CheckItemState("Dia"), 30);
}

TEST(Markers, AnIconYieldsOnlyToAMoreUrgentOne)
{
    using Icon = EventObject::IconModeType;
    struct Case {
        Icon first, second;
        bool check;
        Icon shown;
    };
    const Case cases[] = {
        {Icon::Event, Icon::Quest, false, Icon::Event},      {Icon::Quest, Icon::Event, false, Icon::Event},
        {Icon::Quest, Icon::Comment, false, Icon::Quest},    {Icon::Comment, Icon::Common, false, Icon::Comment},
        {Icon::Common, Icon::Comment, false, Icon::Comment}, {Icon::Quest, Icon::None, true, Icon::Quest},
        {Icon::Quest, Icon::None, false, Icon::None},
    };
    BegunGame game;
    EventObject& marker = *player().m_Pig->m_Self->m_Event;
    for (const auto& [first, second, check, shown] : cases) {
        marker.ChangeIcon(Icon::None);
        marker.ChangeIcon(first);
        marker.ChangeIcon(second, check);
        EXPECT_EQ(marker.m_EventIcon->isShown(), shown == Icon::Event);
        EXPECT_EQ(marker.m_QuestIcon->isShown(), shown == Icon::Quest);
        EXPECT_EQ(marker.m_Comment->isShown(), shown == Icon::Comment);
        EXPECT_FALSE(marker.m_CommonIcon->isShown());
    }
}

TEST(PassersBy, KeepComingButNeverMoreThanThreeAtOnce)
{
    BegunGame game;
    Node& underpass = gameMain().m_HouseObject->child("Underpass");
    underpass.show();
    underpass.get<UnderpassControl>().StartCreate();
    const auto walking = [&] { return std::ranges::count_if(underpass.children(), &Node::isShown); };
    game.afterStep = [&] { ASSERT_LE(walking(), 3); };
    for (const int count : {3, 1, 2})
        game.waitUntil([&] { return walking() == count; }, "visitors to come and go");
}

// Boarding by the stage's routine: the figure hops into the boat, which waits where it lay and then sails with it.
TEST(Boat, IsBoardedWithAHopIntoTheBoatThatWaits)
{
    BegunGame game;
    CharaControl& figure = *player().m_Chara;
    figure.WalkDirection(Right);
    Node& boat = figure.m_BoatRideAnime->node();
    const Vec2 from = player().node().position(), lying = boat.position();
    const RoutineHandle boarding = gameMain().start(gameMain().SetBoatRide());
    game.wait(0.3f);
    EXPECT_TRUE(figure.m_IsRiding && player().m_Move->m_IsPause);
    EXPECT_LT(glm::distance(boat.position(), lying - Vec2(0, 0.2f)), 1e-4f);
    EXPECT_GT(player().node().position().x, from.x + 0.3f);

    game.waitUntil([&] { return !boarding.isRunning(); }, "the boarding", 2);
    EXPECT_NEAR(player().node().position().x, from.x + 1.1f, 1e-3f);
    EXPECT_NEAR(player().node().position().y, from.y - 0.2f, 1e-3f);
    EXPECT_TRUE(figure.m_IsBoat);
    EXPECT_FALSE(figure.m_IsRiding);
    EXPECT_TRUE(figure.m_Boat.at(3)->isVisible());
    EXPECT_EQ(boat.parent(), &figure.node());
    EXPECT_EQ(boat.localPosition(), Vec2(0));
}

// Four areas bar casting into their neighbours' water, each by the limit of its map at a fixed place in the list.
TEST(Areas, OnlyTheFourThatBarCastingSwitchTheirLimits)
{
    BegunGame game({.moreFlags = {"CheckShioEvent02"}});
    GameMain& stage = gameMain();
    const auto limitAt = [&](size_t place) -> Node& {
        return stage.m_Outside.at(place)->node().child("TileMap/Base/FishingLimit");
    };
    for (const auto& [area, place] : GameMain::fishingLimits) {
        EXPECT_EQ(stage.m_Outside.at(place)->m_AreaID, area);
        EXPECT_TRUE(limitAt(place).tryGet<Collider>()) << area;
    }
    limitAt(0).show(); // another map's, which the stage leaves alone
    for (const auto& [area, place] : GameMain::fishingLimits) {
        stage.ChangeArea(std::string(area), stage.GetArea(area), false, false, false);
        for (const auto& [other, at] : GameMain::fishingLimits)
            EXPECT_EQ(limitAt(at).isShown(), other == area) << area << " " << other;
    }
    stage.ChangeArea("Area01", stage.GetArea("Area01"), false, false, false);
    for (const auto& [area, place] : GameMain::fishingLimits)
        EXPECT_FALSE(limitAt(place).isShown());
    EXPECT_TRUE(limitAt(0).isShown());
}

// A tapped thing ignores taps for a while; so does anything of the same name.
TEST(SmallAids, ATappedThingIgnoresTapsForAWhile)
{
    BegunGame game;
    Node& thing = *gameMain().GetEventObject("Kakushi01");
    BoxCollider& collider = thing.add<BoxCollider>();
    coliderWait& debounce = thing.add<coliderWait>();
    debounce.f = 1;
    putPlayerAt(game, thing.position() - PlayerControl::figureOffset);
    game.step();
    const Vec2 onScreen = Screen::get().toStage(Camera::main()->worldToScreen(thing.position()));
    game.tapAt(onScreen);
    game.step();
    EXPECT_FALSE(collider.isEnabled());
    game.wait(0.5f);
    game.tapAt(onScreen);
    game.wait(0.6f);
    EXPECT_TRUE(collider.isEnabled());
}

// The cast point counts what lies around it: only one thing, of that kind, will do.
TEST(Player, TellsWhetherTheCastPointHoldsOnlyOneThingOfAKind)
{
    BegunGame game;
    putPlayerAt(game, {400, 400}); // out beyond the world, where nothing else is
    game.step();
    const Vec2 point = player().m_CastPoint->position();
    const auto place = [&] {
        Node& thing = Node::create("Probe", player().node().parent());
        thing.setTag("PROBE");
        thing.setPosition(point);
        thing.add<CircleCollider>().setRadius(0.2f);
    };
    EXPECT_FALSE(player().CheckCastPointOnlyTag("PROBE", 0.1f));
    place();
    EXPECT_TRUE(player().CheckCastPointOnlyTag("PROBE", 0.1f));
    EXPECT_FALSE(player().CheckCastPointOnlyTag("BASE", 0.1f));
    place();
    EXPECT_FALSE(player().CheckCastPointOnlyTag("PROBE", 0.1f));
    EXPECT_TRUE(player().CheckCastPointTag("PROBE", 0.1f));
}

TEST(Fishing, TheRodAndItsLineRiseAboveTheHatFacingUp)
{
    BegunGame game;
    CharaControl& figure = *player().m_Chara;
    figure.m_Direction = Up;
    figure.FishingAnimationStart();
    game.wait(1);
    constexpr float withHat = 1.35f; // the tallest that a figure stands, docs/people.md
    const float top = player().feet().y + withHat;
    for (const char* bend : {"Straight", "Bent", "FullyBent"})
        EXPECT_GT(figure.m_FishingAnime->child(fmt::format("Root/vosk_04/{}/Tip", bend)).position().y, top + 0.05f)
            << bend;
}

TEST(Gestures, LeaveTheFigureWhereAndAsItWas)
{
    BegunGame game;
    CharaControl& figure = *player().m_Chara;
    const Vec2 start = player().feet();
    const auto play = [&](Routine gesture) {
        const RoutineHandle running = figure.start(std::move(gesture));
        game.waitUntil([&] { return !running.isRunning(); }, "the gesture to end", 3);
        EXPECT_LT(glm::distance(player().feet(), start), 1e-3f);
        EXPECT_TRUE(figure.m_WalkDown.at(0)->isVisible());
    };
    play(figure.CharaJump(0.25f, 2, 0.15f));
    play(figure.CharaShake(0.2f, 2, 0.1f));
    play(figure.CharaRoll(2, 0.05f));
    play(figure.CharaRoll03(1, 0.05f));
    play(figure.CharaAction(0.5f));
    play(figure.CharaKune(3, 0.5f));
    EXPECT_NEAR(figure.node().localRotation(), 0, 1e-3f);
}

} // namespace

// The pig rests behind the player, never in its drawing: behind a figure that faces down it stands clear of the hat.
TEST(Walking, ThePigRestsClearOfThePlayerWhicheverWayItFaces)
{
    BegunGame game;
    FollowerControl& pig = *player().m_Pig;
    const auto drawnPig = [&pig] {
        std::optional<Rect> area;
        for (const Ref<Sprite>& frame : pig.m_Self->m_BodySkin) {
            if (frame->node().isVisible()) {
                const Rect bounds = frame->node().world().bounds(frame->localBounds());
                area = area ? Rect{glm::min(area->min, bounds.min), glm::max(area->max, bounds.max)} : bounds;
            }
        }
        return area.value();
    };
    constexpr Vec2 figure{0.8f, 1.35f}; // the widest and tallest that a figure stands, with its hat (docs/people.md)
    for (const auto facing : {Left, Up, Right, Down}) {
        face(game, facing);
        game.wait(2);
        const Vec2 feet = player().feet();
        const Rect standing{feet - Vec2(figure.x / 2, 0), feet + Vec2(figure.x / 2, figure.y)};
        EXPECT_TRUE(pig.m_PauseMove);
        EXPECT_FALSE(drawnPig().overlaps(standing))
            << static_cast<int>(facing) << ": the pig at " << pig.node().position().x << " " << pig.node().position().y
            << ", the player at " << feet.x << " " << feet.y;
    }
}

// The player stands beside someone, their pictures touching or a little apart, on each side in turn: facing them the
// round button offers that one, and turned about it does not.
TEST(Talking, ReachesWhoeverThePlayerFacesOnEverySideAndNobodyBehind)
{
    BegunGame game;
    const auto talkingTo = [](const Node& marker) {
        return ui().m_Footer->m_TalkingButton->isShown() && gameMain().m_TextTarget == &marker;
    };
    Node& grandma = eventControl().GetCharaEvent("Mob118").node();
    Node& pig = eventControl().GetCharaEvent("Pig001-21").node();
    Node& tall = eventControl().GetCharaEvent("Mob039").node(); // in a hat, whose solid reaches further behind
    const Vec2 spot = grandma.position();
    pig.parent()->parent()->setPosition(spot);
    tall.parent()->parent()->setPosition(spot);
    constexpr Vec2 figure{0.8f, 1.35f}; // the widest and tallest that a figure stands, with its hat (docs/people.md)
    struct Side {
        CharaControl::MoveState facing, away; // towards the other, and turned about
        Vec2 apart;                           // from the other's feet to the player's, with the pictures touching
        const char* name;
    };
    const Side sides[] = {{Up, Down, {0, -figure.y}, "from below"},
                          {Down, Up, {0, figure.y}, "from above"},
                          {Right, Left, {-figure.x, 0}, "from the left"},
                          {Left, Right, {figure.x, 0}, "from the right"}};
    for (Node* other : {&grandma, &pig, &tall}) {
        for (Node* each : {&grandma, &pig, &tall})
            each->parent()->parent()->setShown(each == other);
        for (const Side& side : sides) {
            for (const float gap : {-1.0f, 0.0f, 0.15f}) { // walked up until stopped, pictures touching, a step off
                putPlayerAt(game, spot + side.apart + glm::normalize(side.apart) * std::max(gap, 0.0f));
                if (gap < 0)
                    steer(game, -glm::normalize(side.apart), 1);
                face(game, side.facing);
                game.step(3);
                const std::string where = fmt::format("{} {} {}", other->parent()->parent()->name(), side.name,
                                                      gap < 0        ? "walked up"
                                                          : gap == 0 ? "touching"
                                                                     : "close");
                EXPECT_TRUE(talkingTo(*other)) << where;
                const bool upright = side.facing == Up || side.facing == Down;
                for (const CharaControl::MoveState turned : {side.away, upright ? Left : Up, upright ? Right : Down}) {
                    face(game, turned);
                    game.step(3);
                    EXPECT_FALSE(talkingTo(*other)) << where << ", turned " << int(turned);
                    face(game, side.facing);
                    game.step(3);
                }
            }
        }
    }
}

// A drag further than the stick's ring on both axes walks on a slant: down and to the right faces right, down and to
// the left faces down, up and to the left faces up. Walked that way into someone until touching at a corner of what
// stops the player, the one she bumped into lies ahead of her, a little aside, and the round button offers them.
TEST(Talking, ReachesWhoeverThePlayerWalksIntoOnASlant)
{
    BegunGame game;
    Node& grandma = eventControl().GetCharaEvent("Mob118").node();
    Node& pig = eventControl().GetCharaEvent("Pig001-21").node();
    Node& tall = eventControl().GetCharaEvent("Mob039").node(); // in a hat, whose solid reaches further behind
    const Vec2 spot = grandma.position();
    pig.parent()->parent()->setPosition(spot);
    const struct {
        Vec2 corner;                    // of what stops the player, as -1 or 1 on each axis
        CharaControl::MoveState facing; // as the slant from there towards the other gives it
    } slants[] = {{{-1, 1}, Right}, {{1, 1}, Down}, {{1, -1}, Up}};
    for (Node* other : {&grandma, &pig, &tall}) {
        for (Node* each : {&grandma, &pig, &tall})
            each->parent()->parent()->setShown(each == other);
        game.step(2);
        const Rect solid = other->parent()->get<BoxCollider>("Walk").bounds();
        const float circle = player().node().get<CircleCollider>("Collision").radius();
        for (const auto& slant : slants) {
            const Vec2 edge{slant.corner.x > 0 ? solid.max.x : solid.min.x,
                            slant.corner.y > 0 ? solid.max.y : solid.min.y};
            putPlayerAt(game, edge + slant.corner * circle * 0.75f);
            face(game, slant.facing);
            game.step(3);
            EXPECT_TRUE(ui().m_Footer->m_TalkingButton->isShown() && gameMain().m_TextTarget == other)
                << other->parent()->parent()->name() << " from the corner " << slant.corner.x << "," << slant.corner.y;
        }
    }
}

// Two stand before the player; when one goes, the button goes to the other rather than back to fishing.
TEST(Talking, WhenOneOfTwoGoesTheButtonTurnsToTheOther)
{
    BegunGame game;
    Node& grandma = eventControl().GetCharaEvent("Mob118").node();
    Node& pig = *eventControl().GetCharaEvent("Pig001-21").node().parent()->parent();
    const Vec2 spot = grandma.position();
    putPlayerAt(game, spot + Vec2(0.45f, -1));
    face(game, Up);
    pig.setPosition(spot + Vec2(0.9f, 0));
    pig.show();
    game.step(3);
    ASSERT_EQ(gameMain().m_TextTarget, &pig.child("Chara/Event"));
    pig.hide();
    game.step(3);
    EXPECT_TRUE(ui().m_Footer->m_TalkingButton->isShown());
    EXPECT_EQ(gameMain().m_TextTarget, &grandma);
}

// The top of the body's picture that is drawn, in the world.
float drawnTop(const CharaControl& figure)
{
    float top = figure.node().world().origin.y;
    for (const Ref<Sprite>& frame : figure.m_BodySkin) {
        if (frame->node().isVisible())
            top = std::max(top, frame->node().world().point(frame->sprite().drawn().max / SpriteRef::pixelsPerUnit).y);
    }
    return top;
}

// Walking up onto the pig of a scene from below, straight or a little aside, the player in front of it covers no more
// than its feet, rather than standing with the whole pig hidden inside her picture; and the round button offers it.
TEST(Talking, InFrontOfThePigThePlayerLeavesItsFaceShowing)
{
    BegunGame game;
    Node& marker = eventControl().GetCharaEvent("Pig001-21").node();
    Node& pig = *marker.parent()->parent();
    const Vec2 spot = eventControl().GetCharaEvent("Mob118").node().position();
    eventControl().GetCharaEvent("Mob118").node().parent()->parent()->hide();
    pig.setPosition(spot);
    pig.show();
    constexpr float feet = 0.2f; // of the pig's 0.5
    for (const float aside : {0.0f, 0.25f}) {
        putPlayerAt(game, spot + Vec2(aside, -2));
        steer(game, {0, 1}, 1.5f);
        const float top = drawnTop(*player().m_Chara);
        EXPECT_LE(top - spot.y, feet) << aside << " aside: her picture reaches " << top - spot.y << " up the pig";
        EXPECT_TRUE(ui().m_Footer->m_TalkingButton->isShown() && gameMain().m_TextTarget == &marker) << aside;
    }
}

// Walking down onto the pig of a scene, the player stops above its mark, not behind it with the mark over the face.
TEST(Talking, NobodyComesToStandBehindThePig)
{
    BegunGame game;
    Node& pig = *eventControl().GetCharaEvent("Pig001-21").node().parent()->parent();
    const Vec2 spot = eventControl().GetCharaEvent("Mob118").node().position();
    eventControl().GetCharaEvent("Mob118").node().parent()->parent()->hide();
    pig.setPosition(spot);
    pig.show();
    putPlayerAt(game, spot + Vec2(0, 2));
    steer(game, {0, -1}, 1.5f);
    EXPECT_GT(player().feet().y - spot.y, pig.get<CharaControl>("Chara").m_Event->m_Canvas->localPosition().y);
}

// The postman strolls straight at the player from behind, and stops short of the player's picture; nor, when the player
// has walked up against him to talk, does he stroll on into her afterwards.
TEST(Talking, AWandererStopsShortOfThePlayer)
{
    struct Start {
        Vec2 offset; // of the player's feet from his
        const char* what;
    };
    for (const Start start : {Start{{1.2f, 0.1f}, "from behind"}, Start{{0.5f, 0.05f}, "from right beside"}}) {
        BegunGame game;
        Node& postman = *gameMain().GetAllCharaObject("Mob003").at(0);
        CharaControl& walker = postman.get<CharaControl>("Chara");
        putPlayerAt(game, postman.position() + start.offset);
        face(game, Right);
        postman.setPosition(player().feet() - start.offset);
        const Vec2 before = glm::abs(postman.position() - player().feet());
        for (int left = Time::stepsIn(4); left > 0; --left) {
            walker.m_MovePosition = player().feet();
            game.step(1);
        }
        const Vec2 gap = glm::abs(postman.position() - player().feet());
        EXPECT_TRUE(gap.x >= std::min(before.x, 0.55f) || gap.y >= std::min(before.y, 0.45f))
            << start.what << ": " << gap.x << " " << gap.y;
        EXPECT_FALSE(ui().m_Footer->m_TalkingButton->isShown() && gameMain().m_TextTarget == &walker.m_Event->node())
            << start.what << ": he is behind the player";
    }
}

namespace {

// The eight ways to walk straight at someone: up, then on round clockwise.
std::vector<Vec2> eightWays()
{
    std::vector<Vec2> ways;
    for (int way = 0; way < 8; ++way)
        ways.push_back({std::sin(toRadians(45.0f * way)), std::cos(toRadians(45.0f * way))});
    return ways;
}

} // namespace

// Walking straight at a townsperson or the pig of a scene from any of eight ways, the player stops with its feet far
// enough from theirs, across or along, that it stands in neither's picture: beside, the pictures at most touch (the
// player's straw hat is wider than anyone's body); in front or behind, the one in front covers no more than the legs
// of the one behind.
TEST(Talking, NobodyWalksIntoAnotherFromAnyWay)
{
    BegunGame game;
    Node& grandma = *eventControl().GetCharaEvent("Mob118").node().parent()->parent();
    Node& pig = *eventControl().GetCharaEvent("Pig001-21").node().parent()->parent();
    const Vec2 spot = grandma.position();
    pig.setPosition(spot);
    struct Other {
        Node* root;
        Vec2 apart; // the least gap between the feet, across or along
    };
    for (const Other& other : {Other{&grandma, {0.63f, 0.8f}}, Other{&pig, {0.5f, 0.4f}}}) {
        grandma.setShown(other.root == &grandma);
        pig.setShown(other.root == &pig);
        for (const Vec2 way : eightWays()) {
            putPlayerAt(game, spot - way * 1.6f);
            steer(game, way, 1.5f);
            const Vec2 gap = glm::abs(player().feet() - spot);
            EXPECT_TRUE(gap.x >= other.apart.x || gap.y >= other.apart.y)
                << other.root->name() << ", walking " << way.x << " " << way.y << ": the feet " << gap.x << " across, "
                << gap.y << " along";
        }
    }
}

// Right behind someone taller than the player (a beret, a big hat), she stops where their picture covers her no higher
// than her hips, so that she reads as standing behind them rather than as a head on their shoulders; and from there,
// straight behind or a little aside, the round button offers them.
TEST(Talking, BehindATallFigureThePlayerShowsFromTheHipsUp)
{
    BegunGame game;
    constexpr float hips = 0.25f;                                       // above the player's feet
    for (const char* name : {"Mob118", "Mob012", "Mob039", "Mob085"}) { // 0.94, 1.14, 1.25 and 1.26 tall
        Node& marker = eventControl().GetCharaEvent(name).node();
        const Node& person = *marker.parent()->parent();
        const Vec2 feet = person.position();
        const float top = drawnTop(person.get<CharaControl>("Chara")) - feet.y;
        for (const float aside : {0.0f, 0.3f}) {
            putPlayerAt(game, feet + Vec2(aside, 2));
            steer(game, {0, -1}, 1.5f);
            const float behind = player().feet().y - feet.y;
            EXPECT_GE(behind, top - hips) << name << " " << top << " tall, " << aside << " aside";
            EXPECT_LT(behind, 1.6f) << name << ": the player stopped short of them";
            face(game, Down);
            game.step(3);
            EXPECT_TRUE(ui().m_Footer->m_TalkingButton->isShown() && gameMain().m_TextTarget == &marker)
                << name << ", " << aside << " aside";
        }
    }
}

// Walking down onto the money tree from above, straight or at a slant, the player never stands under its crown with
// its face behind the leaves.
TEST(Walking, NobodyHidesBehindTheMoneyTree)
{
    BegunGame game;
    const Node& tree = *game.findAll("MoneyTree_02").at(0);
    const float top = tree.world().bounds(tree.get<Sprite>().localBounds()).max.y;
    constexpr float crown = 0.84f; // half its width where a face would be behind it
    constexpr float face = 0.68f;  // above the feet (docs/people.md)
    for (const Vec2 way : {Vec2(0, -1), glm::normalize(Vec2(1, -1)), glm::normalize(Vec2(-1, -1))}) {
        putPlayerAt(game, tree.position() - way * 2.6f);
        std::optional<Vec2> hidden; // where the face was lowest under the crown
        for (int stride = 0; stride < 20; ++stride) {
            steer(game, way, 0.1f);
            const Vec2 apart = player().feet() - tree.position();
            if (apart.y > 0 && std::abs(apart.x) < crown && apart.y + face < top - tree.position().y
                && (!hidden || apart.y < hidden->y))
                hidden = apart;
        }
        EXPECT_FALSE(hidden) << "walking " << way.x << " " << way.y << ", the feet at " << hidden->x << " " << hidden->y
                             << " from the tree";
    }
}

// Of two whose feet are close, whoever stands lower on the screen is drawn over the other: the player against a
// townsperson, the pig and the money tree, a tenth of a unit above and below.
TEST(Walking, WhoeverStandsLowerIsDrawnOver)
{
    BegunGame game;
    const auto drawnAfter = [](const Node& front, const Node& back) { // all of the one after all of the other
        std::optional<int> firstOfFront, lastOfBack;
        int at = 0;
        for (const WorldIndex::Item& item : WorldIndex::get().backToFront(Camera::main()->visibleRect())) {
            if (item.drawable->node().isInside(front) && !firstOfFront)
                firstOfFront = at;
            if (item.drawable->node().isInside(back))
                lastOfBack = at;
            ++at;
        }
        return firstOfFront && lastOfBack && *firstOfFront > *lastOfBack;
    };
    Node& grandma = eventControl().GetCharaEvent("Mob118").node().parent()->parent()->child("Chara/Walk");
    Node& tree = *game.findAll("MoneyTree_02").at(0);
    FollowerControl& pig = *player().m_Pig;
    Node& piglet = pig.m_Self->m_WalkAnime->node();
    Node& you = player().m_Chara->m_WalkAnime->node();
    for (Node* other : {&grandma, &piglet, &tree}) {
        const Vec2 spot = other == &tree ? tree.position() : grandma.position();
        for (const float above : {0.1f, -0.1f}) {
            putPlayerAt(game, spot + Vec2(0, above));
            pig.m_PauseMove = true;
            pig.node().setPosition(other == &piglet ? spot : spot + Vec2(3, 0));
            game.step(2);
            const bool inFront = above < 0 ? drawnAfter(you, *other) : drawnAfter(*other, you);
            EXPECT_TRUE(inFront) << other->path() << (above < 0 ? ": the player below" : ": the player above");
        }
    }
    // Nor is a boat on the work bench or the lid of the casket drawn over the player standing in front of them.
    const auto group = [](std::string_view name) -> Node& {
        for (SortGroup* group : Engine::get().sceneRoot().findAll<SortGroup>(Node::Search::All)) {
            if (group->node().name() == name)
                return group->node();
        }
        throw std::runtime_error(fmt::format("no {}", name));
    };
    Node& boat = group("WorkBenchi").child("Boat02");
    boat.show();
    Node& casket = group("MainStoryRyu001-2");
    casket.show();
    for (Node* thing : {&boat, &casket.child("Lid")}) {
        putPlayerAt(game, thing->parent()->position() - Vec2(0, 0.3f));
        game.step(2);
        EXPECT_TRUE(drawnAfter(you, *thing)) << thing->path() << ": the player in front";
    }
}

// Wherever the player stops by a stump, facing any way, the pig rests with nothing solid under it or just in front
// of it, and clear of the player's picture.
TEST(Walking, ThePigRestsClearOfAStumpAndOfThePlayer)
{
    BegunGame game;
    FollowerControl& pig = *player().m_Pig;
    constexpr Vec2 stump{-18.9f, -3.4f};                  // the middle of its foot, by the bench in the lane
    constexpr Vec2 figure{0.8f, 1.35f}, pet{0.6f, 0.55f}; // the pictures, with hat and rod (docs/people.md)
    for (const auto facing : {Left, Up, Right, Down}) {
        for (const Vec2 nearby : {Vec2(0), Vec2(0.35f, 0), Vec2(-0.35f, 0), Vec2(0, 0.3f), Vec2(0, -0.3f)}) {
            const Vec2 behind = -CharaControl::heading(facing) * 1.5f;
            putPlayerAt(game, stump + nearby - behind);
            face(game, facing);
            game.wait(2);
            const Vec2 feet = pig.node().position(), apart = feet - player().feet();
            const std::string where = fmt::format("facing {}, the pig {:.2f} {:.2f} from the stump",
                                                  static_cast<int>(facing), feet.x - stump.x, feet.y - stump.y);
            EXPECT_TRUE(pig.m_PauseMove) << where;
            EXPECT_FALSE(physics::isBlocked(Convex::box(Rect{feet - Vec2(0.2f, 0.3f), feet + Vec2(0.2f, 0.1f)})))
                << where;
            EXPECT_TRUE(std::abs(apart.x) >= (figure.x + pet.x) / 2 || apart.y <= -pet.y || apart.y >= figure.y)
                << where << ", " << apart.x << " " << apart.y << " from the player";
        }
    }
}

// At the end of the cove's jetty, facing the land, behind her and beside her is water: the pig waits on the jetty.
TEST(Walking, ThePigStaysOnTheJettyAtItsEnd)
{
    BegunGame game;
    FollowerControl& pig = *player().m_Pig;
    putPlayerAt(game, {3.12f, -2.6f});
    face(game, Up);
    game.wait(2);
    const Vec2 feet = pig.node().position();
    EXPECT_TRUE(pig.m_PauseMove);
    EXPECT_TRUE(physics::touchesTag(feet, 0, GameConstant::STAGE_TAG_BASE)
                || physics::touchesTag(feet, 0, GameConstant::STAGE_TAG_STEP))
        << "the pig at " << feet.x << " " << feet.y;
}

// The advert after a journey covers the mini map; a tap on its skip button ends there, however soon it comes and
// even as the advert ends by itself.
TEST(Journeys, TheTapThatSkipsTheAdvertOpensNothingUnderIt)
{
    for (const auto& [width, height] : {std::pair{640, 1120}, {450, 1000}, {1280, 720}})
        for (const float after : {0.0f, 0.5f, 4.9f, 5.05f}) {
            BegunGame game;
            game.resize(width, height);
            game.tap("UIManager.OnShowMap");
            game.tap("Picture/MapHome/Stop");
            game.tap("UIPop.Warp");
            const Vec2 skip = Robot::centreOf(game.waitFor("Video/Skip", 10));
            game.wait(after);
            game.tapAt(skip);
            game.wait(3);
            EXPECT_FALSE(ui().m_Map->node().isVisible()) << width << "x" << height << ", " << after << " s in";
            if (after == 0)
                game.shot(fmt::format("skip-{}x{}", width, height));
        }
}

// The skip button of a video lies over nothing of the town's bars, at every shape of screen: a touch that comes after
// the video has gone finds only the world, which a tap does not open.
TEST(Journeys, AVideosSkipButtonLiesOverNoButtonOfTheTown)
{
    for (const auto& [width, height] : {std::pair{640, 1120}, {450, 1000}, {1280, 720}}) {
        BegunGame game;
        game.resize(width, height);
        AdManager::Instance().PlayRewardedAd("GetDia");
        const Vec2 skip = Robot::centreOf(game.waitFor("Video/Skip", 10));
        game.wait(8);
        ASSERT_FALSE(game.sees("Video/Skip"));
        const Node* under = Input::pressTarget(Screen::get().fromStage(skip));
        EXPECT_EQ(under, nullptr) << width << "x" << height << ": " << under->path();
    }
}

// A video over the bare town: nothing covers the mini map when it ends. A player who aims at its skip button as it ends
// by itself, or taps it twice, touches where the button was drawn a moment ago.
TEST(Journeys, ATapAimedAtSkipAsTheVideoEndsOpensNothingUnderIt)
{
    const struct {
        float pressed;
        Vec2 slide{0};
        bool twice = false;
    } taps[] = {{4.9f}, {4.98f}, {5.02f}, {5.1f}, {5.2f}, {1, {4, -3}}, {1, {}, true}, {4.95f, {}, true}};
    for (const auto& [width, height] : {std::pair{640, 1120}, {450, 1000}, {1280, 720}})
        for (const auto& [pressed, slide, twice] : taps) {
            BegunGame game;
            game.resize(width, height);
            AdManager::Instance().PlayRewardedAd("GetDia");
            const Vec2 skip = Robot::centreOf(game.waitFor("Video/Skip", 10));
            game.wait(pressed);
            for (int tap = 0; tap < (twice ? 2 : 1); ++tap) {
                game.press(skip);
                game.wait(0.12f);
                game.moveTo(skip + slide);
                game.release();
                game.wait(0.1f);
            }
            game.wait(2);
            EXPECT_FALSE(ui().m_Map->node().isVisible())
                << width << "x" << height << ", pressed " << pressed << " s in" << (twice ? ", twice" : "");
        }
}
