// Fugu is homesick in the south, and asks for a boxfish from his own harbour.
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "game/story/MainStoryManbou.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

// Fugu01a, the uncle of the harbour, stands in for the one here while the errand is asked; Fugu02 does the talking.
constexpr auto fugu = "Fugu02", harbourFugu = "Fugu01a", boxfish = "Fish008";
constexpr auto asked = "FuguOjiEvent001", delivered = "FuguOjiEvent002";
constexpr auto disappointment = "MainStoryManbou07d";

Routine meetFugu()
{
    co_await curtain();
    speaker(harbourFugu);
    show(harbourFugu);
    icon(harbourFugu, Icon::None);
    co_await raiseCurtain("bgm_fugu01");
    co_await talk(fugu, 2);
}

// The one being talked to, whoever the talk has made that
Routine rollListener(int turns, float span)
{
    return eventControl().CharaRoll(conversation().m_TextEvent, true, turns, span);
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
    hide(harbourFugu);
    setTalk(fugu, 7);
    eventOff();
    music("bgm_area03");
    advanceFlag(asked, delivered);
    notePosition();
    save(false);
    idle();
}

} // namespace

Steps MainStoryManbou::MainStoryManbou007()
{
    return {
        {"#", meetFugu},
        {"aa", [] { return rollListener(2, 0.2f); }},
        {"aaa", [] { return rollListener(4, 0.05f); }},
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
