/*
 * Checks the error that a terrain's letter grid gives for a letter no layer claims.
 */
#include "engine/render/terrain/Terrain.h"

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

using Terrains = EngineTest;

TEST_F(Terrains, AStrayLetterIsReportedWithItsPlace)
{
    const ScratchFolder folder;
    folder.write("isle.txt", "gg\n gQ\n");
    folder.write("isle.xml", R"(<terrain columns="4" rows="2" cell="1">
        <grid name="ground" file="isle.txt"/><layer name="grass" ground="g"/></terrain>)");
    // Must come before the terrain is built, which looks up its files by name. Q is the third
    // character of the second line, blank included.
    Assets::get().overlay(folder.path());
    EXPECT_THAT([] { Terrain("isle.xml"); },
                testing::ThrowsMessage<ContentError>("isle.txt:2: no rule names the letter in column 3"));
}
