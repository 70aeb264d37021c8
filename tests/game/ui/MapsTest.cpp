/*
 * Plays the game through a robot and checks the world map, the small map in the header and the
 * travel that starts from a map pin. Apart from one calculation tested alone, the tests begin a
 * game from a prepared save, act by taps and drags, then read the live map, popup and player
 * objects. Flags and marks go in before the map is opened, so that opening it has to show them.
 * The helpers turn a map into pin names or covered rectangles, on which the counts and overlap
 * checks rest.
 */
#include "Screens.h"
#include "base/Log.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/MapPin.h"
#include "game/ui/MultiDraggable.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMap.h"
#include "game/ui/UIMiniMap.h"
#include "game/ui/UIPop.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

// Both the world map and the small one come in as a MapView, so one reading serves both. Names
// come out list by list, shops first, and a pin that is not shown gives none.
Strings shownPins(const MapView& map)
{
    Strings names;
    for (const auto* pins : {&map.m_ShopIcons, &map.m_DiaCoinIcons, &map.m_VegiIcons}) {
        for (const Ref<MapPin>& pin : *pins) {
            if (pin->node().isShown())
                names.push_back(pin->name());
        }
    }
    return names;
}

// Builds each flag from the name of the area's node, so a node "Area17" gives "CheckArea17", the
// same flag that a test can pass to its save by hand. Only flags change here: callers open the map
// afterwards to see the effect.
void discoverEverything()
{
    for (const Ref<Node>& area : ui().m_Map->m_AreaName)
        playerData().AddEventFlag("Check" + area->name());
}

// Where a mark is drawn, in its own space, less the room that a wobble of its picture would take.
Rect drawnArea(const Drawable& part)
{
    // The cast gives null for a drawable that is no image, and the last line then falls back to
    // the part's own local bounds.
    const Image* image = dynamic_cast<const Image*>(&part);
    // A native image is measured by its sprite and not by its node, whose rectangle may have
    // another size.
    if (image && image->mode() == Image::Mode::Native)
        return image->sprite().bounds();
    return image ? part.node().rect() : part.localBounds();
}

} // namespace

TEST(Maps, CompletionIsNeverTooThinToSee)
{
    // 3 of 40 is 0.075, which the gauge raises to 0.1 while the percentage drops its fraction and
    // stays 7. Nothing caught stays at 0, so the raised minimum must not reach the empty gauge.
    const std::tuple<int, int, float, int> cases[] = {
        {0, 40, 0, 0}, {3, 40, 0.1f, 7}, {20, 40, 0.5f, 50}, {40, 40, 1, 100}};
    for (const auto& [caught, total, fill, percent] : cases) {
        EXPECT_FLOAT_EQ(UIMap::completionOf(caught, total).fill, fill);
        EXPECT_EQ(UIMap::completionOf(caught, total).percent, percent);
    }
}

TEST(Maps, ShowWhatHasBeenDiscovered)
{
    BegunGame game({.moreFlags = {"CheckArea17"}, .fish = {{"Fish002"}}}, screenPictures);
    UIMap& world = *ui().m_Map;
    UIMiniMap& mini = *ui().m_Header->m_MiniMap;
    // The two maps scale world units differently: 237 / 23.424 is about 10.12 on the world map,
    // and 137.6 / 17.92 is about 7.68 on the small one.
    EXPECT_NEAR(world.GetMarkPosition({17.92f, -23.424f}).y, -237, 0.01);
    EXPECT_NEAR(mini.GetMarkPosition({17.92f, -23.424f}).x, 137.6, 0.01);
    // The small map moves its picture by the negative of the player's mark, which brings the
    // player's place to the origin.
    EXPECT_EQ(mini.m_MapBase->localPosition(), -mini.GetMarkPosition(player().node().position()));

    game.tap("UIManager.OnShowMap");
    // With only this much discovered, the small map already has AreaEX5 while the world map must
    // hold it back.
    EXPECT_THAT(shownPins(mini), testing::IsSupersetOf({"AreaEX5", "Fountain_17", "Ninjin17"}));
    EXPECT_THAT(shownPins(world), testing::Not(testing::Contains("AreaEX5")));
    EXPECT_EQ(textAt(game, "Names/Area17/Text"), gameMain().GetArea("Area17")->m_EventName);
    // A place not yet found keeps its label on the map, but with question marks for its name.
    EXPECT_EQ(textAt(game, "Names/Area18/Text"), "？？？");
    game.tap("UIManager.OnCloseMap");

    // The map is closed while flags, fish, box and marks change, and the next opening has to pick
    // all of them up.
    discoverEverything();
    GameMain::markerOfBox(*gameMain().GetBoxObject("MoneyTree_02")).m_CheckEvent = true;
    playerData().SetFishState("Fish002", 10);
    world.CreateIconQuest("Shio01", "MapQuest", {-10, 8});
    world.CreateIcon("Goal", "MapTarget", {12, -8});
    Strings warnings;
    // The sink writes into a local list by reference, so the former sink must be put back before
    // that list goes out of scope. Levels other than warnings are dropped while it is in place.
    const LogSink before = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    // An unknown kind must give exactly one warning and let the game go on.
    world.CreateIcon("Nothing", "NoSuchKind", {});
    setLogSink(before);
    EXPECT_EQ(warnings, Strings{"ID Not Found"});
    game.tap("UIManager.OnShowMap");
    inspect(game, "map");
    EXPECT_EQ(shownPins(world).size(), 8u + 13 + 5);
    // Only the marker of MoneyTree_02 was set as checked above, so its icon alone of these two
    // turns grey.
    EXPECT_EQ(game.waitFor("Picture/CoinDia/MoneyTree_02/Icon").get<Image>().tone(), Tone::Grey);
    EXPECT_EQ(game.waitFor("Picture/CoinDia/MoneyTree_04/Icon").get<Image>().tone(), Tone::Normal);
    // DeleteIcon hands back a routine that has to be started. No frame is stepped before the
    // check, so the mark must be gone as soon as the routine starts.
    world.start(world.DeleteIcon("Goal"));
    EXPECT_FALSE(game.sees("Marks/Goal"));

    // This drag takes the zoom down to its resting minimum. The wait lets the scale settle before
    // it is compared.
    game.drag({-100, -420}, {-300, -420});
    game.wait(2);
    EXPECT_FLOAT_EQ(world.m_MultiDraggable->scale(), 0.35f);
    inspect(game, "map-whole");
    // The button names the view, and its note says what the view shows.
    const std::pair<const char*, const char*> views[] = {
        {"コンプ率", "何% 釣ったか"}, {"野菜畑", "野菜が とれる畑"}, {"コイン\nダイヤ", "コインや ダイヤが 出る場所"}};
    // The order of the pairs matters: each tap moves on by one view from the view before it.
    for (const auto& [caption, note] : views) {
        game.tap("UIMap.OnChangeButton");
        EXPECT_EQ(textAt(game, "Overlay/Text"), caption);
        Strings notes;
        // The pattern takes in the notes of any view, and the match below allows one entry, so a
        // note left over from the last view would fail it.
        for (const Node* shown : game.findAll("Overlay/*/Note/Label"))
            notes.push_back(shown->get<Label>().text());
        EXPECT_THAT(notes, testing::ElementsAre(testing::HasSubstr(note))) << caption;
    }
    // Each badge counts the regions before it too, so the first fish shows on all of them.
    for (const Ref<Node>& badge : world.m_CompIcons)
        EXPECT_GT(badge->get<Image>("Icon/Comp23/Comp2").fill(), 0);
}

namespace {

// Each pin, spot, name and badge that the map shows, with what its pictures cover on the map.
std::vector<std::pair<const Node*, Rect>> shownMarks(const UIMap& world)
{
    // The parent of the map's base picture holds the groups of marks too, so its space is the
    // common ground for all the rectangles.
    const Node& picture = *world.m_MapBase->parent();
    // The house and the aquarium are not taken from the named groups, so they are put in by hand.
    std::vector<const Node*> shown{world.m_MapHome.get(), world.m_MapAqua.get()};
    for (const char* group : {"Names", "Shops", "CoinDia", "Yasai", "Marks", "Comp"})
        std::ranges::copy(picture.child(group).children(), std::back_inserter(shown));
    std::vector<std::pair<const Node*, Rect>> marks;
    for (const Node* mark : shown) {
        if (!mark->isVisible())
            continue;
        std::optional<Rect> covers;
        for (const Drawable* part : mark->findAll<Drawable>()) {
            if (!part->node().isVisible())
                continue;
            // The part's transform followed by the inverse of the picture's takes its bounds into
            // picture space. Marks under different parents can then be compared directly.
            const Rect piece = (picture.world().inverse() * part->node().world()).bounds(drawnArea(*part));
            // The first piece sets the rectangle and later ones stretch it: pieces from 0 to 10
            // and from 5 to 20 give 0 to 20.
            covers = covers ? Rect{glm::min(covers->min, piece.min), glm::max(covers->max, piece.max)} : piece;
        }
        // A visible mark with no visible drawable covers nothing and is left out, as an invented
        // empty rectangle could touch others.
        if (covers)
            marks.emplace_back(mark, *covers);
    }
    return marks;
}

} // namespace

// What the map shows at once at each step of the story through the first towns: the pins that the story has put up
// on loading, beside every stop, spot, place name (known or not) and region badge. None covers another in any view,
// at the zoom that the map opens with, fully zoomed out or in, or between.
TEST(Maps, PinsShownTogetherCoverNeitherEachOtherNorAName)
{
    const Strings early{"IntroEventComplete", "CheckArea01", "CheckArea02"};
    const Strings town{"IntroEventComplete", "FirstTutorialComplete", "UnlockArea003", "LimitRetry",
                       "CheckArea01",        "CheckArea02",           "CheckArea03"};
    const Strings road{"CheckArea03", "CheckArea04", "CheckArea05", "CheckArea06", "CheckArea07", "CheckArea08"};
    // Takes the first list by value, so the shared lists stay as they are and can serve several
    // steps, also in nested calls.
    const auto with = [](Strings flags, const Strings& more) {
        flags.insert(flags.end(), more.begin(), more.end());
        return flags;
    };
    // The finished quest lesson is taken out again, so that the steps with the QuestTutorial flags
    // fall in the middle of that lesson.
    Strings beforeTheBoard = PreparedSave::afterLessons();
    std::erase(beforeTheBoard, "QuestTutorialComplete");
    // The names serve the failure messages, except "everywhere found", which the loop below
    // compares by its text. Changing that one here alone would silently drop its extra marks.
    const std::pair<const char*, Strings> steps[] = {
        {"the master's shadow", with(early, {"TutorialEvent005"})},
        {"on the way to the town", with(early, {"TutorialEvent006"})},
        {"at the town's edge", with(early, {"TutorialEvent006", "CheckArea03"})},
        {"looking for the tackle shop", with(town, {"ShopTutorial001"})},
        {"the two errands", with(town, {"ShopTutorial002"})},
        {"back to the tackle shop", with(town, {"ShopTutorial003", "LimitGrow", "LimitItem", "LimitShop"})},
        {"the board", with(beforeTheBoard, {"CheckArea03", "QuestTutorial001"})},
        {"the first request", with(beforeTheBoard, {"CheckArea03", "QuestTutorial002"})},
        {"its report", with(beforeTheBoard, {"CheckArea03", "QuestTutorial003"})},
        {"the workshop's call", with(PreparedSave::afterLessons(), with(road, {"BoatEvent001-1"}))},
        {"the boat's parts", with(PreparedSave::afterLessons(), with(road, {"BoatEvent001-2"}))},
        {"the architect", with(PreparedSave::afterLessons(), with(road, {"TutorialBuildingEvent003-1"}))},
        {"his glasses", with(PreparedSave::afterLessons(), with(road, {"TutorialBuildingEvent004-1"}))},
        {"his glasses found",
         with(PreparedSave::afterLessons(), with(road, {"TutorialBuildingEvent004-1", "GetGlasses01"}))},
        {"his fee", with(PreparedSave::afterLessons(), with(road, {"TutorialBuildingEvent005-1"}))},
        {"the first great fish", with(PreparedSave::afterLessons(), with(road, {"BossEvent001-1"}))},
        {"everywhere found", with(PreparedSave::afterLessons(), {"CheckArea10", "CheckArea21", "CheckAreaEX5"})},
    };
    for (const auto& [step, flags] : steps) {
        SCOPED_TRACE(step);
        // A new game for each step makes the story put up its pins on loading from just these
        // flags, with nothing left from the step before.
        BegunGame game({.flags = flags});
        UIMap& world = *ui().m_Map;
        if (std::string_view(step) == "everywhere found") {
            discoverEverything();
            // Both marks go on one spot beside a stop and its name, the most crowded case for
            // moving pins apart.
            world.CreateIcon("Goal", "MapTarget",
                             gameMain().GetPlayerRespawnPoint("Area04") + PlayerControl::figureOffset);
            world.CreateIcon("Event", "MapEvent",
                             gameMain().GetPlayerRespawnPoint("Area04") + PlayerControl::figureOffset);
        }
        game.tap("UIManager.OnShowMap");
        game.wait(1);
        // Without any pin of the story the overlap check could pass while proving little.
        EXPECT_GT(world.m_MapIcons.size(), 0u) << "the story put up no pin";
        // Read before the loop moves the slider, since the later views have to go back to this
        // same value.
        const float opening = world.m_Slider->value();
        for (int view = 0; view < 3; ++view) {
            for (const float zoom : {opening, 0.0f, 0.1f, 0.4f, 1.0f}) {
                world.m_Slider->setValue(zoom);
                // The marks need frames to take their places after the zoom changes. Measured at
                // once, they would still have the old layout.
                game.step(2);
                const auto marks = shownMarks(world);
                for (size_t i = 0; i < marks.size(); ++i) {
                    // Starting at i + 1 compares each pair once and no mark with itself: four
                    // marks make six pairs.
                    for (size_t j = i + 1; j < marks.size(); ++j)
                        EXPECT_FALSE(marks[i].second.overlaps(marks[j].second))
                            << marks[i].first->path() << " covers " << marks[j].first->path() << " in view " << view
                            << " at zoom " << world.m_MultiDraggable->scale();
                }
            }
            game.tap("UIMap.OnChangeButton");
        }
    }
}

// Two pins on one place stand side by side, the place between them, at any zoom; neither goes a whole pin aside.
TEST(Maps, TwoPinsOnOnePlaceShareTheWayAside)
{
    BegunGame game;
    UIMap& world = *ui().m_Map;
    const Vec2 place{-30, -80}; // open sea, far from any other mark
    world.CreateIcon("One", "MapEvent", place);
    world.CreateIcon("Two", "MapTarget", place);
    game.tap("UIManager.OnShowMap");
    game.wait(1);
    const Node& picture = *world.m_MapBase->parent();
    for (const float zoom : {world.m_Slider->value(), 0.0f, 1.0f}) {
        world.m_Slider->setValue(zoom);
        game.step(2);
        SCOPED_TRACE(world.m_MultiDraggable->scale());
        std::vector<Rect> pins;
        for (const auto& [mark, covers] : shownMarks(world)) {
            if (mark->name() == "One" || mark->name() == "Two")
                pins.push_back(covers);
        }
        // Stops here if a pin is missing, since the next line reads both entries.
        ASSERT_EQ(pins.size(), 2u);
        EXPECT_FALSE(pins[0].overlaps(pins[1]));
        // The origin of the mark's node, brought into picture space, gives the place itself. The
        // pins' drawn rectangles are then measured from it.
        const float at = (picture.world().inverse() * game.waitFor("Marks/One").world()).point({0, 0}).x;
        for (const Rect& pin : pins) {
            const float width = pin.max.x - pin.min.x;
            // Two equal pins that part evenly stand half a width from the place. For a width of 40
            // the limit is 24, so a shift of 20 passes, and a pin pushed a full 40 aside fails.
            EXPECT_LT(std::abs((pin.min.x + pin.max.x) / 2 - at), width * 0.6f);
        }
    }
}

TEST(Maps, EveryShopPinHasAShopNearItsStop)
{
    BegunGame game;
    // A pin's name is also the area's id, which is how it leads to the respawn point.
    for (const Ref<MapPin>& pin : ui().m_Header->m_MiniMap->m_ShopIcons)
        EXPECT_LT(glm::distance(pin->locate(), gameMain().GetPlayerRespawnPoint(pin->name())), 12) << pin->name();
}

TEST(Maps, FollowAFingerAndSpringBack)
{
    BegunGame game;
    game.tap("UIManager.OnShowMap");
    game.wait(0.5f);
    MultiDraggable& view = *ui().m_Map->m_MultiDraggable;
    const float left = view.edges().min.x;

    game.press({-200, -250});
    game.moveTo({-100, -250});
    game.step();
    // The view follows the finger one to one: 100 to the right moves the left edge by 100.
    EXPECT_NEAR(view.edges().min.x, left + 100, 0.1);
    game.release();
    // Three pulls of 560 each drag the picture well past its left limit.
    for (int i = 0; i < 3; ++i)
        game.drag({-280, -250}, {280, -250});
    game.wait(2);
    // After the spring the picture's edge rests on the window's left side, which is at 8 on this
    // screen.
    EXPECT_NEAR(view.edges().min.x, 8, 0.5);

    // A pinch needs two pointers at once, so the input is driven directly, with 0 and 1 telling
    // the fingers apart.
    Input& input = Input::get();
    input.press({70, 300}, 0);
    game.step();
    input.press({620, 300}, 1);
    // The second finger goes from 600 to 120 in steps of 20, with a frame before each move, so the
    // span shrinks from 550 to 50.
    for (float x = 600; x > 100; x -= 20) {
        game.step();
        input.move({x, 300}, 1);
    }
    // While the fingers hold it, the scale may go down to 0.3, below the 0.35 where it comes to
    // rest.
    EXPECT_FLOAT_EQ(view.scale(), 0.3f);
    // Only the second finger is lifted, so the scale has to spring back with the first still down.
    input.release({100, 300}, 1);
    game.wait(2);
    EXPECT_THAT(view.scale(), testing::AllOf(testing::Ge(0.349f), testing::Le(0.42f)));
    // The slider must follow a pinch too, and ends close to its low end.
    EXPECT_LT(ui().m_Map->m_Slider->value(), 0.03f);
}

// The plus and minus beside the slider are buttons: each steps the zoom, as far as its end.
TEST(Maps, ZoomByTheMarksBesideTheSlider)
{
    BegunGame game;
    game.tap("UIManager.OnShowMap");
    game.wait(0.5f);
    MultiDraggable& view = *ui().m_Map->m_MultiDraggable;
    const Slider& slider = *ui().m_Map->m_Slider;
    const float first = slider.value(), scale = view.scale();
    game.tap("Zoom/In");
    game.step();
    // One tap adds a quarter and stops at 1: from 0.5 it would reach 0.75, from 0.9 just 1.
    EXPECT_NEAR(slider.value(), std::min(first + 0.25f, 1.0f), 1e-4);
    EXPECT_GT(view.scale(), scale);
    // More taps than the way down needs, so the last ones press against the end and must leave the
    // value at 0.
    for (int i = 0; i < 6; ++i)
        game.tap("Zoom/Out");
    game.step();
    EXPECT_EQ(slider.value(), 0);
    EXPECT_FLOAT_EQ(view.scale(), view.SCALE_MIN);
}

// The window that the picture must cover keeps its size, in the middle of a taller or wider screen.
TEST(Maps, KeepTheirWindowInTheMiddleOfAnyScreen)
{
    BegunGame game;
    // The window is 624 by 770 in each case. At 1080x2400 the stage is 640 wide and about 1422.2
    // high, 302.2 more than 1120, so the top moves by half of that, from 175 to 326.1. At
    // 1536x2048 the stage is 840 wide, so the left side moves by 100, from 8 to 108.
    const std::tuple<int, int, Rect> cases[] = {{640, 1120, {{8, 175}, {632, 945}}},
                                                {1080, 2400, {{8, 326.1f}, {632, 1096.1f}}},
                                                {1536, 2048, {{108, 175}, {732, 945}}}};
    for (const auto& [width, height, window] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        game.resize(width, height);
        game.wait(0.2f);
        ui().m_Map->ShowMap();
        const Rect view = ui().m_Map->m_MultiDraggable->view();
        EXPECT_NEAR(view.min.x, window.min.x, 0.1f);
        EXPECT_NEAR(view.min.y, window.min.y, 0.1f);
        EXPECT_NEAR(view.max.x, window.max.x, 0.1f);
        EXPECT_NEAR(view.max.y, window.max.y, 0.1f);
        // The outer rectangle has to follow the window, 100 wider on each side.
        const Rect over = ui().m_Map->m_MultiDraggable->overView();
        EXPECT_EQ(over.min, view.min - Vec2(100));
        EXPECT_EQ(over.max, view.max + Vec2(100));
        ui().m_Map->CloseMap();
    }
}

// A pin that is none of the known stops asks about nowhere, from the house's picture, and leaves the sign as it was.
TEST(Travel, AStrangePinLeavesTheSignAlone)
{
    BegunGame game;
    UIPop& pop = popups();
    // Opening the popup for the house first gives the sign a known text, which the strange pin
    // must then leave standing.
    pop.WarpPopOpen(*ui().m_Map->m_MapHome);
    pop.WarpPopClose();
    Node& stranger = Node::create("Area05");
    pop.WarpPopOpen(stranger);
    EXPECT_EQ(pop.m_PlaceText->text(), "自分の家");
    // The place name between the colour tags is empty, and the rest of the question stays.
    EXPECT_EQ(pop.m_WarpText->text(), "<color=#1899D6></color>まで\n移動しますか？");
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(pop.m_PlaceIcons.at(type)->isShown(), type == int(UIPop::WarpPlaceType::HOUSE));
}

TEST(Travel, GoesToAShopAndHomeAgain)
{
    BegunGame game({.moreFlags = {"CheckArea04", "UnlockArea004"}}, screenPictures);
    // The traveller is put at the stop and then steps off the boat, the way that he faces.
    using enum CharaControl::MoveState;
    // Each hop goes with the facing set for it. Facing down shifts the goal by one unit down,
    // while the way home goes left and slightly down.
    for (const auto& [pin, area, facing, hopAshore] :
         {std::tuple("Area04/Stop", "Area04", Down, Vec2(0, -1)), {"MapHome/Stop", "Area01", Left, {-1, -0.2f}}}) {
        face(game, facing);
        game.tap("UIManager.OnShowMap", 30);
        game.tap(pin);
        inspect(game, std::string("travel-") + area);
        // Turning the question down once and asking again shows that a refusal leaves the pin
        // usable.
        game.tap("UIPop.WarpPopClose");
        game.tap(pin);
        game.tap("UIPop.Warp");
        const Vec2 goal = gameMain().GetPlayerRespawnPoint(area) + hopAshore;
        game.wait(1);
        // A poll in which clearAds returns true does not count as the arrival. The button must be
        // within reach in a poll that had nothing to clear.
        game.waitUntil([&] { return !clearAds(game) && game.canTap("UIManager.OnShowMap"); }, "the arrival", 60);
        EXPECT_LT(glm::distance(player().node().position(), goal), 0.05f);
    }
}

// Travel from a pin of the first town comes down before the place that its picture shows, a hop from where the pin
// stands: the tackle shop for the town's shop pin, the door for the house.
TEST(Travel, LandsBeforeThePlaceItsPinShows)
{
    BegunGame game({.moreFlags = {"CheckArea03"}});
    for (const auto& [pin, place, hop] : {std::tuple("Area03", "ZovraShop_01", 1.25f), {"MapHome", "MyHouse", 3.0f}}) {
        SCOPED_TRACE(pin);
        game.tap("UIManager.OnShowMap", 30);
        // Dividing by the mark position of (1, 1) undoes the map's scale and gives the pin's place
        // in world units. At about 10.12 per unit, a mark 237 down stands for 23.4 down in the
        // world.
        const Vec2 drawn =
            game.waitFor(std::string(pin) + "/Stop").parent()->localPosition() / ui().m_Map->GetMarkPosition({1, 1});
        game.tap(std::string(pin) + "/Stop");
        game.tap("UIPop.Warp");
        game.wait(1);
        game.waitUntil([&] { return !clearAds(game) && game.canTap("UIManager.OnShowMap"); }, "the arrival", 60);
        EXPECT_LT(glm::distance(player().feet(), drawn), hop);
        // The shop is found as a character, but the house is not. For the house the null result
        // leads to the node "Inside" of the building.
        const Ref<Node> keeper = gameMain().GetCharaObject(place);
        const Vec2 front = keeper ? keeper->position() : gameMain().GetHouseObject(place)->child("Inside").position();
        EXPECT_LT(glm::distance(player().feet(), front), 4);
    }
}

// The picture of a shop's pin shows the shop that travellers land beside, in every town that has one.
TEST(Travel, AShopsPinShowsTheShopWhereTheTravellerLands)
{
    BegunGame game;
    UIPop& pop = popups();
    for (const char* area : {"Area03", "Area04", "Area10", "Area15", "Area21", "Area26", "Area29", "AreaEX5"}) {
        SCOPED_TRACE(area);
        pop.WarpPopOpen(Node::create(area));
        // The sprite's name carries the shopkeeper's id after its folder: "building/ZovraShop_01"
        // leads to the character ZovraShop_01.
        const std::string& drawn = pop.m_PlaceIcons.at(int(UIPop::WarpPlaceType::SHOP))->get<Image>().sprite().name();
        const Vec2 landing = gameMain().GetPlayerRespawnPoint(area);
        // Must hold before the prefix is cut off by its length below, or the id would be cut from
        // an unrelated name.
        ASSERT_TRUE(drawn.starts_with("building/")) << drawn;
        const Ref<Node> keeper = gameMain().GetCharaObject(drawn.substr(std::string_view("building/").size()));
        ASSERT_TRUE(keeper) << drawn;
        EXPECT_LT(glm::distance(keeper->position(), landing), 12) << drawn << " is not where the traveller lands";
        pop.WarpPopClose();
    }
}

TEST(Travel, FromAQuestsMapClosesTheBoard)
{
    BegunGame game;
    openQuestBoard(game);
    game.tap("UIManager.OnShowQuestDetail");
    game.tap("UIManager.OnShowQuestDetailMap");
    game.tap("MapHome/Stop");
    game.tap("UIPop.Warp");
    game.wait(1);
    game.waitUntil([&] { return !clearAds(game) && hasControl(); }, "the arrival", 60);
    game.wait(1); // the voyage fades
    // The board's button within reach shows that the voyage left neither the board nor the map
    // lying over the town.
    EXPECT_TRUE(game.canTap("UIManager.OnShowQuest"));
}

TEST(Travel, TheIdleNoticeNeverWarpsOutOfAScene)
{
    BegunGame game;
    // Shows the notice, accepts it and returns whether the travel question came up. The notice
    // must go away in either case, and on true the question is left open for the caller to answer.
    const auto askToTravel = [&] {
        popups().m_HouchiPop->show();
        game.tap("UIPop.WarpAqua");
        EXPECT_FALSE(popups().m_HouchiPop->isShown());
        return popups().m_WarpPop->isShown();
    };
    // Sets the event state by hand, standing in for a running scene. It is cleared again before
    // the shop is tried, so that each refusal has one cause.
    eventControl().m_IsEvent = true;
    EXPECT_FALSE(askToTravel());
    eventControl().m_IsEvent = false;

    openShop(game, "ZovraShop_01");
    EXPECT_FALSE(askToTravel());
    closeShop(game);

    // The aquarium screen is no scene, so here the question must appear, and accepting it has to
    // lead back to the main screen.
    game.tap("UIManager.OnChangeScreenAqua");
    ASSERT_TRUE(askToTravel());
    game.tap("UIPop.Warp");
    EXPECT_TRUE(ui().m_Main->isShown());
    EXPECT_FALSE(ui().m_Aqua->isShown());
}
