/*
 * Checks what the renderer draws, in which order and at what cost. Some tests ask the world index
 * directly for the drawables in the camera's view, without drawing a frame. Others capture a
 * picture and compare single pixels, named by stage points, which the screen turns into pixel
 * positions. The two ways complement each other: the first proves sorting and culling, the second
 * colours, masks and layers.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldIndex.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

class RenderTest : public EngineTest {
protected:
    static std::vector<std::string> drawOrder()
    {
        std::vector<std::string> names;
        for (const WorldIndex::Item& item : WorldIndex::get().backToFront(Camera::main()->visibleRect()))
            names.push_back(item.drawable->name());
        return names;
    }

    // The limit is on the length of the difference over red, green and blue, each from 0 to 1, so
    // one channel alone may be off by about 7 of 255. Alpha is not compared.
    static void expectColor(const Pixels& picture, Vec2 stagePoint, uint32_t rgb)
    {
        const Vec2 pixel = Screen::get().fromStage(stagePoint);
        const Color seen = picture.at(int(pixel.x), int(pixel.y)), wanted = Color::hex(rgb);
        EXPECT_LT(glm::length(Vec3(seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b)), 0.03f)
            << fmt::format("at {} {}: {} {} {}", stagePoint.x, stagePoint.y, seen.r, seen.g, seen.b);
    }
};

TEST_F(RenderTest, TheWorldSortsByLayerOrderAndYWithGroupsAsOne)
{
    load(R"(<Camera name="Camera"/>
        <Sprite name="Raised" pos="0 3" order="1"/>
        <Sprite name="Near" pos="0 -1"/>
        <SortGroup name="Person" pos="0 -1.5" sortOffset="1.5">
          <Sprite name="Body" pos="0 -2"/><Sprite name="Hat" pos="0 2"/>
        </SortGroup>
        <Sprite name="Far" pos="0 1"/>
        <Sprite name="Sea" pos="0 -3" order="9" sortLayer="Stage/Sea"/>)");
    // Layer outranks order, and order outranks y, where the higher is further back. Person sorts
    // at -1.5 + 1.5 = 0, between Far at 1 and Near at -1. Its children keep together, and Hat
    // follows Body although it stands higher.
    EXPECT_THAT(drawOrder(), ElementsAre("Sea", "Far", "Body", "Hat", "Near", "Raised"));

    // A child with another order leaves its group's place and is drawn even after Raised. Body
    // stays with the group, which now sorts at 1 + 1.5 = 2.5, behind Far.
    at("Person/Hat").get<Sprite>().setOrder(200);
    at("Person").setLocalY(1);
    EXPECT_THAT(drawOrder(), ElementsAre("Sea", "Body", "Far", "Near", "Raised", "Hat"));
}

TEST_F(RenderTest, OnlyWhatIsInViewIsListedAsThingsMoveHideAndDie)
{
    load(R"(<Camera name="Camera"/><UIRoot name="UI"/>
        <node name="Boat" pos="100 0"><Sprite name="Sail" sprite="ui/star"/></node>
        <Sprite name="Rock" sprite="ui/star"/>
        <Sprite name="Sea" mode="solid" size="500 500" order="-1"/>)");
    EXPECT_THAT(drawOrder(), ElementsAre("Sea", "Rock"));
    at("Boat").setPosition({0, 1});
    EXPECT_THAT(drawOrder(), ElementsAre("Sea", "Sail", "Rock"));
    at("Rock").hide();
    // Moved while hidden, so the index must list it at its new place once it is shown. Sea reaches
    // 250 each way and is still in view there, while Sail is not.
    at("Rock").setPosition({-80, -80});
    at("Rock").show();
    at("Camera").setPosition({-80, -80});
    EXPECT_THAT(drawOrder(), ElementsAre("Sea", "Rock"));
    at("Sea").destroy();
    at("Rock").setParent(&at("UI"));
    step();
    EXPECT_THAT(drawOrder(), testing::IsEmpty());
}

TEST_F(RenderTest, ACaptureShowsTheWorldUnderTheWidgetsWithYUp)
{
    Screen::get().resize(320, 700);
    load(R"(<Camera name="Camera" halfHeight="7" background="#000000" tint="#FF80FF"/>
        <Sprite name="Top" mode="solid" pos="0 5" size="6 2"/>
        <Sprite name="Glow" mode="solid" pos="2 5" size="1 1" color="#00FF00" additive="true"/>
        <Sprite name="Flipped" sprite="ui/shade" pos="0 -5" scale="2" flipY="true" color="#0000FF"/>
        <UIRoot name="Cover" order="1"><Image name="Blue" pos="-200 500" size="50 50" color="#0000FF"/></UIRoot>
        <UIRoot name="UI">
          <Image name="Red" pos="-200 500" size="100 100" color="#FF0000"/>
          <Mask name="Round" size="200 200" radius="100">
            <OpacityGroup alpha="0.5"/><Image name="Big" size="400 400"/>
          </Mask>
          <Image name="Shape" pos="200 200" sprite="ui/coin" tone="flat" color="#00FF00"/>
          <Image name="Dial" pos="-200 -200" sprite="ui/circle" fill="0.3" fillFrom="clockwise"/>
        </UIRoot>)");
    // Two stage units make one pixel. The camera shows 14 world units over these 1400, so a world
    // unit is 100 stage units and Top at (0, 5) is found at (0, 500).
    EXPECT_EQ(at("UI").size(), Vec2(640, 1400));

    const Pixels picture = Renderer::get().capture();
    // The tint turns white Top into FF80FF, and Glow's green adds up to full white there. Cover's
    // order puts Blue above Red though it is loaded first. Inside the mask white at half opacity
    // over black gives 808080, and (90, 90) is 127 from its centre, outside the radius of 100. The
    // tint leaves the widgets alone.
    const std::pair<Vec2, uint32_t> expected[] = {
        {{0, 500}, 0xFF80FF},     {{200, 500}, 0xFFFFFF},  {{0, -626}, 0x0000FF}, {{-200, 500}, 0x0000FF},
        {{-240, 500}, 0xFF0000},  {{90, 0}, 0x808080},     {{90, 90}, 0x000000},  {{200, 200}, 0x00FF00},
        {{-170, -170}, 0xFFFFFF}, {{-230, -170}, 0x000000}};
    for (const auto& [point, rgb] : expected)
        expectColor(picture, point, rgb);
}

TEST_F(RenderTest, ACutOfAPictureCanBeResizedAndShown)
{
    load(R"(<UIRoot name="UI">
        <Image name="Upper" pos="0 280" size="640 560" color="#FF0000"/>
        <Image name="Lower" pos="0 -280" size="640 560" color="#00FF00"/></UIRoot>
        <Camera name="Camera"/><Sprite name="Photo"/>)");
    const Pixels cut = Renderer::get().capture().cropped(-100, 460, 400, 400).resized(200, 200);
    // The cut starts 100 pixels left of the picture. Halved in size, its first 50 columns lie
    // outside and must be clear.
    EXPECT_EQ(cut.at(10, 100).a, 0);

    // Otherwise the widgets would cover the photo, and the colours below would be theirs.
    at("UI").hide();
    at("Photo").get<Sprite>().setSprite(SpriteRef::from(cut));
    const Pixels picture = Renderer::get().capture();
    expectColor(picture, {0, -40}, 0xFF0000);
    expectColor(picture, {0, -60}, 0x00FF00);
}

TEST_F(RenderTest, ALargeWorldCostsOnlyWhatIsOnScreen)
{
    load(R"(<Camera name="Camera" halfHeight="7.2" pos="75 100"/>)");
    for (int i = 0; i < 30000; ++i) {
        Node& node = Node::create("Star");
        node.setPosition(Vec2(i % 150, i / 150));
        node.add<Sprite>().setSprite("ui/star");
    }
    Renderer::get().capture();
    // Stars stand one unit apart, and rows 93 to 107 lie within 100 ± 7.2, which makes 15 rows of
    // 9. Sharing one sprite, they must go out in one call.
    EXPECT_EQ(Renderer::get().stats().drawables, 9 * 15);
    EXPECT_EQ(Renderer::get().stats().drawCalls, 1);
}

// A new scene's pages are read together once its frame has been laid out. One page drawn at several sizes and in two
// tones in that frame is read once, and each of those must still get its own pixels.
TEST_F(RenderTest, APageDrawnInSeveralSizesAndTonesInItsFirstFrameShowsEachRightly)
{
    load(R"(<UIRoot name="UI">
        <Image name="Large" pos="-150 0" size="240 240" sprite="ui/coin"/>
        <Image name="Small" pos="100 0" size="60 60" sprite="ui/coin"/>
        <Image name="SmallFlat" pos="200 0" size="60 60" sprite="ui/coin" tone="flat" color="#00FF00"/>
        <Image name="Tiny" pos="100 -200" size="20 20" sprite="ui/coin" tone="flat" color="#FF0000"/>
        </UIRoot>)");
    const Pixels picture = Renderer::get().capture();
    const auto seen = [&](Vec2 stagePoint) {
        const Vec2 pixel = Screen::get().fromStage(stagePoint);
        const Color color = picture.at(int(pixel.x), int(pixel.y));
        return uint32_t(std::lround(color.r * 255)) << 16 | uint32_t(std::lround(color.g * 255)) << 8
            | uint32_t(std::lround(color.b * 255));
    };
    // The small coin is compared with the middle of the large one in the same picture, so no
    // colour of the coin is written down here.
    expectColor(picture, {100, 0}, seen({-150, 0}));
    expectColor(picture, {200, 0}, 0x00FF00);
    expectColor(picture, {100, -200}, 0xFF0000);
    expectColor(picture, {-150, 200}, 0x0F204A);
}
