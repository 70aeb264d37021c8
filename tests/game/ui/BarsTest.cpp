/*
 * Checks the header and footer of a begun game: the figures they show, the warnings and refusals
 * they give, and where they stand on screens of several shapes. A second group moves the player
 * about the town and measures speech bubbles, marks and price tags against those bars. For that,
 * things drawn in the world are projected through the character camera into stage units, the same
 * units as the bars' own rectangles. Tests change the save directly or through the game's own
 * calls, then read the widgets.
 */
#include "Screens.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/GuideMarker.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMiniMap.h"
#include "game/ui/UIPop.h"
#include "support/verbs/Read.h"

#include <fmt/format.h>

namespace {

const Template& iconOf(const char* item)
{
    return itemData().GetItemParam(item)->m_Icon;
}

// Sets the save and the gauge together. The footer takes a share of the maximum and not points, so
// 11 of 100 is passed on as 0.11.
void setLife(int life)
{
    playerData().SetLife(life);
    ui().m_Footer->SetLife(float(life) / playerData().GetMaxLife());
}

} // namespace

TEST(Header, ShowsThePurse)
{
    // A purse below zero, here -5, must be shown as 0 and not with a minus sign.
    BegunGame game({.edit = [](PlayerData& data) { data.m_MainState.m_Money = -5; }});
    const UIHeader& header = *ui().m_Header;
    EXPECT_EQ(header.m_MoneyLabel->text(), "0");
    EXPECT_EQ(header.m_DiaLabel->text(), "0");

    gameManager().giveItem("Dia", 999);
    ui().UpdateCoin(1234567);
    EXPECT_EQ(header.m_MoneyLabel->text(), "1,234,567");
    EXPECT_EQ(header.m_DiaLabel->text(), "999");
    // 999 is still written out in full; one more makes 1000, which the label gives as "999+".
    gameManager().giveItem("Dia", 1);
    ui().UpdateCoin(0);
    EXPECT_EQ(header.m_DiaLabel->text(), "999+");
}

TEST(Header, ShowsTheGoalTheGuideAndRunningEffects)
{
    BegunGame game({.coins = 12480, .level = 12, .items = {{"Dia", 36}}}, screenPictures);
    UIHeader& header = *ui().m_Header;
    gameManager().m_Marker->m_StartTarget = gameMain().m_HouseObject;
    header.ShowTutorial("魚を釣って依頼主に報告しよう", false);
    // The starting state is read and not assumed: the tap has to flip whichever it was, and the
    // marker has to follow.
    const bool wasGuided = playerData().GetGuideActive();
    game.tap("UIManager.OnChangeGuideActive");
    EXPECT_NE(playerData().GetGuideActive(), wasGuided);
    EXPECT_EQ(gameManager().m_Marker->m_Active->isShown(), !wasGuided);

    header.ShowBaitEffectInfo("ふつうのエサ", 3, iconOf("Bait01"));
    header.ShowStaminaEffectInfo(iconOf("Power01"));
    // A second stamina effect takes the first one's place, which is why a single icon is expected
    // in the frame afterwards.
    header.ShowStaminaEffectInfo(iconOf("Power02"));
    header.ShowRadarEffectInfo({});
    // 3903 seconds are 65 minutes and 3 seconds: the minutes run on past 59 and are not split into
    // hours.
    header.UpdateStaminaEffectTimer(TimeSpan::fromSeconds(3903));
    header.ShowAreaName("はじまりの浜");
    inspect(game, "busy");
    EXPECT_EQ(header.m_Stamina->child("Frame/Icon").childCount(), 1);
    EXPECT_FALSE(header.m_Radar->isShown());
    EXPECT_TRUE(game.sees("=65:03"));
    EXPECT_TRUE(game.sees("=残り3"));

    game.tap("UIManager.OnCancelBaitItem");
    EXPECT_FALSE(header.m_Bait->isShown());
}

// Where the postman's bubble is drawn, in stage units, and how clearly it can be seen.
struct SeenBubble {
    // Starts inside out, with min above max, so that the first corner taken in sets both ends.
    Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
    float alpha = 0;
    float tailX = 0;
};

// Finds the postman among all event objects by his id and measures his bubble. The bubble lies in
// the world, so each corner goes from the node to the world, through the camera to the screen, and
// then to the stage. A bubble faded to nothing still counts as visible here; callers must look at
// alpha to tell whether a player would see it.
SeenBubble postmansBubble()
{
    const std::vector<EventObject*> markers = Engine::get().sceneRoot().findAll<EventObject>(Node::Search::All);
    const auto found = std::ranges::find(markers, "Mob003", &EventObject::m_ID);
    EXPECT_NE(found, markers.end());
    const EventObject& postman = **found;
    EXPECT_TRUE(postman.m_Comment->isVisible());
    const Node& bubble = *postman.m_CommentLabel->node().parent();
    const Camera& camera = *gameManager().m_CharaCamera;
    const auto onStage = [&](Vec2 world) { return Screen::get().toStage(camera.worldToScreen(world)); };
    SeenBubble seen{.alpha = postman.m_Comment->get<OpacityGroup>().alpha(),
                    .tailX = onStage(postman.m_CommentArrow->position()).x};
    for (const Vec2 corner : {bubble.rect().min, bubble.rect().max}) {
        const Vec2 stage = onStage(bubble.world().point(corner));
        seen.drawn.min = glm::min(seen.drawn.min, stage);
        seen.drawn.max = glm::max(seen.drawn.max, stage);
    }
    return seen;
}

// How far a rectangle on the stage keeps from the nearest of the town's buttons, its mini map and the screen's sides;
// below 0 when something covers it or it is cut.
float gapToTheBars(const Rect& drawn)
{
    const UIHeader& header = *ui().m_Header;
    // The stage's origin is in its middle, so its sides lie at -edge and +edge. With an edge of
    // 320, a rectangle from -300 to 100 keeps 20 on the left and 220 on the right, and the gap
    // starts at 20.
    const float edge = Screen::get().stageSize().x / 2;
    float gap = std::min(drawn.min.x + edge, edge - drawn.max.x);
    for (const Ref<Node>& part : {header.m_BookButton, header.m_ProfileButton, header.m_SelfAdsButton, header.m_Quest,
                                  header.m_MoneyButton, header.m_SettingButton, Ref<Node>(header.m_MiniMap->node())}) {
        // A button that is hidden at the moment covers nothing and must not narrow the gap.
        if (!part->isVisible())
            continue;
        const Rect covered = part->world().bounds(part->rect());
        // Per axis this is the distance between the two rectangles, negative where they overlap.
        // The larger axis counts, because being apart on one is enough: (-30, 12) gives 12, while
        // (-30, -5) gives -5, which means covered.
        const Vec2 apart = glm::max(covered.min - drawn.max, drawn.min - covered.max);
        gap = std::min(gap, std::max(apart.x, apart.y));
    }
    return gap;
}

// The figures of the price tags that can be seen, in stage units, and how clearly.
std::vector<std::pair<Rect, float>> seenPrices()
{
    std::vector<std::pair<Rect, float>> seen;
    const Camera& camera = *gameManager().m_CharaCamera;
    const float edge = Screen::get().stageSize().x / 2;
    for (const Label* price : Engine::get().sceneRoot().findAll<Label>()) {
        const Node& tag = *price->node().parent();
        // A price tag is known by its shape in the tree: a label named Price directly under a node
        // named Canvas. Any other label is passed over.
        if (price->name() != "Price" || tag.name() != "Canvas")
            continue;
        Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec2 corner : {price->node().rect().min, price->node().rect().max}) {
            const Vec2 stage = Screen::get().toStage(camera.worldToScreen(price->node().world().point(corner)));
            drawn.min = glm::min(drawn.min, stage);
            drawn.max = glm::max(drawn.max, stage);
        }
        const OpacityGroup* fade = tag.tryGet<OpacityGroup>();
        // Tags wholly past a side, or with their centre too far up or down, are left out. One that
        // is cut by a side stays in, so that the caller's gap comes out negative and the test
        // fails. A tag without an OpacityGroup counts as fully opaque.
        if (drawn.max.x > -edge && drawn.min.x < edge && std::abs(drawn.centre().y) < 560)
            seen.emplace_back(drawn, fade ? fade->alpha() : 1.0f);
    }
    return seen;
}

TEST(Header, SpeechBubblesInTheWorldStayClearOfTheSideButtons)
{
    BegunGame game;
    const Vec2 postman = gameMain().GetAllCharaObject("Mob003").at(0)->position();
    putPlayerAt(game, postman + Vec2(-2.7f, 1.8f)); // the postman stands a little left of the right-hand buttons
    game.wait(4);
    const SeenBubble beside = postmansBubble();
    EXPECT_EQ(beside.alpha, 1);
    EXPECT_GE(gapToTheBars(beside.drawn), 4);
    EXPECT_GT(beside.drawn.max.y,
              ui().m_Header->m_SelfAdsButton->world().bounds(ui().m_Header->m_SelfAdsButton->rect()).min.y)
        << "the bubble should be beside the button for this to prove anything";
    EXPECT_TRUE(beside.tailX > beside.drawn.min.x && beside.tailX < beside.drawn.max.x)
        << "the tail has left the bubble";
    putPlayerAt(game, postman + Vec2(-3.4f, 1.4f)); // the postman stands right under the buttons
    game.wait(0.5f);
    // With no clear place left, the bubble is expected to fade out entirely, not to stay half
    // covered.
    EXPECT_EQ(postmansBubble().alpha, 0);
}

// A bubble over a speaker's head lies over whoever stands just behind them: it lets the player show through.
TEST(Header, ASpeechBubbleLetsThePlayerStandingBehindItShowThrough)
{
    BegunGame game;
    const auto postman = [] { return gameMain().GetAllCharaObject("Mob003").at(0)->position(); };
    // A player higher up than the postman stands behind him. At (2.2, 0) she is beside him and at
    // (0, -1.2) in front, and there the bubble has to be whole.
    const struct {
        Vec2 fromTheFeet;
        bool behind;
    } cases[] = {{{0, 0.5f}, true}, {{0.3f, 0.7f}, true}, {{2.2f, 0}, false}, {{0, -1.2f}, false}};
    for (const auto& test : cases) {
        putPlayerAt(game, postman() + test.fromTheFeet);
        game.wait(1);
        const float alpha = postmansBubble().alpha;
        if (test.behind) {
            // Both bounds matter: the bubble must fade enough to show the player, yet not vanish,
            // since it is still there to be read.
            EXPECT_GT(alpha, 0) << "the bubble went out of sight";
            EXPECT_LT(alpha, 0.5f) << "the bubble hides the player " << test.fromTheFeet.x << "," << test.fromTheFeet.y;
        } else {
            EXPECT_EQ(alpha, 1) << test.fromTheFeet.x << "," << test.fromTheFeet.y;
        }
    }
}

// The pig of a scene wears its "!" above every figure: over the face of the player standing behind it, straight or on a
// slant, it lets her show through, and anywhere else it is whole, over her legs too.
TEST(Header, AMarkOverAHeadLetsThePlayerStandingBehindItShowThrough)
{
    BegunGame game;
    Node& grandma = eventControl().GetCharaEvent("Mob118").node();
    EventObject& pig = eventControl().GetCharaEvent("Pig001-21");
    const Vec2 spot = grandma.position();
    // Grandma's group is hidden and the pig's is brought to her spot, so that the pig's mark is
    // tried at a known place. The spot has to be read before this, and the offsets below are
    // measured from it.
    grandma.parent()->parent()->hide();
    Node& stand = *pig.node().parent()->parent();
    stand.setPosition(spot);
    stand.show();
    pig.ChangeIcon(EventObject::IconModeType::Event);
    const OpacityGroup& mark = pig.m_EventIcon->get<OpacityGroup>();
    // At a height of about 0.8 her face is behind the mark, also when she stands 0.41 to the left
    // or 0.45 to the right. At 1.2 she is so far up that the mark covers her legs, so it stays
    // whole.
    const struct {
        Vec2 fromTheFeet;
        bool behind;
    } cases[] = {{{0, 0.8f}, true},  {{-0.41f, 0.77f}, true}, {{0.45f, 0.8f}, true},
                 {{0, 1.2f}, false}, {{2.2f, 0}, false},      {{0, -1.2f}, false}};
    for (const auto& test : cases) {
        putPlayerAt(game, spot + test.fromTheFeet);
        game.wait(1);
        // Without this an alpha could be judged on a mark that is not shown at all.
        ASSERT_TRUE(pig.m_EventIcon->isVisible());
        if (test.behind)
            EXPECT_LT(mark.alpha(), 0.5f)
                << "the mark hides the player " << test.fromTheFeet.x << "," << test.fromTheFeet.y;
        else
            EXPECT_EQ(mark.alpha(), 1) << test.fromTheFeet.x << "," << test.fromTheFeet.y;
    }
}

// On every shape of screen, wherever the player stands round the postman and the gate to the harbour, his bubble and
// the gate's price are clear of the buttons, the mini map and the screen's sides by a margin, or not shown at all.
TEST(Header, WhatTheTownGivesToReadStaysClearOfTheBarsAndInsideTheScreen)
{
    BegunGame game({}, screenPictures);
    // Every x is tried with every y of its shape: 9 by 6, then 7 by 4 twice, which makes 110
    // places. Each costs half a second of game time, so adding a row or column lengthens the test
    // noticeably.
    const struct {
        int width, height;
        std::vector<float> xs, ys; // where the player stands
    } shapes[] = {
        {640, 1120, {-1, -0.5f, 0, 0.5f, 1, 1.5f, 2, 2.5f, 3}, {1.6f, 2.0f, 2.4f, 2.8f, 3.2f, 4.0f}},
        {450, 1000, {-1, 0, 0.5f, 1, 1.5f, 2, 3}, {1.6f, 2.4f, 3.2f, 4.0f}},
        {1280, 720, {-6, -5, -4, -3, -2, -1, 0}, {1.6f, 2.4f, 3.2f, 4.0f}},
    };
    // Count what was really seen. If every bubble or price stayed hidden, the checks inside the
    // loops would never run and the test would prove nothing.
    int bubbles = 0, prices = 0;
    for (const auto& [width, height, xs, ys] : shapes) {
        game.resize(width, height);
        for (const float y : ys) {
            for (const float x : xs) {
                putPlayerAt(game, {x, y});
                game.wait(0.5f);
                const std::string where = fmt::format("at {}x{} with the player at {}, {}", width, height, x, y);
                const SeenBubble bubble = postmansBubble();
                if (bubble.alpha > 0) {
                    ++bubbles;
                    // A bubble has to keep 4 units clear, while a price below may touch a bar or a
                    // side as long as it is not covered or cut.
                    EXPECT_GE(gapToTheBars(bubble.drawn), 4) << "the postman's bubble " << where;
                }
                for (const auto& [drawn, alpha] : seenPrices()) {
                    if (alpha > 0) {
                        ++prices;
                        EXPECT_GE(gapToTheBars(drawn), 0) << "a price " << where;
                    }
                }
            }
        }
        keepsake(game, fmt::format("town-{}x{}", width, height));
    }
    EXPECT_GT(bubbles, 0);
    EXPECT_GT(prices, 0);
}

TEST(Header, KeepsToTheEdgesOfAWideScreen)
{
    BegunGame game;
    const UIHeader& header = *ui().m_Header;
    // How far each stands from its own edge of the screen, which is the same on every shape of screen.
    const std::pair<Ref<Node>, float> fromLeft[] = {{header.m_MoneyButton, 12}, {header.m_Quest, 8}};
    const std::pair<Ref<Node>, float> fromRight[] = {
        {header.m_SelfAdsButton, 8}, {header.m_BookButton, 8}, {header.m_MiniMap->node(), 8}};
    for (const auto& [width, height] : {std::pair{640, 1120}, {1280, 720}, {720, 1280}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        game.resize(width, height);
        game.wait(0.5f);
        // Read again after each resize, because the stage's width changes with the shape of the
        // screen.
        const float edge = Screen::get().stageSize().x / 2;
        for (const auto& [node, distance] : fromLeft)
            EXPECT_NEAR(node->world().bounds(node->rect()).min.x, -edge + distance, 1) << node->name();
        for (const auto& [node, distance] : fromRight)
            EXPECT_NEAR(node->world().bounds(node->rect()).max.x, edge - distance, 1) << node->name();
    }
}

// A tall screen moves the bars outwards; the aquarium's fish list goes up with its header, keeping its size.
TEST(Bars, MoveOutwardsOnATallScreen)
{
    BegunGame game;
    UIManager& screens = ui();
    // The number is the way each bar moves: 1 for up, -1 for down. The fish list shares the
    // header's direction.
    const std::pair<Ref<Node>, float> bars[] = {
        {screens.m_Header->node(), 1}, {screens.m_Footer->node(), -1}, {screens.m_AquaFishList->m_ListBase, 1}};
    std::vector<Vec2> before;
    for (const auto& [bar, way] : bars)
        before.push_back(bar->localPosition());
    const Vec2 listSize = screens.m_AquaFishList->m_ListBase->size();
    game.resize(450, 1000);
    game.wait(0.5f);
    // The checks below are written for a shift of 80, so they are pointless if this one differs.
    ASSERT_FLOAT_EQ(screens.m_adjY, 80);
    for (size_t i = 0; i < std::size(bars); ++i)
        EXPECT_FLOAT_EQ(bars[i].first->localPosition().y, before[i].y + bars[i].second * 80) << bars[i].first->name();
    EXPECT_EQ(screens.m_AquaFishList->m_ListBase->size(), listSize);
}

TEST(Footer, WarnsOfLowLife)
{
    BegunGame game;
    const UIFooter& footer = *ui().m_Footer;
    // Out of 100, the mark appears at 10 while the gauge turns red only below that, at 9. At 0 the
    // gauge stays red but the mark is gone.
    const struct {
        int life;
        bool red, marked;
    } cases[] = {{11, false, false}, {10, false, true}, {9, true, true}, {0, true, false}};
    for (const auto& [life, red, marked] : cases) {
        SCOPED_TRACE(life);
        setLife(life);
        EXPECT_EQ(footer.m_LifeGauge->fillImage()->color() == GameConstant::FISHING_LIFE_RED, red);
        EXPECT_EQ(footer.m_LimitHP->isShown(), marked);
        EXPECT_EQ(footer.m_GaugeNum->text(), std::to_string(life) + "/100");
    }
}

TEST(Footer, SellsHalfARefillOnlyToThoseWhoCanPay)
{
    // Half a refill costs 10 and gives back half of the maximum: 19 becomes 9, and life goes from
    // 5 to about 55. The 9 left do not pay for another, so the button is no longer offered.
    BegunGame game({.items = {{"Dia", 19}}}, screenPictures);
    game.tap("UIManager.OnShowFishingLitePop");
    EXPECT_FALSE(popups().m_Recharge->isShown()) << "life is full";

    setLife(5);
    game.tap("UIManager.OnShowFishingLitePop");
    inspect(game, "refill");
    game.tap("UIManager.OnRechargeHalf");
    EXPECT_NEAR(playerData().GetLife(), 55, 1);
    EXPECT_EQ(ui().m_Header->m_DiaLabel->text(), "9");

    game.tap("UIManager.OnShowFishingLitePop");
    game.wait(0.5f);
    EXPECT_FALSE(game.sees("UIManager.OnRechargeHalf"));
}

TEST(Footer, RefusesACastForLifeFirstAndThenForRoom)
{
    // Twenty fish fill the tanks, so at life 10 both reasons to refuse hold and the one about life
    // must win. At 11 there is life enough to cast, and the lack of room is what remains.
    BegunGame game({.fish = std::vector<PreparedSave::Fish>(20, {"Fish001"})}, screenPictures);
    setLife(10);
    ui().OnFishingStart();
    EXPECT_FALSE(popups().m_FishLimit->isShown());
    game.tap("UIManager.OnCloseFishingLitePop");

    setLife(11);
    ui().OnFishingStart();
    inspect(game, "tanks-full");
    EXPECT_FALSE(popups().m_Recharge->isShown());
    game.tap("UIManager.OnCloseFishingLimit");
}

TEST(Footer, HidesAStrangersName)
{
    BegunGame game({}, screenPictures);
    UIFooter& footer = *ui().m_Footer;
    // Any character will do as the speaker, since the name is overwritten before the footer is
    // asked to show it.
    EventObject& speaker = *gameMain().m_CharaList.at(0)->findFirst<EventObject>(Node::Search::All);
    const auto shownName = [&](const char* name) {
        speaker.m_EventName = name;
        footer.ChangeTalkingButton(speaker);
        return footer.m_TalkingButtonLabel->text();
    };
    // Without the flag the builder's name is masked, but another name is shown as it is, so the
    // mask belongs to that one name. With the flag set the same name appears.
    playerData().RemoveEventFlag("CheckBuilder");
    EXPECT_EQ(shownName("建築士"), "？？？");
    EXPECT_EQ(shownName("おじさん"), "おじさん");
    playerData().AddEventFlag("CheckBuilder");
    EXPECT_EQ(shownName("建築士"), "建築士");
    EXPECT_FALSE(game.sees("UIManager.OnFishingStart"));
    inspect(game, "talk");
}

TEST(Footer, CountsGrownFishAndSkipsDamagedOnes)
{
    BegunGame game({.fish = std::vector<PreparedSave::Fish>(4, {"Fish001"})});
    UIFooter& footer = *ui().m_Footer;
    const Strings ids = playerData().GetAquaAllFishList();
    // Returns a reference into the save itself, so the edits below change the player's own
    // records.
    const auto values = [&](int fish) -> Strings& { return *playerData().GetItemValue(ids.at(fish)); };
    constexpr int growth = GameUtils::FishItemValue::Growth;
    // Each fish gets a record in a different state. The first is fully grown and is the one that
    // counts. The one cut to 8 values must end up with a growth of "None", the one cut to 3 is
    // left as it is, and the one given an extra value ends with 10.
    values(0).at(growth) = "Max";
    values(1).resize(8);
    values(2).resize(3);
    values(3).push_back("extra");
    // An id with no record behind it must be passed over without upsetting the count.
    playerData().AddAquaState("a fish with no entry");

    footer.CheckFishInfo();
    EXPECT_EQ(footer.m_FishInfo->get<Label>("Text").text(), "1");
    EXPECT_TRUE(footer.m_FishInfo->isShown());
    EXPECT_EQ(values(1).at(growth), "None");
    EXPECT_EQ(values(2).size(), 3u);
    EXPECT_EQ(values(3).size(), 10u);

    // Once the notice has been dismissed, the grown fish stands at "Check" instead of "Max", so a
    // new count finds nothing to announce and the notice stays hidden.
    footer.CheckFishInfoOff();
    footer.CheckFishInfo();
    EXPECT_EQ(values(0).at(growth), "Check");
    EXPECT_FALSE(footer.m_FishInfo->isShown());
}
