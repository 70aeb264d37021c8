// How the screens lie on displays of other shapes than the stage's: a tall phone, a narrower one and a wide window.
#include "Screens.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/fishing/UIFishing.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMap.h"
#include "game/ui/UIPop.h"
#include "game/ui/UITutorial.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Read.h"
#include "support/verbs/Tanks.h"

#include <fmt/format.h>

namespace {

struct Shape {
    int width, height;
};
constexpr Shape shapes[] = {{640, 1120}, {450, 1000}, {1280, 720}};

void reshape(Robot& game, const Shape& shape)
{
    game.resize(shape.width, shape.height);
    game.wait(0.5f);
}

// A widget's rectangle on the stage.
Rect drawn(const Node& node)
{
    return node.world().bounds(node.rect());
}

float halfWidth()
{
    return Screen::get().stageSize().x / 2;
}

// What a player sees of it: its rectangle, cut by every mask above it.
Rect seenOf(const Node& node)
{
    Rect seen = drawn(node);
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->tryGet<Mask>()) {
            const Rect window = drawn(*above);
            seen.min = glm::max(seen.min, window.min);
            seen.max = glm::max(glm::min(seen.max, window.max), seen.min); // nothing left: a rectangle of no size
        }
    }
    return seen;
}

float alphaOf(const Node& node)
{
    const OpacityGroup* fade = node.tryGet<OpacityGroup>();
    return fade ? fade->alpha() : 1;
}

} // namespace

TEST(Layout, TheTanksArrowsKeepToTheSidesOfEveryScreen)
{
    BegunGame game({}, screenPictures);
    showTank(game, 0);
    const UIAquaFooter& footer = *ui().m_AquaFooter;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        reshape(game, shape);
        for (const Node* arrow : {&*footer.m_AquaPrevButton, &*footer.m_AquaNextButton}) {
            const Rect at = drawn(*arrow);
            EXPECT_GE(at.min.x, -halfWidth()) << arrow->name();
            EXPECT_LE(at.max.x, halfWidth()) << arrow->name();
            EXPECT_LT(halfWidth() - std::max(at.max.x, -at.min.x), 60) << arrow->name() << " floats inside the tank";
        }
    }
}

// On a wide window the stage is short, so the gauge grows to keep its zones as wide as on a phone, nearly; and on
// every screen it lies clear of the player's card above it and of the reel button below it.
TEST(Layout, TheFishingGaugeGrowsOnAWideScreenAndStaysClearOfTheCardAndTheButton)
{
    BegunGame game({}, screenPictures);
    hookFish(game);
    game.wait(1);
    const UIFishing& battle = *ui().m_Fishing;
    const Node& gauge = *battle.m_Gauge;
    const Node& card = *game.findAll("Fishing/Player/Card").at(0);
    std::optional<float> phoneWidth;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        reshape(game, shape);
        const float pixels = drawn(gauge).size().x * Screen::get().stageScale();
        if (!phoneWidth)
            phoneWidth = pixels;
        if (shape.width > shape.height)
            EXPECT_GE(pixels, 0.8f * *phoneWidth);
        Rect whole = drawn(gauge);
        for (const Node* piece : {&*battle.m_Pointer, &gauge.child("Frame")}) {
            whole.min = glm::min(whole.min, drawn(*piece).min);
            whole.max = glm::max(whole.max, drawn(*piece).max);
        }
        EXPECT_FALSE(whole.overlaps(drawn(card))) << "the gauge lies under the card";
        EXPECT_FALSE(drawn(gauge).overlaps(drawn(battle.m_Tap->node()))) << "the gauge lies on the reel button";
    }
    keepsake(game, "gauge-wide");
}

TEST(Layout, ABoxsPrizesSlideInWithinTheStagesWidth)
{
    BegunGame game({}, screenPictures);
    Records<ItemData::ItemParam> items;
    for (const char* id : {"AccessoryMini01d", "Dia", "Bait02", "Onigiri01", "Food02"})
        items.push_back(itemData().GetItemParam(id));
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        reshape(game, shape);
        popups().ItemGetPop(true, "Box02", items);
        for (const float when : {3.6f, 1.0f, 3.0f}) { // as the lid opens, while they slide, once they have stopped
            game.wait(when);
            keepsake(game, fmt::format("box-{}x{}", shape.width, shape.height));
            for (const Ref<Node>& prize : popups().m_GetItems) {
                const Rect seen = seenOf(prize->child("Frame"));
                if (seen.size().x > 0) {
                    EXPECT_GE(seen.min.x, -Screen::designWidth / 2 - 1) << prize->name();
                    EXPECT_LE(seen.max.x, Screen::designWidth / 2 + 1) << prize->name();
                }
            }
        }
        EXPECT_GT(seenOf(popups().m_GetItems.back()->child("Frame")).size().x, 0)
            << "the last prize never came into sight";
        popups().ItemGetPop(false, "Box02");
    }
}

// The smallest print of the tank list, its sizes, its ages and its rank, stays readable on a narrow phone.
TEST(Layout, TheTankListsSmallPrintIsReadableOnANarrowPhone)
{
    BegunGame game({.fish = {{"Fish002", 14}, {"Fish006", 12}}}, screenPictures);
    game.resize(450, 1000);
    showTank(game, 0);
    game.tap("UIManager.OnAquaShowFishList03");
    game.wait(1);
    constexpr float leastPixels = 11; // of a line's height, as drawn
    int read = 0;
    for (const Label* label : ui().m_AquaFishList->m_Content->findAll<Label>()) {
        if (!label->node().isVisible() || label->text().empty())
            continue;
        ++read;
        EXPECT_GE(label->fontSize() * label->shrinkage() * Screen::get().stageScale(), leastPixels)
            << label->node().path() << " \"" << label->text() << "\"";
    }
    EXPECT_GT(read, 0);
    keepsake(game, "tank-list-narrow");
}

// On the first morning the place's name comes and goes before the hint to walk out shows beneath it.
TEST(Layout, TheFirstMorningsHintWaitsForThePlacesName)
{
    Strings flags = PreparedSave::afterLessons();
    flags.erase(std::remove_if(flags.begin(), flags.end(),
                               [](const std::string& flag) { return flag != "IntroEventComplete"; }),
                flags.end());
    flags.push_back("TutorialEvent000");
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        BegunGame game({.flags = flags}, {.pictures = "screens", .screen = {shape.width, shape.height}});
        const Node& banner = *ui().m_Header->m_PlaceLabel->node().parent();
        const Node& hint = scene::prop("WalkingHint");
        ASSERT_TRUE(hint.isVisible());
        const Camera& camera = *gameManager().m_CharaCamera;
        const auto onStage = [&](const Node& node) {
            Rect at = node.world().bounds(node.rect());
            at = {Screen::get().toStage(camera.worldToScreen(at.min)),
                  Screen::get().toStage(camera.worldToScreen(at.max))};
            return Rect{glm::min(at.min, at.max), glm::max(at.min, at.max)};
        };
        bool named = false;
        for (float t = 0; t < 4; t += 1 / 20.0f) {
            game.wait(1 / 20.0f);
            if (alphaOf(banner) <= 0.02f)
                continue;
            named = true;
            for (const Node* piece : {&hint.child("Hand"), &hint.findAll<Label>().at(0)->node()}) {
                if (alphaOf(hint) > 0.02f && piece->isVisible())
                    EXPECT_FALSE(onStage(*piece).overlaps(drawn(banner.child("Band"))))
                        << piece->name() << " at " << t << " s";
            }
        }
        EXPECT_TRUE(named) << "the place's name never showed";
    }
}

// A talk often begins as a place is reached, as on coming into town: the place's name stays clear of the talk box
// even where the box stands highest.
TEST(Layout, ThePlacesNameStandsClearOfTheTalkBox)
{
    BegunGame game({}, screenPictures);
    UIText& talk = scene::window();
    talk.SetTextFramePosition(TextControl::RestingHeight);
    talk.m_Text->show();
    ui().m_Header->ShowAreaName("しおかぜタウン");
    const Node& band = ui().m_Header->m_PlaceLabel->node().parent()->child("Band");
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        reshape(game, shape);
        EXPECT_FALSE(drawn(band).overlaps(drawn(*talk.m_Text)));
    }
}

// Where the map's mark of the player lies over a place's name, the name is drawn over it.
TEST(Layout, TheMapsMarkOfThePlayerHidesNoName)
{
    BegunGame game({}, screenPictures);
    game.tap("UIManager.OnShowMap");
    game.wait(1);
    const Node& mark = *ui().m_Map->m_Mark;
    std::vector<const Node*> drawOrder;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        drawOrder.push_back(&node);
        for (const Node* child : node.children())
            visit(*child);
    };
    visit(Engine::get().sceneRoot());
    const auto drawnAt = [&](const Node& node) { return std::ranges::find(drawOrder, &node) - drawOrder.begin(); };
    int covered = 0;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        reshape(game, shape);
        for (const Ref<Node>& name : ui().m_Map->m_AreaName) {
            const Node& text = name->child("Text");
            for (const Image* piece : mark.findAll<Image>()) {
                if (!text.isVisible() || !drawn(piece->node()).overlaps(drawn(text)))
                    continue;
                ++covered;
                EXPECT_GT(drawnAt(text), drawnAt(piece->node())) << name->name() << " lies under " << piece->name();
            }
        }
        keepsake(game, fmt::format("map-{}x{}", shape.width, shape.height));
    }
    EXPECT_GT(covered, 0) << "the mark should touch a name for this to prove anything";
}

// The first steps' hints show a likeness of a button where the button itself will be: on a wide screen the side
// buttons keep to the edges, and so must their hints.
TEST(Layout, EveryHintOfTheFirstStepsLiesOnItsButton)
{
    BegunGame game({}, screenPictures);
    UIHeader& header = *ui().m_Header;
    UIFooter& footer = *ui().m_Footer;
    header.ShowTutorial("ヌシに挑戦しよう", false); // the goal banner moves the quest button where its hint points
    const Node* buttons[] = {&footer.m_FishingButton->node(), &*footer.m_FishButton, &*header.m_BookButton,
                             &*header.m_Quest, &*footer.m_ItemButton};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        reshape(game, shape);
        for (int hint = 0; hint < std::ssize(buttons); ++hint) {
            ui().m_Tutorial->ShowSubTutorial(hint);
            game.wait(0.5f);
            const Node& likeness = ui().m_Tutorial->m_SubTutorials.at(hint)->child("Tap");
            EXPECT_LT(glm::distance(drawn(likeness).centre(), drawn(*buttons[hint]).centre()), 12)
                << buttons[hint]->name();
            ui().m_Tutorial->CloseSubTutorial(hint);
        }
    }
}
