/*
 * Stages two scenes as steps keyed by id. CustomizeTutorial001 ends by giving an item, showing the
 * customize button and saving LimitCustomize. CustomizeTutorial002 plays in a village that Init
 * has reserved: shioLeaves releases it, and takePartingGift saves LimitAccessoryShop, the flag by
 * which Init later sends Shio away instead of reserving the village again.
 */
#include "game/events/TutorialAquaCustomize.h"

#include "engine/physics/Collider.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

constexpr auto beachShio = "Shio01b", villageShio = "Shio02a";
constexpr int decoratingBook = 5;

Routine shioCallsOut()
{
    eventOn();
    changeMusic("bgm_event01");
    speaker(beachShio);
    setTalk(beachShio, 1);
    co_await say("TutorialCustomize001");
}

Routine shioWalksUp()
{
    co_await breakOff();
    show(beachShio);
    meanwhile(pigWarp(Right));
    pairFaces(Right);
    // Stops half a unit to the right of the player: for a player at (3, 2) that is (3.5, 2).
    co_await walk(beachShio, where("Player") + Vec2(0.5f, 0), 1.4f, "Right");
    face(beachShio, Left);
    co_await talk(beachShio, 2);
}

Routine celebrate()
{
    co_await breakOff();
    stopMusic();
    co_await cheer({beachShio, "Pig"});
    music("bgm_event01");
    resume();
}

Routine explainDecorating()
{
    co_await breakOff();
    co_await book(decoratingBook);
}

void askOpinion()
{
    // Lines the player up with Shio again before the choice appears.
    conversation().CharaPosition(chara(beachShio), false);
    ask("きゃわですね", "はい…");
}

Routine shioStrollsOn()
{
    co_await begin();
    hideProp("TutorialCustomize01");
    marker(beachShio).NextEventNum();
    co_await walk(beachShio, {0, 28.4f}, 1.4f, "Right");
    show("Shio01");
    hide(beachShio);
    eventOff();
    windowOn();
    meanwhile(closeText());
    give("AccessoryMini01d");
    changeMusic("bgm_area02");
    notePosition();
    show("TicketShop_01", "TicketShop_02");
    ui().m_AquaFooter->m_CustomizeButton->show();
    addFlag("LimitCustomize");
    // Saved last, with the gift, the position and the flag already in place.
    save(false);
}

// While Shio has the village to herself, neither its shop nor the gate to the hill answers the player.
void reserveVillage(bool reserved)
{
    // The prop and the colliders work in opposition: while reserved, the prop is shown and the
    // shop and gate colliders are off.
    prop("TutorialCustomize02").setShown(reserved);
    marker("FancyShop_01").node().get<Collider>().setEnabled(!reserved);
    for (const Ref<Node>& gate : gameMain().GetUnlockObject("UnlockArea008-2"))
        gate->get<Collider>().setEnabled(!reserved);
}

// Used both when she leaves and by Init once the scene is over, so that both ways leave the same
// figures hidden.
void sendShioHome()
{
    hide(villageShio, "Kurofuku04f", "Kurofuku04g", "Kurofuku04h", "Kurofuku04i", "Kurofuku04j");
}

Routine meetAtShop()
{
    stopMusic(1);
    icon(villageShio, Icon::None);
    co_await begin();
    co_await fadeIn();
    co_await seconds(0.3f);
    // Has to come before CharaPosition, which places the player by where Shio stands.
    place(villageShio, {-23.5f, 45});
    warpTo(villageShio, "Left");
    speaker(villageShio);
    conversation().CharaPosition(chara(villageShio), false);
    co_await raiseCurtain();
    co_await talk(villageShio, 2);
}

Routine admireDisplay()
{
    pairFaces(Up);
    face(villageShio, Up);
    co_await eventControl().CharaShio(marker(villageShio), false);
    co_await seconds(0.5f);
    tapOn();
}

void faceShio()
{
    face(villageShio, Left);
    pairFaces(Right);
}

Routine shioThinksItOver()
{
    co_await breakOff();
    face(villageShio, Up);
    co_await seconds(1);
    face(villageShio, Left);
    co_await seconds(1);
    // Repeats Left for Shio and turns the pair towards her as well.
    faceShio();
    co_await talk(villageShio, 3);
}

Routine guardsFetchHer()
{
    co_await breakOff();
    show("Kurofuku04i", "Kurofuku04j");
    // Started without waiting, so both guards walk at once. They end 0.6 apart, and the step goes
    // on when the second one arrives.
    meanwhile(walk("Kurofuku04i", {-24, 44.4f}, 1.5f, "Top"));
    co_await walk("Kurofuku04j", {-23.4f, 44.4f}, 1.5f, "Top");
    face("Kurofuku04i", Up);
    face("Kurofuku04j", Up);
    face(villageShio, Down);
    pairFaces(Down);
    co_await talk(villageShio, 4);
}

Routine shioLeaves()
{
    co_await begin();
    co_await fadeIn();
    co_await seconds(0.3f);
    sendShioHome();
    // These two are not among the figures sent home, so they are put on talk 2 and marked as used,
    // with their comments stopped before the ids are cleared.
    for (const char* guard : {"Kurofuku04a", "Kurofuku04b"}) {
        EventObject& leftBehind = marker(guard);
        leftBehind.ChangeEventNum(2);
        leftBehind.m_CheckEvent = true;
        leftBehind.StopAutoComment();
        leftBehind.m_CommentIDList.clear();
        leftBehind.ChangeIcon(Icon::None);
    }
    // Undoes what Init did, before fadeOut brings the picture back.
    reserveVillage(false);
    co_await fadeOut();
    face("Player", Left);
    face("Pig", Right);
    // Shio's figure is hidden by now, but her marker still supplies the line.
    co_await talk(villageShio, 5);
}

void takePartingGift()
{
    music("bgm_area07");
    give("AccessoryCute02g");
    removeMapIcon("BuildingTutorial05");
    notePosition();
    // Without this flag in the save, Init would reserve the village again.
    addFlag("LimitAccessoryShop");
    save(false);
    idle();
}

} // namespace

TutorialAquaCustomize::TutorialAquaCustomize() : EventScript({STEM(CustomizeTutorial001), STEM(CustomizeTutorial002)})
{
}

void TutorialAquaCustomize::Init()
{
    if (hasFlag("LimitAccessoryShop"))
        return sendShioHome();
    reserveVillage(true);
    icon(villageShio, Icon::Event);
}

Steps TutorialAquaCustomize::CustomizeTutorial001()
{
    return {
        {"a", shioCallsOut},
        {"b", shioWalksUp},
        {"c", pairRolls},
        {"cc", [] { pairFaces(Right); }},
        {"ccc", celebrate},
        {"cccc", explainDecorating},
        {"ccccc", [] { return talk(beachShio, 4); }, Fired::ByGame}, // the answers route on this id, not on "d"
        {"d", askOpinion},
        {"e", answered},
        {"f", shioStrollsOn},
    };
}

Steps TutorialAquaCustomize::CustomizeTutorial002()
{
    return {
        {"#", meetAtShop},       {"a", admireDisplay},
        {"b", shioThinksItOver}, {"c", guardsFetchHer},
        {"d", faceShio},         {"e", shioLeaves},
        {"f", takePartingGift},  {"g", [] { return say("TutorialCustomize010"); }},
    };
}
