/*
 * Loads the gallery of interface parts, saves two pictures of it, and checks that each label fits
 * its box and has its glyphs.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

using KitTest = EngineTest;

TEST_F(KitTest, TheGalleryDrawsAndEveryTextFits)
{
    Scenes::get().loadNow("kit-gallery");
    const auto shoot = [&](const char* name) {
        run(0.5f);
        Renderer::get().capture().writePng(Assets::programFolder() / "shots" / name);
    };
    // No release follows, so the finger is still down on Video in both pictures.
    Input::get().press(Screen::get().fromStage(at("UI/Page/Frame/Video").position()));
    shoot("kit-page.png");
    at("UI/Popup").show();
    shoot("kit-popup.png");

    for (const Label* label : at("UI").findAll<Label>(Node::Search::All)) {
        EXPECT_TRUE(label->fitsBox()) << label->text();
        EXPECT_EQ(Label::missingGlyphs(label->text()), "");
    }
}
