/*
 * Runs one errand as a single row of steps with a long pause in the middle: acceptErrand saves and
 * goes idle, and the later steps take the fish and give the reward. Flags carry the state across a
 * restart. ItemTutorial001 makes Init put the uncle back on his waiting talk, and LimitItem and
 * LimitQuick release the controls. The farewell either hands over to the shop script or saves by
 * itself, depending on whether the other errand is done.
 */
#include "game/events/TutorialItem.h"

#include "data/player/PlayerData.h"
#include "game/events/EventControl.h"
#include "game/events/Verbs.h"
#include "game/fishing/UIFishing.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

constexpr auto uncle = "Fugu01a";
constexpr auto puffer = "Fish006";
constexpr int itemBook = 4;
constexpr int waitingTalk = 4;

void showItemControls()
{
    ui().m_Footer->m_ItemButton->setShown(hasFlag("LimitItem"));
    ui().m_Header->m_Effect->setShown(hasFlag("LimitItem"));
    ui().m_Fishing->LockFishingQuickButton(!hasFlag("LimitQuick"));
}

// No background save until idle: it would hold a fish given for nothing, or the id that the book's closing routes on.
void holdSaves()
{
    eventControl().m_IsEvent = true;
}

Routine meetUncle()
{
    co_await begin();
    stopMusic(1);
    co_await fadeIn();
    speaker(uncle);
    show(uncle);
    icon(uncle, Icon::None);
    co_await raiseCurtain("bgm_fugu01");
    co_await talk(uncle, 2);
}

Routine uncleGivesName()
{
    addFlag("CheckFugu");
    co_await roll(uncle, 4);
}

void acceptErrand()
{
    notePosition();
    setTalk(uncle, waitingTalk);
    areaMusic("bgm_area03");
    ui().m_Footer->ChangeFishingButton();
    icon(uncle, Icon::Event);
    // The flag goes in before the save, or a restart would find no errand under way and Init would
    // not show the uncle.
    addFlag("ItemTutorial001");
    save(false);
    idle();
}

void choosePuffer()
{
    icon(uncle, Icon::None);
    pickFish(puffer, 1);
}

Routine uncleRejoices()
{
    holdSaves();
    stopMusic(1);
    removeMapIcon("ItemTutorial001");
    co_await breakOff();
    co_await fuguDances(uncle);
    co_await talk(uncle, 5, true);
}

Routine explainItems()
{
    holdSaves();
    advanceFlag("ItemTutorial001", "ItemTutorial001Complete");
    addFlag("LimitItem");
    addFlag("LimitQuick");
    // Reads the two flags added just above; called before them, it would leave the controls locked
    // until the next set-up.
    showItemControls();
    give("Onigiri01", 3);
    co_await breakOff();
    co_await book(itemBook);
}

void lookUpFromBook()
{
    // idle ends the hold on saves that explainItems began, and only then does resume lead on to
    // the farewell.
    idle();
    resume();
}

Routine sayGoodbye()
{
    // explainItems has already added LimitItem by now, so in this run the answer rests on
    // LimitGrow.
    const bool lastErrand = hasFlag("LimitGrow") && hasFlag("LimitItem");
    stopMusic(1);
    co_await breakOff();
    co_await fadeIn();
    co_await closeText();
    if (lastErrand)
        shutShop("FoodShop_01", false);
    hide(uncle);
    show("Fugu01");
    eventOn();
    co_await fadeOut();
    music("bgm_area03");
    eventOff();
    if (lastErrand) {
        // Step z opens the shops, notes the position and saves, so this branch does neither of the
        // last two itself.
        fire("ShopTutorial002z");
    } else {
        notePosition();
        save(false);
    }
}

} // namespace

TutorialItem::TutorialItem() : EventScript({STEM(ItemTutorial001)}) {}

void TutorialItem::Init()
{
    showItemControls();
    if (hasFlag("ItemTutorial001")) {
        show(uncle);
        setTalk(uncle, waitingTalk);
    }
}

Steps TutorialItem::ItemTutorial001()
{
    return {
        {"a", meetUncle},
        {"aa", [] { return roll(uncle, 2, 0.2f); }},
        {"aaa", uncleGivesName},
        {"b", awkwardPause},
        {"c", acceptErrand},
        {"d", [] { askForFish(puffer, 1, "TutorialItem004"); }},
        {"e", choosePuffer},
        {"f", [] { return answeredWithText("TutorialItem004"); }},
        {"g", uncleRejoices, Fired::ByGame},
        {"h", explainItems},
        {"i", lookUpFromBook, Fired::ByGame},
        {"j", sayGoodbye},
    };
}
