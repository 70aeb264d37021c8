// The aquarium is paid for, built and opened; and the house as the flags of its rank have it.
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/render/Sprite.h"
#include "game/economy/UIBuildingFooter.h"
#include "game/economy/UIBuildingHeader.h"
#include "game/events/TutorialBuilding.h"
#include "game/events/Verbs.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/UnderpassControl.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMiniMap.h"
#include "game/ui/UITutorial.h"

using namespace scene;

namespace {

constexpr auto hired = "Architect03b", architect = "Architect03c", umi = "Breeder02a", pig = "Pig001-10";
constexpr auto aquarium = "Building01";
constexpr int price = GameConstant::BUILDING_UPGRADE_MONEY[0];
// Steps h, j and kk open these pages in this order, and the step after each is fired by the game
// and closes the page.
constexpr int aquariumBook = 8, collectingBook = 9, rankBook = 14;
// Highest rank that arrangeHouse looks for: 'a' + 7 is 'h', so the rank flags run from Building01b
// to Building01h, while Building01a stands for the old house.
constexpr int ranks = 7;

Node& house()
{
    return *gameMain().m_HouseObject;
}

UnderpassControl& visitors()
{
    return house().get<UnderpassControl>("Underpass");
}

// Runs at the end of the opening and again at set-up for a house of rank 1 or higher. StartCreate
// comes after the Underpass child, which carries the visitor control, has been shown.
void openToVisitors()
{
    house().child("Inside").hide();
    for (const char* part : {"BuildingUI", "LevelUp", "Building", "Underpass"})
        house().child(part).show();
    visitors().StartCreate();
}

void openTunnel()
{
    hideProp("UnderpassOff");
    showProp("Underpass");
    playClip(prop("Underpass"));
}

// The old house goes behind the builders' dust as it comes down.
void sinkOldHouse()
{
    constexpr int sunk = 10;
    // The shift is relative, so the parts keep their order among themselves: 12 and 15 become 2
    // and 5. A second call would sink them by another 10.
    for (Sprite* part : house().child("House").findAll<Sprite>(Node::Search::All)) {
        part->setSortLayer("Stage/BackObjects");
        part->setOrder(part->order() - sunk);
    }
}

// Money equal to the price is enough. pay makes no check of its own, so it relies on this step to
// turn a poorer player away, with the same line that step b2 gives.
Routine askForPrice()
{
    if (playerData().GetMoney() < price)
        co_await say("TutorialBuilding25");
    else
        ask("はい！", "もうちょっと\n待って");
}

Routine pay()
{
    removeMapIcon("BuildingTutorial03");
    icon(hired, Icon::None);
    gameManager().UseMoney(price);
    changeMusic("bgm_event01");
    stopGuide();
    co_await say("TutorialBuilding26");
}

Routine watchHouseGrow()
{
    co_await begin();
    co_await gameMain().ChangeOutside("ArchitectHouse", false);
    stopMusic(0.25f);
    co_await closeText();
    co_await begin();
    // A hidden figure touches no area marker.
    changeArea("Area01");
    stopMusic();
    place("Player", {0, 3});
    hide("Pig");
    chara("Player").node().hide();
    co_await fadeOut();
    windowOff();
    sinkOldHouse();
    playClip(house(), "Building_01");
    co_await seconds(3);
    // Not waited for: build goes on with its fade while the pig's warp runs.
    meanwhile(pigWarp());
}

Routine build()
{
    co_await watchHouseGrow();
    co_await fadeIn();
    hide(hired);
    show(architect, "Pig");
    chara("Player").node().show();
    warpTo(architect, "Right");
    house().child("LevelUp").hide();
    // firstVisitorComes takes the visitor control from this child, long before openToVisitors
    // shows the other parts.
    house().child("Underpass").show();
    co_await fadeOut();
    co_await cheer({architect, "Pig"});
    music("bgm_event01");
    pairFaces(Left);
    face(architect, Right);
    speaker(architect);
    co_await talk(architect, 1);
}

void allLookWest()
{
    pairFaces(Left);
    face(architect, Left);
}

Routine firstVisitorComes()
{
    co_await begin();
    co_await cameraTo({-8.4f, 3.05f});
    visitors().SelectCreateCharacter("npc_01", 1);
    co_await seconds(3);
    stopMusic(1);
    co_await fadeIn();
    co_await cameraBack(0.01f);
    show(umi);
    face(umi, Right);
    co_await fadeOut();
    music("bgm_breeder01");
    co_await talk(architect, 2);
}

// Has to be followed by stepOutside, which puts back the camera mode, the mixer group and the menu
// changed here. The limit level must be in place before the menu opens; recordAquarium later
// writes the same 1 with the other records.
Routine lookInside()
{
    gameManager().ChangeCameraMode(GameManager::CameraMode::Building);
    SoundManager::Instance().bgmSource.setGroup(MixerGroup::Reverb);
    playerData().SetBuildingLimitLevel(aquarium, 1); // the hall takes its looks from the rank
    gameMain().ShowBuildingMenu(0);
    co_await begin();
    co_await seconds(1);
    resume();
}

void stepOutside()
{
    gameManager().ChangeCameraMode(GameManager::CameraMode::Stage);
    SoundManager::Instance().bgmSource.setGroup(MixerGroup::None);
    gameMain().CloseBuildingMenu(0);
}

Routine explain(int number, bool closableAtOnce)
{
    co_await begin();
    co_await book(number, closableAtOnce);
}

void putBookAway()
{
    ui().m_Header->m_BookButton->show();
    ui().m_Tutorial->CloseMainTutorial();
}

void lookUpFromBook()
{
    putBookAway();
    resume();
}

Routine guestsLeave()
{
    windowOn();
    putBookAway();
    co_await fadeIn();
    hide(architect, umi);
    speaker(pig);
    // This pig takes the place of the player's own until grandOpening reverses it with
    // ChangePig(true) and pigFollows.
    pigStandIn(pig);
    chara("Player").ChangePig(false);
    warpTo(pig, "Right");
    co_await fadeOut();
    co_await talk(pig, 1, true);
}

void showBuildingControls()
{
    const UIBuildingFooter& footer = *ui().m_BuildingFooter;
    for (const Ref<Node>& part : {ui().m_BuildingHeader->m_StateFrame, footer.m_AddFishButton, footer.m_AddMoneyButton,
                                  footer.m_AddMoneyButtonOff})
        part->show();
}

// Writes what a later set-up reads: Building01b makes arrangeHouse choose rank 1, and
// TutorialBuildingEventComplete makes it open the tunnel. Building01a has to go in the same step,
// because arrangeHouse tests it first and would go on showing the old house.
void recordAquarium()
{
    PlayerData& data = playerData();
    saveData().m_LastPositionLimit = false;
    data.SetLastAreaID("Area01");
    notePosition();
    data.SetBuildingMoneyLevel(aquarium, 1);
    data.SetBuildingLimitLevel(aquarium, 1);
    data.SetBuildingMoneyLimit(aquarium, GameConstant::BUILDING_HOLD_MONEY[0]);
    advanceFlag("TutorialBuildingEvent005-1", "TutorialBuildingEventComplete");
    advanceFlag("Building01a", "Building01b");
    addFlag("LimitBuilding");
}

Routine grandOpening()
{
    ui().m_Tutorial->CloseMainTutorial();
    co_await begin();
    stopMusic();
    co_await startCheer({pig}, 5);
    co_await seconds(2);
    co_await fadeIn(3);
    chara("Player").ChangePig(true);
    pigFollows(pig);
    openToVisitors();
    openTunnel();
    show("Architect04");
    showBuildingControls();
    goalOff();
    ui().m_Header->m_MiniMap->node().show();
    co_await fadeOut();
    music("bgm_area01");
    co_await closeText();
    eventOff();
    removeMapIcon("BuildingTutorial03");
    mapIcon("RyuEvent00");
    recordAquarium();
    finish();
    ui().m_Header->m_MiniMap->Init();
}

} // namespace

// The tunnel hangs on the event's own flag and the house on its rank flag, so the two are settled
// apart. Building01a ends the work early; otherwise the ranks are tried from the lowest and the
// first flag found wins. With no rank flag at all, the house stays as it is.
void TutorialBuilding::arrangeHouse()
{
    if (hasFlag("TutorialBuildingEventComplete"))
        openTunnel();
    if (hasFlag("Building01a")) {
        house().child("House").show();
        house().child("BuildingUI").hide();
        house().child("LevelUp").hide();
        return;
    }
    for (int rank = 1; rank <= ranks; ++rank) {
        // The :c is needed because 'a' + rank is an int and would otherwise print as a number:
        // rank 3 gives 100, printed as d, so Building01d brings up the child Building03.
        if (!hasFlag(fmt::format("Building01{:c}", 'a' + rank)))
            continue;
        house().child(fmt::format("Building{:02}", rank)).show();
        return openToVisitors();
    }
}

// The question in step a splits into b1 for yes and b2 for waiting, while the one in step f has
// the single follow-up g.
Steps TutorialBuilding::BuildingTutorial005()
{
    return {
        {"a", askForPrice},
        {"b1", pay},
        {"b2", [] { return say("TutorialBuilding25"); }},
        {"c", build},
        {"cc", allLookWest},
        {"d", firstVisitorComes},
        {"dd", [] { return hop("Pig"); }},
        {"ddd", [] { return roll03(umi, 1, 0.15f); }},
        {"e", lookInside},
        {"ee", stepOutside},
        {"f", [] { ask("シャケDX", "めちゃデカ\nフィッシュ"); }},
        {"g", answered},
        {"h", [] { return explain(aquariumBook, false); }},
        {"i", lookUpFromBook, Fired::ByGame},
        {"j", [] { return explain(collectingBook, true); }},
        {"k", guestsLeave, Fired::ByGame},
        {"kk", [] { return explain(rankBook, true); }},
        {"l", grandOpening, Fired::ByGame},
    };
}
