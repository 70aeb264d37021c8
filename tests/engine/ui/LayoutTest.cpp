#include "support/EngineTest.h"

using LayoutTest = EngineTest;

// A grid that stretches shares out its node among its rows and columns, so that a taller panel gets taller cells
// rather than an empty band under the last row.
TEST_F(LayoutTest, AStretchingGridSharesOutItsNode)
{
    load(R"(<node name="Panel" size="300 220">
              <GridLayout name="Grid" anchor="fill" margin="10" cell="80 60" spacing="10 20" columns="3" fit="false"
                          stretch="true">
                <repeat var="i" from="1" to="7"><node name="Cell${i}" size="80 60"><node name="Icon" anchor="fill"/></node></repeat>
              </GridLayout>
            </node>)");
    struct Case {
        Vec2 panel;
        int shown;
        Vec2 cell, first, last;
    };
    const Case cases[] = {
        {{300, 220}, 7, {86.667f, 53.333f}, {-96.667f, 73.333f}, {-96.667f, -73.333f}}, // three rows of three
        {{300, 520}, 7, {86.667f, 153.333f}, {-96.667f, 173.333f}, {-96.667f, -173.333f}},
        {{300, 520}, 3, {86.667f, 153.333f}, {-96.667f, 173.333f}, {96.667f, 173.333f}}, // the rest hidden
    };
    for (const Case& c : cases) {
        at("Panel").setSize(c.panel);
        for (int i = 1; i <= 7; ++i)
            at("Panel/Grid").child(fmt::format("Cell{}", i)).setShown(i <= c.shown);
        step();
        for (const auto& [path, centre] :
             {std::pair{std::string("Cell1"), c.first}, {fmt::format("Cell{}", c.shown), c.last}}) {
            const Node& cell = at("Panel/Grid").child(path);
            EXPECT_NEAR(cell.size().x, c.cell.x, 1e-3f) << path;
            EXPECT_NEAR(cell.size().y, c.cell.y, 1e-3f) << path;
            EXPECT_LT(glm::distance(cell.position(), centre), 1e-3f) << path << " in " << c.panel.y;
            EXPECT_EQ(cell.child("Icon").size(), cell.size());
        }
    }
}
