// Every control of the game scene does something, and every handler of the hub can be reached.
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "support/BegunGame.h"

#include <gmock/gmock.h>

#include <set>

namespace {

template <class T>
std::vector<T*> allOf()
{
    return Engine::get().sceneRoot().findAll<T>(Node::Search::All);
}

} // namespace

TEST(Bindings, EveryButtonHasAHandler)
{
    BegunGame game;
    for (const Button* button : allOf<Button>()) {
        const bool twin = !button->isInteractable() || button->name().ends_with("Off");
        const bool idle = button->onClick.empty() && button->onDown.empty() && button->onUp.empty();
        EXPECT_TRUE(twin || !idle) << button->node().path();
    }
}

TEST(Bindings, EveryHandlerHasAControl)
{
    BegunGame game;
    std::set<std::string> unreached;
    for (Component* hub : std::initializer_list<Component*>{&ui(), &popups()}) {
        for (const Fields::Handler& handler : Fields::handlersOf(*hub))
            unreached.insert(hub->typeName() + "." + std::string(handler.name));
    }
    const auto reach = [&](const Action& action) {
        for (const Action::Call& call : action.calls())
            unreached.erase(call.name);
    };
    for (const Button* button : allOf<Button>()) {
        for (const Action* action : {&button->onClick, &button->onDown, &button->onUp})
            reach(*action);
    }
    for (const Toggle* toggle : allOf<Toggle>())
        reach(toggle->onChange);
    for (const Slider* slider : allOf<Slider>())
        reach(slider->onChange);

    // On rows that are made at run time.
    for (const char* name : {"OnAquaLockChange", "OnItemBuyShow", "OnItemLookShow", "OnShopCustomizeLookShow"})
        unreached.erase(std::string("UIManager.") + name);
    // A house is left through its door, and a lesson opens its own book: a button would let the player skip a scene.
    for (const char* name : {"OnBuildingClose", "OnShowMainTutorial"})
        unreached.erase(std::string("UIManager.") + name);
    EXPECT_THAT(unreached, testing::IsEmpty()) << text::join({unreached.begin(), unreached.end()}, " ");
}
