// Floods the world's real colliders as the player would walk and sail them, with the gates open and shut.
#include "app/Components.h"
#include "engine/assets/Assets.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Pixels.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteData.h"
#include "engine/render/SpriteRef.h"
#include "engine/render/TileMap.h"
#include "engine/render/WorldIndex.h"
#include "game/Hubs.h"
#include "game/economy/QuestData.h"
#include "game/events/EventObject.h"
#include "game/fishing/FishSpawner.h"
#include "game/stage/BridgeObject.h"
#include "game/stage/CharaControl.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/MapControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/Widgets.h"
#include "support/BegunGame.h"
#include "support/EngineTest.h"
#include "support/Roads.h"

#include <fmt/format.h>
#include <map>
#include <set>

using testing::Contains;
using testing::IsEmpty;

namespace {

constexpr float PlayerRadius = 0.22f, BiteRadius = 1;
constexpr Vec2 Home{0, 2.3f};
constexpr Rect Plane{{-89.6f, -117.12f}, {89.6f, 117.12f}};
constexpr Vec2 Casts[] = {{0, 1.36f}, {-0.05f, -1.3f}, {-1.64f, -0.3f}, {1.64f, -0.3f}};

bool isLand(Vec2 point)
{
    return physics::touchesTag(point, 0.001f, "BASE");
}

bool isOpenWater(Vec2 point)
{
    return !isLand(point) && !physics::touchesTag(point, 0.01f, "WALL");
}

// The points of a lattice that can be reached from a start. Its step is too short to stride over anything.
class Flood {
public:
    explicit Flood(const std::function<bool(Vec2)>& isFree, Vec2 start = Home)
    {
        for (std::vector<int> open{indexOf(start)}; !open.empty();) {
            const int index = open.back();
            open.pop_back();
            if (index < 0 || index >= int(m_states.size()) || m_states[index] != Unseen)
                continue;
            m_states[index] = isFree(pointOf(index)) ? Reached : Blocked;
            if (m_states[index] == Reached)
                open.insert(open.end(), {index - 1, index + 1, index - Columns, index + Columns});
        }
    }

    bool has(Vec2 point) const { return m_states.at(indexOf(point)) == Reached; }
    bool any(const Rect& rect, const std::function<bool(Vec2)>& test) const
    {
        const int low = indexOf(glm::max(rect.min, Plane.min)), high = indexOf(glm::min(rect.max, Plane.max));
        for (int row = low / Columns; row <= high / Columns; ++row) {
            for (int index = row * Columns + low % Columns; index <= row * Columns + high % Columns; ++index) {
                if (m_states[index] == Reached && test(pointOf(index)))
                    return true;
            }
        }
        return false;
    }
    bool touches(Collider& collider) const
    {
        const Rect bounds = collider.bounds();
        return any({bounds.min - PlayerRadius, bounds.max + PlayerRadius},
                   [&](Vec2 point) { return collider.touches(point, PlayerRadius); });
    }

private:
    enum State : uint8_t { Unseen, Reached, Blocked };
    static constexpr float Step = 0.2f;
    static constexpr int Columns = 897, Rows = 1173;

    static int indexOf(Vec2 point)
    {
        const glm::ivec2 cell(glm::round((point - Plane.min) / Step));
        return cell.y * Columns + cell.x;
    }
    static Vec2 pointOf(int index) { return Plane.min + Vec2(index % Columns, index / Columns) * Step; }

    std::vector<State> m_states = std::vector<State>(Columns * Rows);
};

class WorldTest : public EngineTest {
protected:
    WorldTest()
    {
        registerAllComponents(registry());
        // The aquarium building refers to its hall and till, which lie outside the world.
        load(R"(<include file="world/world.xml"/>
                <node id="exhibit"/>
                <node id="till"><Button/><gauge name="Gauge"/><text name="Stored"/><text name="Limit"/><node name="Full"/></node>)");
        at("World/Unlocks").hide();
        m_open.emplace([](Vec2 point) { return !physics::isBlocked(point, PlayerRadius); });
    }

    Flood floodWithout(const std::vector<Rect>& walls) const
    {
        return Flood([&](Vec2 point) {
            return m_open->has(point)
                && std::ranges::none_of(walls, [&](const Rect& it) { return it.contains(point); });
        });
    }

    // With every other gate open.
    Flood floodWithShut(const Strings& gates) const
    {
        std::vector<Rect> walls;
        for (const std::string& name : gates) {
            Node& marker = *at("World/Unlocks").findBelow(name);
            const Node& gate = name.starts_with("UnlockBridge") ? *marker.parent() : marker;
            for (Collider* collider : gate.findAll<Collider>(Node::Search::All)) {
                if (!collider->isTrigger())
                    walls.push_back({collider->bounds().min - 0.1f, collider->bounds().max + 0.1f});
            }
        }
        return floodWithout(walls);
    }

    bool enters(const Flood& flood, const std::string& area) const
    {
        return flood.touches(at("World/Areas").get<Collider>(area));
    }

    bool isFreeLand(Vec2 point) const { return isLand(point) && m_open->has(point); }

    std::optional<Flood> m_open;
};

// An area lies behind another when its road starts there, or behind one that does, unless there is another way in.
bool liesBehind(const std::string& area, const std::string& first)
{
    if (area == first)
        return true;
    const auto road = std::ranges::find(roads(), area, &Road::area);
    return road != roads().end() && road->otherWays.empty() && liesBehind(road->from, first);
}

TEST_F(WorldTest, NoGateCanBeWalkedOrSailedRound)
{
    for (const Road& road : roads()) {
        Strings bars = road.gates;
        if (!road.passage.empty())
            bars.push_back(road.passage);
        for (const std::string& gate : bars) {
            Strings shut = road.otherWays;
            shut.push_back(gate);
            const Flood flood = floodWithShut(shut);
            EXPECT_TRUE(enters(flood, road.from)) << road.from << " lies behind " << gate;
            for (const Road& other : roads()) {
                if (liesBehind(other.area, road.area))
                    EXPECT_FALSE(enters(flood, other.area)) << other.area << " is open in spite of " << gate;
            }
        }
    }

    const std::pair<std::string, Vec2> nooks[] = {
        {"UnlockArea003", {-39.4f, 19}}, {"UnlockArea008-2", {-33, 43}}, {"UnlockBridge019", {-70.4f, -69}}};
    for (const auto& [gate, point] : nooks) {
        EXPECT_TRUE(m_open->has(point)) << gate;
        EXPECT_FALSE(floodWithShut({gate}).has(point)) << gate;
    }
}

TEST_F(WorldTest, TheLanesThatTheStoryBarsAreTheOnlyWays)
{
    const std::tuple<Vec2, Vec2, std::string> lanes[] = {
        {{-6, 7}, {0.5f, 1.6f}, "Area02"},      {{-26, 4.6f}, {0.5f, 3.6f}, "Area03"},
        {{40.2f, 39}, {0.5f, 3.2f}, "Area11"},  {{46.4f, 39}, {0.5f, 3.6f}, "Area11"},
        {{75, 30}, {3.2f, 0.5f}, "Area11"},     {{-57.4f, -11.6f}, {0.5f, 6}, "Area23"},
        {{-38.5f, 81}, {3.6f, 0.5f}, "Area27"}, {{-4.6f, 82.4f}, {0.5f, 3.6f}, "AreaEX3"},
    };
    for (const auto& [centre, size, area] : lanes)
        EXPECT_FALSE(enters(floodWithout({Rect::around(centre, size)}), area)) << centre.x << ", " << centre.y;
}

// An area change between the two lines would disarm the far one.
TEST_F(WorldTest, EachPassageWarnsBeforeItThrowsBackWithinOneArea)
{
    for (const std::string passage : {"AreaBlock001", "AreaBlock002", "AreaBlock003", "AreaBlock004"}) {
        Collider& near = at("World/Unlocks").get<Collider>(passage + "a");
        Collider& far = at("World/Unlocks").get<Collider>(passage + "b");
        const Flood before = floodWithout({near.bounds()}), between = floodWithShut({passage + "b"});
        EXPECT_FALSE(before.touches(far)) << passage;
        EXPECT_TRUE(between.touches(far)) << passage;
        for (const Node* area : at("World/Areas").children())
            EXPECT_EQ(enters(before, area->name()), enters(between, area->name())) << passage << " " << area->name();
    }
}

TEST_F(WorldTest, EveryMarkerCanBeReachedInsideItsOwnArea)
{
    for (const char* root : {"World/Outside", "World/Areas", "World/Unlocks", "World/Events"}) {
        for (const EventObject* marker : at(root).findAll<EventObject>(Node::Search::All)) {
            if (Collider* trigger = marker->node().tryGet<Collider>())
                EXPECT_TRUE(m_open->touches(*trigger)) << marker->node().path();
        }
    }
    for (const Node* map : at("World/Outside").children()) {
        const Rect area = at("World/Areas").get<Collider>(map->name()).bounds();
        for (const Node* character : map->child("Characters").children())
            EXPECT_TRUE(area.overlaps(Rect::around(character->position(), Vec2(2)))) << character->path();
        for (const Node* object : map->child("Objects").children()) {
            if (const Node* icon = object->find("Inside/Icon"))
                EXPECT_TRUE(isFreeLand(icon->position() - Vec2(0, 0.5f))) << "the doorstep of " << object->path();
        }
    }
}

TEST_F(WorldTest, NoPlaceIsInTwoAreasOrShowsTheWorldsEdge)
{
    const std::vector<Collider*> areas = at("World/Areas").findAll<Collider>();
    ASSERT_EQ(areas.size(), 39u);
    for (Collider* area : areas) {
        for (Collider* other : areas) {
            const Rect near{other->bounds().min - 2 * PlayerRadius, other->bounds().max + 2 * PlayerRadius};
            EXPECT_TRUE(other == area || !m_open->any(area->bounds(), [&](Vec2 it) { return near.contains(it); }))
                << area->name() << " meets " << other->name();
        }
    }

    const Rect safe{Plane.min + Vec2(4.2f, 8.7f), Plane.max - Vec2(4.2f, 5.7f)};
    Vec2 found{0};
    EXPECT_FALSE(m_open->any(Plane, [&](Vec2 point) { return !safe.contains(found = point); }))
        << found.x << ", " << found.y;
}

// Otherwise a road elsewhere would cut a corner of the marker, and announce a place that the player has not been to.
TEST_F(WorldTest, EachAreaIsOnePiece)
{
    for (const Node* respawn : at("World/Respawns").children()) {
        const Rect bounds = at("World/Areas").get<Collider>(respawn->name()).bounds();
        const Rect felt{bounds.min - PlayerRadius, bounds.max + PlayerRadius};
        const Flood inside([&](Vec2 point) { return felt.contains(point) && m_open->has(point); }, respawn->position());
        Vec2 found{0};
        EXPECT_FALSE(m_open->any(bounds, [&](Vec2 point) { return !inside.has(found = point); }))
            << respawn->name() << " at " << found.x << ", " << found.y;
    }
}

TEST_F(WorldTest, ScriptedPointsLieOnTheirGround)
{
    // Where a figure stands, which for the player is 1.5 above the root that the script names.
    const Vec2 land[] = {{0, 1.5f},
                         {0, 3},
                         {-0.25f, 3},
                         {-33.875f, -2.085f},
                         {-17, -7},
                         {-17, -4},
                         {27.44f, -7.3f},
                         {26.92f, -5.98f},
                         {0, 28.4f},
                         {-23.5f, 45},
                         {-24, 44.4f},
                         {-23.4f, 44.4f},
                         {39, 39},
                         {49.61f, 39.4f},
                         {69.8f, 36.07f},
                         {4.6f, -65.4f},
                         {6.84f, -65.91f},
                         {11.8f, -65.91f},
                         {14.09f, -70.6f},
                         {13.9f, -96.5f},
                         {12.9f, -96.5f},
                         {7.9f, -96.5f},
                         {-26.985f, -93.23f},
                         {-69.4f, -27},
                         {-70.15f, -27},
                         {-73.75f, 47.59f},
                         {-38.5f, 83.6f},
                         {-0.955f, 82.3f},
                         {8.7f, 101.5f},
                         {9.3f, 101.5f},
                         {17.585f, 108.24f},
                         {66.58f, 88.2f}};
    const Vec2 water[] = {{0.25f, -1.05f}, {-6, 3},         {-8.4f, 3.05f}, {-8.7f, 34.75f},
                          {-29.6f, 66.9f}, {-29.6f, 70.9f}, {66.6f, 84.08f}};
    for (const Vec2 point : land)
        EXPECT_TRUE(isFreeLand(point)) << point.x << ", " << point.y;
    for (const Vec2 point : water)
        EXPECT_TRUE(isOpenWater(point)) << point.x << ", " << point.y;

    // Fast travel ends with a hop off the boat, in whichever direction the player faces.
    for (const Node* point : at("World/Respawns").children()) {
        EXPECT_TRUE(at("World/Areas").get<Collider>(point->name()).touches(point->position())) << point->path();
        for (const Vec2 hop : {Vec2(0), Vec2(1.2f, 0), Vec2(-1.2f, 0), Vec2(0, 1.2f), Vec2(0, -1.2f)})
            EXPECT_TRUE(isFreeLand(point->position() + hop)) << point->path();
    }
}

TEST_F(WorldTest, EveryPoolLiesInWaterAndWithinACast)
{
    const auto canBeHooked = [&](Vec2 fish) {
        return m_open->any(Rect::around(fish, Vec2(5.6f)), [&](Vec2 angler) {
            return std::ranges::any_of(Casts, [&](Vec2 cast) {
                return glm::distance(angler + cast, fish) <= BiteRadius && isOpenWater(angler + cast);
            });
        });
    };
    for (const FishSpawner* spawner : at("World/FishSpawners").findAll<FishSpawner>()) {
        EXPECT_THAT(spawner->node().children(), testing::Not(IsEmpty())) << spawner->name();
        for (const Node* pool : spawner->node().children()) {
            for (const Vec2 corner : {Vec2(0), Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
                const Vec2 fish = pool->position() + corner * pool->get<CircleCollider>().radius();
                EXPECT_TRUE(isOpenWater(fish) && canBeHooked(fish))
                    << spawner->name() << ": " << fish.x << ", " << fish.y;
            }
        }
    }
}

// The scripts bring their own people, finds and walls, so this needs the whole game scene.
TEST(WorldCastTest, EveryoneAndEverythingOutdoorsCanBeWalkedUpTo)
{
    BegunGame game({});
    const GameMain& stage = gameMain();
    for (const GameMain::Nodes* list : {&stage.m_CharaList, &stage.m_EventObjectList, &stage.m_UnLockList}) {
        for (const Ref<Node>& node : *list)
            node->hide();
    }
    for (BridgeObject* bridge : stage.m_UnLockList.front()->parent()->findAll<BridgeObject>())
        bridge->RepairBridge();
    const auto isFree = [](Vec2 point) { return !physics::isBlocked(point, PlayerRadius); };
    const Flood open(isFree);
    for (const GameMain::Nodes* list : {&stage.m_CharaList, &stage.m_EventObjectList}) {
        for (const Ref<Node>& node : *list) {
            for (const EventObject* marker : node->findAll<EventObject>(Node::Search::All)) {
                Collider* trigger = marker->node().tryGet<Collider>();
                if (trigger && Plane.contains(trigger->node().position()))
                    EXPECT_TRUE(open.touches(*trigger)) << marker->node().path();
            }
        }
    }

    for (const Ref<Node>& wall : stage.GetUnlockObject("EventWall_01"))
        wall->show();
    EXPECT_FALSE(
        Flood([&](Vec2 point) { return Rect::around(Home, Vec2(22)).contains(point) && isFree(point); }).has({-9, 7}))
        << "the first lesson can be walked out of";
}

// What stops the player stands within what is drawn of the thing: walking past it never catches on a corner that cannot
// be seen.
TEST(WorldCastTest, NoPropStopsThePlayerOutsideItsPicture)
{
    BegunGame game({});
    for (const Sprite* prop : Engine::get().sceneRoot().findAll<Sprite>(Node::Search::All)) {
        Collider* foot = prop->node().tryGet<Collider>();
        if (!foot || foot->isTrigger())
            continue;
        const Rect drawn = prop->worldBounds(), solid = foot->bounds();
        EXPECT_TRUE(solid.min.x >= drawn.min.x - 1e-4f && solid.max.x <= drawn.max.x + 1e-4f
                    && solid.min.y >= drawn.min.y - 1e-4f)
            << prop->node().path() << " " << prop->sprite().name();
    }

    // The same of the trees, bushes, rocks, fences and lamps that the ground strews, each at its own size.
    const Terrain& ground = Engine::get().sceneRoot().findAll<TileMap>(Node::Search::All).front()->terrain();
    std::vector<Plant> solid = ground.plants({0, 0}, glm::ivec2(ground.toCells(ground.bounds().max)));
    std::erase_if(solid, [](const Plant& plant) { return plant.rule->radius == 0; });
    const Terrain::Outlines feet = ground.plantFeet();
    ASSERT_EQ(feet.size(), solid.size());
    std::set<std::string> overreaching;
    for (size_t i = 0; i < feet.size(); ++i) {
        Rect foot{feet[i].front(), feet[i].front()};
        for (const Vec2 corner : feet[i])
            foot = {glm::min(foot.min, corner), glm::max(foot.max, corner)};
        const Rect art = solid[i].sprite->bounds();
        const Rect drawn{solid[i].position + art.min * solid[i].scale / 100.0f,
                         solid[i].position + art.max * solid[i].scale / 100.0f};
        if (foot.min.x < drawn.min.x - 1e-4f || foot.max.x > drawn.max.x + 1e-4f || foot.min.y < drawn.min.y - 1e-4f)
            overreaching.insert(solid[i].sprite->name());
    }
    EXPECT_THAT(overreaching, IsEmpty());

    // What joins two bushes of a hedge lies within their pictures.
    for (const Coverage::Outline& join : ground.plantJoins()) {
        for (const Vec2 corner : join) {
            EXPECT_TRUE(std::ranges::any_of(solid,
                                            [&](const Plant& plant) {
                                                const Rect art = plant.sprite->bounds();
                                                return Rect{plant.position + art.min * plant.scale / 100.0f,
                                                            plant.position + art.max * plant.scale / 100.0f}
                                                    .contains(corner);
                                            }))
                << corner.x << " " << corner.y;
        }
    }

    // And what stands under a crown lies within the picture of its tree, in the woods too.
    std::vector<Rect> standing;
    for (const Plant& plant : ground.plants({0, 0}, glm::ivec2(ground.toCells(ground.bounds().max)))) {
        const Rect art = plant.sprite->bounds();
        if (!plant.rule->sortLayer)
            standing.push_back({plant.position + art.min * plant.scale / 100.0f - 1e-4f,
                                plant.position + art.max * plant.scale / 100.0f + 1e-4f});
    }
    const Terrain::Outlines crowns = ground.plantCrowns();
    EXPECT_GT(crowns.size(), 1000u);
    for (const Coverage::Outline& crown : crowns) {
        EXPECT_TRUE(std::ranges::any_of(standing,
                                        [&](const Rect& drawn) {
                                            return std::ranges::all_of(
                                                crown, [&](Vec2 corner) { return drawn.contains(corner); });
                                        }))
            << crown.front().x << " " << crown.front().y;
    }
}

namespace {

// What is drawn of a solid thing, and its foot.
struct DrawnSolid {
    std::string name;
    Rect drawn;
    Coverage::Outline foot;
};

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    const float share = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(point, from + along * share);
}

// The nearest points of two outlines, each on one of them.
std::pair<Vec2, Vec2> nearestPoints(const Coverage::Outline& one, const Coverage::Outline& other)
{
    std::pair<Vec2, Vec2> nearest{one.front(), other.front()};
    float least = glm::distance(one.front(), other.front());
    const auto tryEdges = [&](const Coverage::Outline& points, const Coverage::Outline& edges, bool swapped) {
        for (const Vec2 point : points) {
            for (size_t i = 0; i < edges.size(); ++i) {
                const Vec2 from = edges[i], to = edges[(i + 1) % edges.size()], along = to - from;
                const Vec2 foot =
                    from + along * std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
                if (const float distance = distanceToSegment(point, from, to); distance < least) {
                    least = distance;
                    nearest = swapped ? std::pair(foot, point) : std::pair(point, foot);
                }
            }
        }
    };
    tryEdges(one, other, false);
    tryEdges(other, one, true);
    return nearest;
}

} // namespace

// A bush, a rock, a fence or a crate, lower than the player and no taller than wide, is drawn down to the ground, so
// two whose pictures touch look joined, as a hedge or a wall: the player never fits between their solids. (A tree's
// crown and a house's roof stand over the ground, and the way beside a trunk or a wall is seen.)
TEST(WorldCastTest, NoGapOpensBetweenLowThingsThatTouch)
{
    BegunGame game({});
    std::vector<DrawnSolid> low;
    constexpr float PlayerHeight = 1.5f;
    const auto isLow = [](const Rect& drawn) {
        const float height = drawn.max.y - drawn.min.y;
        return height <= drawn.max.x - drawn.min.x && height <= PlayerHeight;
    };
    const Terrain& ground = Engine::get().sceneRoot().findAll<TileMap>(Node::Search::All).front()->terrain();
    std::vector<Plant> solid = ground.plants({0, 0}, glm::ivec2(ground.toCells(ground.bounds().max)));
    std::erase_if(solid, [](const Plant& plant) { return plant.rule->radius == 0; });
    const Terrain::Outlines feet = ground.plantFeet();
    for (size_t i = 0; i < solid.size(); ++i) {
        const Rect art = solid[i].sprite->bounds();
        const Rect drawn{solid[i].position + art.min * solid[i].scale / 100.0f,
                         solid[i].position + art.max * solid[i].scale / 100.0f};
        if (isLow(drawn))
            low.push_back(
                {fmt::format("{} at {:.2f} {:.2f}", solid[i].sprite->name(), solid[i].position.x, solid[i].position.y),
                 drawn, feet.at(i)});
    }
    for (const Sprite* prop : Engine::get().sceneRoot().findAll<Sprite>(Node::Search::All)) {
        Collider* foot = prop->node().tryGet<Collider>();
        if (foot && !foot->isTrigger() && prop->node().isVisible() && isLow(prop->worldBounds())) {
            const Rect box = foot->bounds();
            low.push_back({prop->node().path(),
                           prop->worldBounds(),
                           {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}});
        }
    }

    Strings gaps;
    for (size_t i = 0; i < low.size(); ++i) {
        for (size_t j = i + 1; j < low.size(); ++j) {
            if (!low[i].drawn.overlaps(low[j].drawn))
                continue;
            const auto [one, other] = nearestPoints(low[i].foot, low[j].foot);
            // Wide enough for the player, unless something else stands in the way.
            if (glm::distance(one, other) >= 2 * PlayerRadius
                && !physics::isBlocked((one + other) / 2.0f, PlayerRadius / 2))
                gaps.push_back(low[i].name + " and " + low[j].name);
        }
    }
    EXPECT_THAT(gaps, IsEmpty());
}

namespace {

// How opaque pictures are at a point, read from their pages.
class Opacity {
public:
    // Over the picture's bounds, 0 to 1 from the bottom left; nothing outside its texels.
    float at(const SpriteData& data, Vec2 uv)
    {
        if (uv.x < data.trim.min.x || uv.y < data.trim.min.y || uv.x >= data.trim.max.x || uv.y >= data.trim.max.y)
            return 0;
        const Pixels& page = pixelsOf(*data.page);
        const Vec2 scale = data.texels.size() * Vec2(1, -1) / data.trim.size();
        const Vec2 texel = Vec2(data.texels.min.x, data.texels.max.y) + (uv - data.trim.min) * scale;
        const glm::ivec2 at =
            glm::clamp(glm::ivec2(glm::floor(texel)), glm::ivec2(0), glm::ivec2(page.width() - 1, page.height() - 1));
        return page.at(at.x, page.height() - 1 - at.y).a;
    }

private:
    const Pixels& pixelsOf(const TexturePage& page)
    {
        if (!page.pixels.empty())
            return page.pixels;
        auto [found, added] = m_pages.try_emplace(&page);
        if (added)
            found->second = Pixels::load(page.file);
        return found->second;
    }

    std::map<const TexturePage*, Pixels> m_pages;
};

// Something standing in the world that may be drawn over the player.
struct Cover {
    std::string name, picture;
    Rect drawn;
    int rank = 0, order = 0;
    float y = 0;
    std::function<float(Vec2)> opacity; // at a point of the world
    bool plant = false;                 // of the terrain: a tree, a bamboo, a cactus
};

} // namespace

// Wherever the player can stand on foot, what is drawn over her (a crown, a roof, a machine) leaves some of her face
// to be seen: a solid under it keeps her from standing where it would cover all of it.
TEST(WorldCastTest, NothingDrawnOverThePlayerHidesHerFace)
{
    // What stands over a way that she walks through, so that it is over her face only as she passes.
    const std::set<std::string> overWays = {
        "prop/torii", // the shrine's gates, over the path up to it
    };
    // What hides her when it covers half of her face: a lamp's head, the fountain's top diamond.
    const std::set<std::string> overHalf = {"scenery/lamp", "prop/diamond", "prop/fountain"};
    BegunGame game({});
    const GameMain& stage = gameMain();
    for (const GameMain::Nodes* list : {&stage.m_CharaList, &stage.m_UnLockList}) {
        for (const Ref<Node>& node : *list)
            node->hide();
    }
    for (BridgeObject* bridge : stage.m_UnLockList.front()->parent()->findAll<BridgeObject>())
        bridge->RepairBridge();
    const Flood open([](Vec2 point) { return !physics::isBlocked(point, PlayerRadius); });

    Opacity opacity;
    const Node& you = player().node();
    const Node& pig = player().m_Pig->node();
    std::optional<std::tuple<int, int>> yours;
    std::vector<Cover> covers;
    for (const WorldIndex::Item& item : WorldIndex::get().backToFront(Plane)) {
        const Node& node = item.drawable->node();
        if (node.isInside(you) && dynamic_cast<const Sprite*>(item.drawable) && node.name().starts_with("Frame"))
            yours = std::tuple(item.rank, item.order);
        const auto* sprite = dynamic_cast<const Sprite*>(item.drawable);
        if (item.piece || !sprite || !sprite->sprite() || node.isInside(you) || node.isInside(pig)
            || sprite->isAdditive() || sprite->alpha() * item.state.tint.a < 0.5f || sprite->sprite().data().isSliced())
            continue;
        const Rect bounds = sprite->sprite().bounds();
        const Vec2 mirror(sprite->flipX() ? -1 : 1, sprite->flipY() ? -1 : 1);
        const Rect area = Rect::around(bounds.centre() * mirror / 100.0f, bounds.size() / 100.0f);
        const Affine world = node.world();
        if (glm::distance(world.bounds(area).min, sprite->worldBounds().min) > 1e-3f
            || glm::distance(world.bounds(area).max, sprite->worldBounds().max) > 1e-3f)
            continue; // not drawn whole
        const Affine back = world.inverse();
        const SpriteData* data = &sprite->sprite().data();
        covers.push_back(
            {node.path(), data->name, sprite->worldBounds(), item.rank, item.order, item.y, [=, &opacity](Vec2 point) {
                 Vec2 uv = (back.point(point) - area.min) / area.size();
                 if (mirror.x < 0)
                     uv.x = 1 - uv.x;
                 if (mirror.y < 0)
                     uv.y = 1 - uv.y;
                 return opacity.at(*data, uv);
             }});
    }
    ASSERT_TRUE(yours);
    const Terrain& ground = Engine::get().sceneRoot().findAll<TileMap>(Node::Search::All).front()->terrain();
    for (const Plant& plant : ground.plants({0, 0}, glm::ivec2(ground.toCells(ground.bounds().max)))) {
        if (plant.rule->sortLayer)
            continue;
        const Rect art = plant.sprite->bounds();
        const Rect drawn{plant.position + art.min * plant.scale / 100.0f,
                         plant.position + art.max * plant.scale / 100.0f};
        const SpriteData* data = &plant.sprite->data();
        covers.push_back({fmt::format("at {:.2f} {:.2f}", plant.position.x, plant.position.y), data->name, drawn,
                          SortLayer("Stage/Objects").rank(), 0, plant.position.y,
                          [=, &opacity](Vec2 point) { return opacity.at(*data, (point - drawn.min) / drawn.size()); },
                          true});
    }

    // By cells of a unit, what may be drawn there.
    std::map<std::pair<int, int>, std::vector<int>> near;
    for (int i = 0; i < int(covers.size()); ++i) {
        const Rect& drawn = covers[i].drawn;
        for (int x = int(std::floor(drawn.min.x)); x <= int(std::floor(drawn.max.x)); ++x)
            for (int y = int(std::floor(drawn.min.y)); y <= int(std::floor(drawn.max.y)); ++y)
                near[{x, y}].push_back(i);
    }
    // Her face, from the chin to the fringe under her hat, as her picture has it. It is hidden when nine tenths of it
    // are, seven tenths under the leaves of the terrain's plants, or half of it under the things above.
    std::vector<Vec2> face;
    for (float x = -0.18f; x < 0.19f; x += 0.06f)
        for (float y = 0.46f; y < 0.72f; y += 0.05f)
            face.push_back(Vec2(x, y));
    // What hides the face of one who stands there, if anything does.
    const auto hiderAt = [&](Vec2 feet) -> std::optional<int> {
        const auto [rank, order] = *yours;
        std::set<int> over;
        for (int x = int(std::floor(feet.x - 0.3f)); x <= int(std::floor(feet.x + 0.3f)); ++x)
            for (int y = int(std::floor(feet.y + 0.4f)); y <= int(std::floor(feet.y + 1)); ++y)
                if (const auto cell = near.find({x, y}); cell != near.end())
                    for (const int i : cell->second)
                        if (std::tie(covers[i].rank, covers[i].order) > std::tie(rank, order)
                            || (std::tie(covers[i].rank, covers[i].order) == std::tie(rank, order)
                                && covers[i].y < feet.y))
                            over.insert(i);
        if (over.empty())
            return std::nullopt;
        int covered = 0;
        std::map<int, int> by;
        for (const Vec2 at : face) {
            const Vec2 point = feet + at;
            for (const int i : over) {
                if (covers[i].drawn.contains(point) && covers[i].opacity(point) >= 0.5f) {
                    ++covered;
                    ++by[i];
                    break;
                }
            }
        }
        if (by.empty())
            return std::nullopt;
        const int most = std::ranges::max_element(by, {}, &std::pair<const int, int>::second)->first;
        const int tenths = overHalf.contains(covers[most].picture) ? 5 : covers[most].plant ? 7 : 9;
        if (covered < int(face.size()) * tenths / 10)
            return std::nullopt;
        return most;
    };
    // The flood's points lie a fifth of a unit apart; between them lie the places where she stops against a solid.
    std::map<std::string, std::pair<int, Vec2>> hiding; // how often, and where first
    open.any(Plane, [&](Vec2 step) {
        for (float dx = -0.08f; dx < 0.1f; dx += 0.04f) {
            for (float dy = -0.08f; dy < 0.1f; dy += 0.04f) {
                const Vec2 feet = step + Vec2(dx, dy);
                const std::optional<int> hider = hiderAt(feet);
                if (!hider || overWays.contains(covers[*hider].picture) || physics::isBlocked(feet, PlayerRadius)
                    || (!physics::touchesTag(feet, 0.001f, "BASE") && !physics::touchesTag(feet, 0.001f, "STEP")))
                    continue;
                auto& [count, where] = hiding[covers[*hider].picture + " " + covers[*hider].name];
                if (count++ == 0)
                    where = feet;
            }
        }
        return false;
    });
    Strings found;
    for (const auto& [name, seen] : hiding)
        found.push_back(
            fmt::format("{}: {} spots, as at {:.2f} {:.2f}", name, seen.first, seen.second.x, seen.second.y));
    EXPECT_THAT(found, IsEmpty());
}

namespace {

// How wide a picture stands on the ground, in world units: the widest run of what is drawn in its lowest third.
float groundWidthOf(const Sprite& sprite, Opacity& opacity)
{
    constexpr int steps = 256;
    const SpriteData& data = sprite.sprite().data();
    const auto opaque = [&](int column, int row) {
        return opacity.at(data, (Vec2(column, row) + 0.5f) / float(steps)) >= 0.5f;
    };
    const auto drawnIn = [&](int row) {
        for (int column = 0; column < steps; ++column)
            if (opaque(column, row))
                return true;
        return false;
    };
    int lowest = 0, highest = steps - 1;
    while (lowest < steps && !drawnIn(lowest))
        ++lowest;
    while (highest > lowest && !drawnIn(highest))
        --highest;
    int widest = 0;
    for (int row = lowest; row <= lowest + (highest - lowest) / 3; ++row) {
        int left = steps, right = -1;
        for (int column = 0; column < steps; ++column)
            if (opaque(column, row)) {
                left = std::min(left, column);
                right = column;
            }
        widest = std::max(widest, right - left + 1);
    }
    return float(widest) / steps * sprite.worldBounds().size().x;
}

} // namespace

// What stops the player at a thing that stands on the ground spans what it stands on, no wider, so that walking past
// its end she neither passes through the end of its picture nor catches on air. Left out: things on a post or a stem,
// whose lowest third is wider than their foot; what floats, whose picture holds its wake; the broken bridge, which is
// walked onto; and the money tree, which has a solid of its own under its crown.
TEST(WorldCastTest, WhatStandsOnTheGroundStopsThePlayerAcrossItsWidth)
{
    BegunGame game({});
    Opacity opacity;
    const std::set<std::string> leftOut = {
        "prop/signpost",      "prop/mailbox",      "prop/gull-post",  "prop/scarecrow",   "prop/telescope",
        "prop/cannon",        "prop/big-tree",     "prop/lit-fir",    "prop/sunflower",   "prop/parasol",
        "prop/parasol-blue",  "prop/fishing-boat", "prop/ghost-ship", "prop/pirate-ship", "prop/iceberg",
        "prop/bridge-broken", "prop/money-tree",   "prop/umbrella"};
    std::map<std::string, std::string> narrow;
    for (const Sprite* prop : Engine::get().sceneRoot().findAll<Sprite>(Node::Search::All)) {
        Collider* foot = prop->node().tryGet<Collider>();
        const std::string& name = prop->sprite().name();
        if (!foot || foot->isTrigger() || !name.starts_with("prop/") || leftOut.contains(name))
            continue;
        const float ground = groundWidthOf(*prop, opacity), solid = foot->bounds().size().x;
        if (solid < ground - 0.08f || solid > ground + 0.02f)
            narrow[name] = fmt::format("{:.2f} wide on {:.2f} of ground", solid, ground);
    }
    EXPECT_THAT(narrow, IsEmpty());
}

// The quests are drawn from the people of the areas visited; one who stands beyond a gate inside an area names it.
TEST(WorldCastTest, EveryQuestGiverBeyondAGateNamesIt)
{
    Strings named;
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "the gates named bought" : "every gate shut");
        PreparedSave save;
        std::erase_if(save.flags, [](const std::string& flag) { return flag.starts_with("UnlockArea"); });
        if (opened)
            save.moreFlags = named;
        BegunGame game(save);
        const GameMain& stage = gameMain();
        int givers = 0;
        for (const Ref<Node>& character : stage.m_CharaList) {
            const EventObject& marker = character->get<EventObject>("Chara/Event");
            const MapControl* map = character->findInParents<MapControl>();
            if (!map || marker.m_Value.size() < 13 || !QuestData::m_Instance->GetQuestParamChara(character->name()))
                continue;
            ++givers;
            if (!marker.m_Gate.empty() && !opened)
                named.push_back(marker.m_Gate);
            const Vec2 wayIn = stage.GetPlayerRespawnPoint(map->m_AreaID) + Vec2(0, 1.5f);
            const Rect bounds = stage.GetArea(map->m_AreaID)->node().get<Collider>().bounds();
            const Rect near{bounds.min - 2.0f, bounds.max + 2.0f};
            const Flood area(
                [&](Vec2 point) { return near.contains(point) && !physics::isBlocked(point, PlayerRadius); }, wayIn);
            EXPECT_EQ(area.touches(marker.node().get<Collider>()), opened || marker.m_Gate.empty())
                << character->name() << " " << marker.m_Gate;
        }
        EXPECT_GT(givers, 80);
    }
}

// A townsperson's look is one person, who may stand in more than one place; under two titles it would be one face
// doing two jobs. The looks of work and of shop keepers are meant to be shared.
TEST(WorldCastTest, EachTownspersonsLookIsOnePerson)
{
    const BegunGame game;
    std::map<std::string, std::set<std::string>> titlesOf;
    for (const Ref<Node>& character : gameMain().m_CharaList) {
        const std::string& title = character->get<EventObject>("Chara/Event").m_EventName;
        const std::string look = portraitOf(character->get<CharaControl>("Chara")).name();
        if (!title.empty() && look.starts_with("people/Mob"))
            titlesOf[look].insert(title);
    }
    for (const auto& [look, titles] : titlesOf)
        EXPECT_THAT(titles, testing::SizeIs(1)) << look;
    EXPECT_GT(titlesOf.size(), 100);
}

// A scene puts the player at a side of the one it is about; a second spot of the same name, added to shift the first,
// would never be found, and the player would stand where the spot was meant to keep her from.
TEST(WorldCastTest, EachSideOfACharacterIsOneSpot)
{
    const BegunGame game;
    for (const Ref<Node>& character : gameMain().m_CharaList) {
        for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
            const auto& children = character->children();
            EXPECT_LE(std::ranges::count(children, side, &Node::name), 1) << character->name() << " " << side;
        }
    }
}

std::map<std::string, Strings> rowsOf(const std::string& table)
{
    std::map<std::string, Strings> rows;
    for (const std::string& line : text::split(Assets::get().read("tables/" + table + ".tsv"), '\n'))
        rows[text::split(line, '\t').front()] = text::split(line, '\t');
    return rows;
}

TEST_F(WorldTest, TheTablesAndTheWorldNameTheSameThings)
{
    const auto areas = rowsOf("areaData"), prices = rowsOf("areaUnlockData");
    auto unused = rowsOf("spawnGroups");
    for (const Node* area : at("World/Areas").children()) {
        const Strings& row = areas.at(area->name());
        EXPECT_THAT(text::words(row.at(2)), Contains(area->name()));
        EXPECT_THAT(text::words(row.at(1)), testing::Not(IsEmpty())) << area->name();
        for (const std::string& group : text::words(row.at(1))) {
            EXPECT_TRUE(at("World/FishSpawners").findBelow(group)) << group;
            unused.erase(group);
        }
    }
    std::erase_if(unused, [](const auto& row) { return !row.first.starts_with("Area") || row.first == "AreaDeep"; });
    EXPECT_THAT(unused, IsEmpty()) << "nobody can fish these";

    // The one that keeps a price of its own has no row.
    for (const EventObject* marker : at("World/Unlocks").findAll<EventObject>(Node::Search::All)) {
        const bool ownPrice = marker->m_Value.size() > 1 && marker->m_Value[1] != "0";
        EXPECT_EQ(marker->m_Type == EventObject::EventType::Unlock, prices.contains(marker->name()) || ownPrice)
            << marker->name();
    }
}

} // namespace
