/*
 * Moves a body through small scenes and checks the touches it reports, what point and circle
 * queries find, and how it slides or stops against solids. The fixture puts a player at the
 * origin, with a round foot shown and a wider boat hidden, and its handlers write enters and exits
 * into one diary. A test changes the scene, lets time pass, then compares the diary or the
 * position.
 */
#include "engine/physics/Physics.h"

#include "base/Text.h"
#include "engine/physics/AreaCollider.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PhysicsTest : public EngineTest {
protected:
    void loadWithPlayer(const std::string& nodes)
    {
        load(nodes + R"(
            <Body name="Player">
              <CircleCollider name="Foot" radius="0.25"/>
              <BoxCollider name="Boat" box="1 0.6" shown="false"/>
            </Body>)");
        body().entered.subscribe(body(), [this](Node& other) { diary.push_back("+" + other.name()); });
        body().exited.subscribe(body(), [this](Node& other) { diary.push_back("-" + other.name()); });
    }
    Node& player() const { return at("Player"); }
    Body& body() const { return player().get<Body>(); }
    void board() const
    {
        at("Player/Foot").hide();
        at("Player/Boat").show();
    }
    void drive(Vec2 velocity, float seconds)
    {
        body().setVelocity(velocity);
        run(seconds);
    }
    // Steps once and empties the diary, so that each check sees only what was reported since the
    // one before.
    Strings news()
    {
        step();
        return std::exchange(diary, {});
    }
    static Strings names(const std::vector<Collider*>& colliders)
    {
        Strings result;
        for (const Collider* collider : colliders)
            result.push_back(collider->name());
        return result;
    }

    Strings diary;
};

TEST_F(PhysicsTest, EntersAndExitsFollowTeleportsShowingAndSwitching)
{
    loadWithPlayer(R"(<BoxCollider name="Far" pos="9 0" trigger="true"/><BoxCollider name="Near" trigger="true"/>)");
    EXPECT_THAT(news(), ElementsAre("+Near"));
    EXPECT_THAT(news(), IsEmpty());
    player().setPosition({9, 0});
    EXPECT_THAT(news(), ElementsAre("-Near", "+Far"));
    at("Far").hide();
    EXPECT_THAT(news(), ElementsAre("-Far"));
    at("Far").show();
    EXPECT_THAT(news(), ElementsAre("+Far"));
    at("Far").get<Collider>().setEnabled(false);
    at("Near").setPosition({9, 0});
    EXPECT_THAT(news(), ElementsAre("-Far", "+Near"));
    // The boat replaces the foot inside Near. The body as a whole still touches it, so neither an
    // exit nor an enter is told.
    board();
    EXPECT_THAT(news(), IsEmpty());
    player().hide();
    EXPECT_THAT(news(), ElementsAre("-Near"));
    player().show();
    EXPECT_THAT(news(), ElementsAre("+Near"));
    // A destroyed trigger goes without an exit, unlike one that is hidden or disabled.
    at("Near").destroy();
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(PhysicsTest, AQueuedEnterIsDroppedWhenAHandlerHidesItsCollider)
{
    loadWithPlayer(R"(<BoxCollider name="First" trigger="true"/><BoxCollider name="Second" trigger="true"/>)");
    // Second's enter is still waiting when First's is told. Once dropped it must leave no trace,
    // so the next step may not report an exit either.
    body().entered.subscribe(body(), [this](Node&) { at("Second").hide(); });
    EXPECT_THAT(news(), ElementsAre("+First"));
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(PhysicsTest, AnAreaIsFilledAndHasNoSeams)
{
    loadWithPlayer(R"(<AreaCollider name="Land" tag="BASE" trigger="true"/>)");
    auto& land = at("Land").get<AreaCollider>();
    // Twenty cells of 0.64 span -6.4 to 6.4. The one left out runs from -4.48 to -3.84 around
    // -4.16, so a circle of 0.3 fits inside it and one of 0.33 passes its half width of 0.32.
    land.setCells(20, 20, 0.64f, Vec2(-6.4f), [](int x, int y) { return x != 3 || y != 3; });
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(physics::touchesTag(Vec2(i, i / 2) * 0.032f, 0, "BASE")) << i;
    EXPECT_FALSE(physics::touchesTag(Vec2(-4.16f), 0.3f, "BASE"));
    EXPECT_TRUE(physics::touchesTag(Vec2(-4.16f), 0.33f, "BASE"));
    drive({3, 0}, 3);
    EXPECT_THAT(diary, ElementsAre("+Land", "-Land"));

    // The second outline lies inside the first and cuts a hole, which holds (1.5, 1.5); (6, 6) is
    // beyond the long side, where x + y is 9.
    land.setOutlines({{{0, 0}, {9, 0}, {0, 9}}, {{1, 1}, {3, 1}, {1, 3}}});
    EXPECT_TRUE(land.touches({4, 1}));
    EXPECT_FALSE(land.touches({1.5f, 1.5f}));
    EXPECT_FALSE(land.touches({6, 6}));
}

// The other thread places the shape for where its node stood when it was given; a move since must not be missed.
TEST_F(PhysicsTest, AShapeTracedAheadIsWhereItsNodeIsWhenFirstAsked)
{
    loadWithPlayer(R"(<node name="Map" pos="10 0"><AreaCollider name="Land" tag="BASE" offset="1 0"/></node>)");
    auto& land = at("Map/Land").get<AreaCollider>();
    const auto triangle = [] { return std::vector<AreaCollider::Outline>{{{0, 0}, {4, 0}, {0, 4}}}; };
    land.setOutlinesLater(triangle);
    // Land stands at 10 + 1 = 11, so this is its own (1, 1), inside the triangle. After the move
    // to 20 the same spot is at (22, 1).
    EXPECT_TRUE(physics::touchesTag({12, 1}, 0, "BASE"));
    land.setOutlinesLater(triangle);
    at("Map").setPosition({20, 0});
    EXPECT_FALSE(physics::touchesTag({12, 1}, 0, "BASE"));
    EXPECT_TRUE(physics::touchesTag({22, 1}, 0, "BASE"));
}

TEST_F(PhysicsTest, QueriesSeeThisFramesMovesInAStableOrder)
{
    load(R"(<node name="Group"><CapsuleCollider name="A" pos="5 0" box="1 3"/></node>
            <CircleCollider name="B" trigger="true"/><BoxCollider name="C" box="4 0.1" rot="90"/>)");
    EXPECT_THAT(names(physics::overlapPoint({0, 0})), ElementsAre("B", "C"));
    at("Group").setPosition({-5, 0});
    EXPECT_THAT(names(physics::overlapPoint({0, 0})), ElementsAre("A", "B", "C"));
    EXPECT_THAT(names(physics::overlapCircle({0, 1.4f}, 0.01f)), ElementsAre("A", "C"));
    // Inside A's 1 by 3 bounds but past its round end: the point is 0.6 from the end's centre at
    // (0, 1), and the radius is 0.5.
    EXPECT_THAT(names(physics::overlapPoint({0.45f, 1.4f})), IsEmpty());
}

TEST_F(PhysicsTest, SlidesAlongJointedWallsWithoutLosingSpeed)
{
    const char* walls[] = {
        R"(<repeat var="i" from="0" to="20"><BoxCollider name="Wall" pos="${i*0.5-1} 1" box="0.5 1"/></repeat>)",
        R"(<AreaCollider name="Wall" outline="-1 0.5, 1 0.5, 1.1 0.5, 2 0.5, 3 0.5, 9 0.5, 9 0.6, -1 0.6"/>)"};
    for (const char* wall : walls) {
        for (const bool afloat : {false, true}) {
            loadWithPlayer(wall);
            if (afloat)
                board();
            // Both walls have their underside at 0.5. Three seconds at 2 must still give x = 6
            // while the body is pressed upwards, with the foot held at 0.5 - 0.25 and the boat at
            // 0.5 - 0.3.
            drive({2, 9}, 3);
            EXPECT_NEAR(player().position().x, 6, 0.02f) << wall << afloat;
            EXPECT_NEAR(player().position().y, afloat ? 0.2f : 0.25f, 0.005f) << wall << afloat;
            EXPECT_TRUE(body().fitsAt(player().position()));
            EXPECT_FALSE(body().fitsAt({3, 0.4f}));
            EXPECT_THAT(diary, IsEmpty());
        }
    }
}

TEST_F(PhysicsTest, IsNeverSqueezedThroughAGapOrAFence)
{
    loadWithPlayer(R"(<CircleCollider name="A" pos="2 0.72"/><CircleCollider name="B" pos="2 -0.72"/>
                      <AreaCollider name="Fence" outline="-1 -9, -1 9, -1.1 9, -1.1 -9"/>)");
    drive({3, 0}, 10);
    EXPECT_LT(player().position().x, 2);

    drive({-30, 0}, 1);
    board(); // the boat is wider, and now lies across the fence
    drive({-3, 0}, 1);
    // The boat is put back on the side it came from, its half width of 0.5 away from the fence's
    // face at -1, although it is still driven left.
    EXPECT_NEAR(player().position().x, -0.5f, 0.005f);
}

TEST_F(PhysicsTest, ScriptsPassThroughSolidsAndAMoveArrivesExactly)
{
    loadWithPlayer(R"(<BoxCollider name="Rock" pos="0.1 0"/>)");
    run(0.5f);
    EXPECT_EQ(player().position(), Vec2(0));
    drive({0, -1}, 1);
    EXPECT_TRUE(body().fitsAt(player().position()));

    body().setVelocity({0, 0});
    body().moveTo({-3.3f, -4.7f});
    step(2);
    EXPECT_EQ(player().position(), Vec2(-3.3f, -4.7f));
}

} // namespace
