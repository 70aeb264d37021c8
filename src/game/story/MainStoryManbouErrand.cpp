// Fugu is homesick in the south, and asks for a boxfish from his own harbour.
#include "game/events/Verbs.h"
#include "game/story/MainStoryManbou.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

constexpr auto fugu = "Fugu02", boxfish = "Fish008";
constexpr auto asked = "FuguOjiEvent001", delivered = "FuguOjiEvent002";
constexpr auto disappointment = "MainStoryManbou07d";

Routine meetFugu()
{
    co_await curtain();
    speaker(fugu);
    icon(fugu, Icon::None);
    co_await raiseCurtain("bgm_fugu01");
    co_await talk(fugu, 2);
}

void takeErrand()
{
    notePosition();
    setTalk(fugu, 4);
    areaMusic("bgm_area03");
    ui().m_Footer->ChangeFishingButton();
    addFlag(asked);
    save(false);
    idle();
}

Routine fuguRejoices()
{
    stopMusic(1);
    removeMapIcon("ItemTutorial001");
    co_await begin();
    co_await fuguDances(fugu);
    co_await talk(fugu, 5, true);
}

void takeRiceBalls()
{
    give("Onigiri02", 3);
    nextLine();
}

void closeErrand()
{
    areaMusic("bgm_area03");
    setTalk(fugu, 7);
    eventOff();
    music("bgm_area03");
    advanceFlag(asked, delivered);
    notePosition();
    save(false);
}

} // namespace

Steps MainStoryManbou::MainStoryManbou007()
{
    return {
        {"#", meetFugu},
        {"aa", [] { return roll(fugu, 2, 0.2f); }},
        {"aaa", [] { return roll(fugu, 4); }},
        {"b", awkwardPause},
        {"c", takeErrand},
        {"d", [] { askForFish(boxfish, 1, disappointment); }},
        {"e", [] { pickFish(boxfish, 1); }},
        {"f", [] { return answeredWithText(disappointment); }},
        {"g", fuguRejoices, Fired::ByGame},
        {"h", takeRiceBalls},
        {"i", closeErrand},
    };
}
