/*
 * Gives event scripts a vocabulary of short verbs for the window, the fades, the camera, the cast,
 * the map and the fish. Many only pass the call on to the manager in charge; the others string
 * such calls together into a fixed scene. A verb that returns a Routine is awaited when the next
 * step depends on its end, or handed to meanwhile when it may run alongside. A scene often starts
 * with begin, which turns event mode on and hides the window, and goes back to the talk with
 * resume. The verbs share the state of EventControl, TextControl and the window, so what one
 * switches off stays off until another restores it.
 */
#include "game/events/Verbs.h"

#include "data/GameUtils.h"
#include "data/master/FishData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/GameAqua.h"
#include "game/events/EventControl.h"
#include "game/events/GuideMarker.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/FishingControl.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFade.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITutorial.h"

namespace scene {

TextControl& conversation()
{
    return *gameMain().m_Text;
}
UIText& window()
{
    return *ui().m_Text;
}
GuideMarker& guide()
{
    return *gameManager().m_Marker;
}
FishingControl& angling()
{
    return *gameMain().m_Fishing;
}

void eventOn()
{
    eventControl().ChangeEventMode(true);
}
void eventOff()
{
    eventControl().ChangeEventMode(false);
}
// Only the flag is cleared here. Whatever else ChangeEventMode switches is left to eventOff.
void idle()
{
    eventControl().m_IsEvent = false;
}

Routine begin()
{
    eventOn();
    co_await breakOff();
}

Routine breakOff()
{
    // A line's command runs inside UIText::showLine, which still starts the window's clip
    // afterwards. Waiting a frame lets that call finish before the window is hidden.
    co_await nextFrame();
    windowOff();
}

Routine curtain()
{
    co_await begin();
    // The music's fade is only started here, so it runs while the screen is being covered.
    stopMusic(1);
    co_await fadeIn();
}

// The counterpart of breakOff: the window comes back first, then the next line is asked for.
void resume()
{
    windowOn();
    nextLine();
}

Routine thenResume(Routine action)
{
    co_await action;
    resume();
}

Routine awkwardPause()
{
    co_await begin();
    co_await seconds(1);
    resume();
}

// The text is closed only once the screen is covered, so the resetting of the window is not seen.
Routine coverAndClose(float time)
{
    co_await breakOff();
    co_await fadeIn(time);
    co_await closeText();
    eventOn(); // the closing window has given the controls back
}

void fire(const std::string& eventId)
{
    eventControl().CheckEvent(eventId);
}
void setNowEvent(std::string eventId)
{
    eventControl().m_NowEvent = std::move(eventId);
}
// The routine belongs to EventControl and not to the caller's node. That matters for closeText,
// which hides the window's own node on the way.
void meanwhile(Routine routine)
{
    eventControl().start(std::move(routine));
}

void addFlag(std::string flag)
{
    playerData().AddEventFlag(std::move(flag));
}
void advanceFlag(std::string from, std::string to)
{
    playerData().SetEventFlag(std::move(from), std::move(to));
}
// This keeps the area id that was last stored; use the other form when the area changes too.
void notePosition()
{
    playerData().SetLastPosition(player().node().position());
}

void notePosition(Vec2 root, const std::string& areaId)
{
    playerData().SetLastPosition(root);
    playerData().SetLastAreaID(areaId);
}

void save(bool forced, bool withPosition, std::source_location caller)
{
    saveData().SaveAllState(forced, withPosition, caller);
}

void finish(std::source_location caller)
{
    // The caller is passed on, so that the save is put down to the script that called finish and
    // not to this line. m_IsEvent is still set while the save is made.
    save(true, false, caller);
    idle();
}

void give(const std::string& itemId, int count)
{
    eventControl().GetEventItem(itemId, count);
}
void take(const std::string& itemId, int count)
{
    gameManager().RemoveItem(itemId, count);
}
bool holds(std::string_view itemId)
{
    // Only -1 means that the item is not held; a state of 0 counts as held.
    return playerData().CheckItemState(itemId) != -1;
}

// The two belong together: the target is where "@Item" and "@Coin" look for the box, and the
// marker is what "@Chara" and "@Quest" read. Setting one alone would mix two speakers in a line.
void speaker(std::string_view who)
{
    gameMain().m_TextTarget = marker(who).node();
    conversation().m_TextEvent = marker(who);
}

void setTalk(std::string_view who, int number)
{
    marker(who).ChangeEventNum(number);
}

// The name is taken by value because a coroutine lives on after the call; a reference could point
// to a string that is gone by the time the routine goes on.
Routine talk(std::string who, int number, bool turnToEachOther)
{
    setTalk(who, number);
    co_await conversation().ShowText(marker(who).node(), turnToEachOther);
}

// talk does not set the speaker itself, so this is the form for changing to someone else.
Routine talkTo(std::string who, int number)
{
    speaker(who);
    co_await talk(who, number, true);
}

Routine say(std::string textId, bool tap)
{
    return conversation().ShowText(std::move(textId), false, tap);
}
void nextLine()
{
    meanwhile(conversation().NextTextEvent(0, false));
}
void changeTalk(int number)
{
    meanwhile(conversation().ChangeTextEvent(number, 0, false));
}
void nextText()
{
    meanwhile(conversation().NextText());
}
Routine closeText()
{
    return conversation().CloseText();
}

void dropText()
{
    // The order counts: ResetText rewinds the clip at speed 1, and ResetWindowAnimation then parks
    // it at its end. The other way round would leave it rewound. The closing goes on after this
    // returns.
    window().ResetText();
    window().ResetWindowAnimation();
    meanwhile(closeText());
}

void ask(const std::string& first, const std::string& second)
{
    eventControl().SelectEvent(first, second);
}
void closeChoice()
{
    window().CloseSelect();
}

void answered()
{
    closeChoice();
    nextLine();
}

Routine answeredWith(std::string who, int number)
{
    closeChoice();
    co_await talk(who, number);
}

Routine answeredWithText(std::string textId)
{
    closeChoice();
    co_await say(textId);
}

// Tapping is switched on at the end whatever it was before, so do not use this on a line that is
// to stay without it.
Routine holdLine(float time)
{
    tapOff();
    co_await seconds(time);
    tapOn();
}

void windowOn()
{
    window().node().show();
}
void windowOff()
{
    window().node().hide();
}
void tapOn()
{
    window().ChangeTap(true);
}
void tapOff()
{
    window().ChangeTap(false);
}

// Fading in brings the fade's colour over the picture, and fading out takes it away again.
Routine fadeIn(float time)
{
    return ui().m_Fade->FadeIn(time);
}
Routine fadeOut(float time)
{
    return ui().m_Fade->FadeOut(time);
}

Routine blink(float time, float hold)
{
    co_await fadeIn(time);
    // A hold of 0 goes straight from one fade to the other.
    if (hold > 0)
        co_await seconds(hold);
    co_await fadeOut(time);
}

void fadeWhite()
{
    ui().m_Fade->ChangeColor(Color::white());
}
void fadeBlack()
{
    ui().m_Fade->ChangeColor(Color::black());
}

Routine flashWhite(void (*change)(), float time)
{
    playSound("aura");
    fadeWhite();
    co_await fadeIn(time);
    co_await seconds(0.5f);
    // The change is made while the screen is fully white, so it is not seen happening. With a time
    // of 1 the whole flash takes 3 seconds: 1 in, 0.5, 1 out, 0.5.
    change();
    co_await fadeOut(time);
    fadeBlack();
    co_await seconds(0.5f);
}

Routine glare(float hold)
{
    fadeWhite();
    co_await blink(1, hold);
    // The colour is kept by the fade, so it goes back to black once the picture is clear;
    // otherwise the next fade would be white as well. The hold is used twice, under the white and
    // again after it.
    fadeBlack();
    co_await seconds(hold);
}

Routine raiseCurtain(std::string track)
{
    co_await fadeOut();
    // The track starts only when the picture is clear, and the zoom follows it.
    music(track);
    co_await zoomIn();
}

Routine zoomIn()
{
    return conversation().ZoomIn(true);
}
Routine zoomOut()
{
    return conversation().ZoomOut(true);
}

// Unlike zoomOut this gives nothing to wait for, and it clears the zoom flag itself.
void resetZoom()
{
    conversation().ZoomChange(false);
    conversation().m_CameraZoom = false;
}

Routine cameraTo(Vec2 point, float time, bool rememberWayBack)
{
    return eventControl().EventCameraFocus(point, time, rememberWayBack);
}
Routine cameraBack(float time)
{
    return eventControl().ResetCameraFocus(time);
}

// The window is still hidden and event mode still on at the end, so the caller has to go on, for
// example with resume.
Routine glanceAt(Vec2 point)
{
    co_await begin();
    co_await seconds(1);
    co_await cameraTo(point);
    co_await seconds(1);
    co_await cameraBack();
}

Routine book(int number, bool closableAtOnce)
{
    return eventControl().ShowTutorial(number, closableAtOnce);
}
void hint(int number)
{
    ui().m_Tutorial->ShowSubTutorial(number);
}
void closeHint(int number)
{
    ui().m_Tutorial->CloseSubTutorial(number);
}
void goal(const std::string& text)
{
    ui().m_Header->ShowTutorial(text, true);
}
void restoreGoal(const std::string& text)
{
    ui().m_Header->ShowTutorial(text, false);
}
void goalOff()
{
    ui().m_Header->CloseTutorial();
}

void music(const std::string& name)
{
    gameManager().PlayBGM(name, GameManager::NoFade);
}
void stopMusic(float time)
{
    gameManager().StopBGM(time);
}
void changeMusic(const std::string& name)
{
    meanwhile(gameManager().ChangeBGM(name, GameManager::NoFade));
}
void areaMusic(const std::string& name)
{
    gameManager().ChangeAreaBGM(name);
}

// "Player" and "Pig" are answered here and are not looked up among the stage's characters. An
// unknown name ends in fail, so callers get a reference and need no test for null.
Node& actor(std::string_view who)
{
    if (who == "Player")
        return player().node();
    if (who == "Pig")
        return player().m_Pig->node();
    const Ref<Node> root = gameMain().GetCharaObject(who);
    if (!root)
        fail("there is no character \"{}\" on the stage", who);
    return *root;
}

CharaControl& chara(std::string_view who)
{
    return eventControl().GetCharaObject(who);
}
EventObject& marker(std::string_view who)
{
    return eventControl().GetCharaEvent(who);
}
Vec2 where(std::string_view who)
{
    return chara(who).node().position();
}

void showAll(std::span<const char* const> cast, bool shown)
{
    for (const char* who : cast)
        actor(who).setShown(shown);
}

void icon(std::string_view who, Icon mode)
{
    marker(who).ChangeIcon(mode);
}
void place(std::string_view who, Vec2 root)
{
    actor(who).setPosition(root);
}
void face(std::string_view who, Facing direction)
{
    chara(who).WalkDirection(direction);
}

void pairFaces(Facing direction)
{
    pairFaces(direction, direction);
}

void pairFaces(Facing player, Facing pig, std::string_view standIn)
{
    // In here player is the parameter, a direction, and hides the function of that name.
    face("Player", player);
    face(standIn, pig);
}

void warpTo(std::string_view who, std::string_view side)
{
    eventControl().CharaWarp(marker(who), side);
}
Routine walk(std::string who, Vec2 to, float speed, std::string side)
{
    return eventControl().CharaMoveTarget(std::move(who), to, speed, std::move(side));
}
Routine walkStraight(std::string who, Vec2 to, float speed)
{
    return eventControl().CharaMove(actor(who), to, speed);
}
Routine pigWarp()
{
    return player().m_Pig->WarpFollower(true);
}
Routine pigWarp(Facing direction)
{
    return player().m_Pig->WarpFollower(direction, true);
}

Routine lineUp(Facing direction)
{
    co_await nextFrame();
    co_await pigWarp(direction);
    // The direction is only for the pig's warp; both look up afterwards, whichever it was.
    pairFaces(Up);
}

void pigStandIn(std::string_view standIn)
{
    show(standIn);
    hide("Pig");
}

void pigFollows(std::string_view standIn)
{
    hide(standIn);
    place("Pig", where(standIn));
    show("Pig");
}

void changeArea(const std::string& areaId)
{
    gameMain().ChangeArea(areaId, gameMain().GetArea(areaId), false, false, false);
}

// The change of place and the music's fade are only started, so this returns before they are over.
// Event mode is left as it is, unlike with begin.
Routine hurryInto(std::string house, float musicFade)
{
    co_await breakOff();
    meanwhile(gameMain().ChangeInside(house, false));
    stopMusic(musicFade);
}

void boatFaces(Facing direction)
{
    CharaControl& figure = chara("Player");
    figure.WalkDirection(direction);
    // On foot only the figure turns; aboard, the boat has to be turned as well.
    if (figure.m_IsBoat)
        figure.BoatDirection(direction, false);
}

void turnBoat(Facing direction)
{
    chara("Player").BoatDirection(direction, false);
}

// The boat is left before the player is placed, and the pig is called last, when the player
// already stands at the new spot.
Routine goAshore(Vec2 root)
{
    co_await gameMain().SetBoatOff();
    eventControl().ChangeEventUI(false); // landing has brought it back
    place("Player", root);
    co_await pigWarp();
}

Routine landBeside(std::string who, std::string side)
{
    if (chara("Player").m_IsBoat)
        co_await goAshore(actor(who).child(side).position() - chara("Player").node().localPosition());
    warpTo(who, side);
}

void lieDown()
{
    chara("Player").node().setLocalRotation(-90);
}

Routine standUp()
{
    // The turn takes half of the second that is waited, which leaves half a second upright before
    // the scene goes on.
    tween::rotateLocal(chara("Player"), 0, 0.5f);
    co_await seconds(1);
}

Routine jump(std::string who, int times, float height, bool tap)
{
    return eventControl().CharaJump(marker(who), tap, times, height);
}

Routine hop(std::string who, int times, float height)
{
    playSound("jump");
    co_await jump(who, times, height);
}

Routine jumpWith(std::string sound, std::string who)
{
    playSound(sound);
    co_await jump(who);
}

Routine roll(std::string who, int turns, float span, bool tap)
{
    return eventControl().CharaRoll(marker(who), tap, turns, span);
}
Routine roll03(std::string who, int turns, float span, bool tap)
{
    return eventControl().CharaRoll03(marker(who), tap, turns, span);
}
Routine pose(std::string who, float time, bool tap)
{
    return eventControl().CharaAction(marker(who), time, tap);
}

Routine pairRolls()
{
    // Only the pig's roll is awaited. Both use the same default turns and span, so they go
    // together.
    meanwhile(roll("Player"));
    co_await roll("Pig");
}

Routine droop(std::string who)
{
    playSound("shogeru");
    co_await roll03(who, 2, 0.05f);
}

// All but the player's own pose, which one caller waits for and the other does not.
static Routine spinAndPose(Strings with, std::string fanfare, float time)
{
    // The others roll in the background and only the player's roll is awaited; its end is the cue
    // for the fanfare and the poses.
    for (const std::string& who : with)
        meanwhile(roll(who));
    co_await roll("Player");
    playSound(fanfare);
    for (const std::string& who : with)
        meanwhile(pose(who, time));
}

Routine cheer(Strings with, std::string fanfare)
{
    constexpr float time = 2;
    co_await spinAndPose(with, fanfare, time);
    co_await pose("Player", time);
}

Routine startCheer(Strings with, float time)
{
    co_await spinAndPose(with, "result_exlarge", time);
    meanwhile(pose("Player", time));
}

Routine fuguDances(std::string who)
{
    co_await roll(who, 2, 0.2f);
    playSound("result_small");
    co_await pose(who);
    music("bgm_fugu01");
}

Routine closeChapterWith(std::string pig)
{
    // The pose lasts 2 + 3 = 5 seconds: 2 in plain view and 3 under the fade, so nobody drops it
    // before the screen is covered.
    constexpr float held = 2, fading = 3;
    stopMusic();
    co_await breakOff();
    co_await startCheer(Strings(1, pig), held + fading);
    co_await seconds(held);
    co_await coverAndClose(fading);
}

Node& prop(std::string_view name)
{
    const Ref<Node> object = gameMain().GetEventObject(name);
    if (!object)
        fail("there is no event object \"{}\" on the stage", name);
    return *object;
}

void playClip(Node& node, std::string_view clip)
{
    node.get<ClipPlayer>().restart(clip);
}

// The shop and its keeper go by the same id. When the shutter is shown the keeper is hidden, and
// the other way round.
void shutShop(std::string_view shopId, bool shut)
{
    gameMain().GetShopObject(shopId)->child("Shutter").setShown(shut);
    actor(shopId).setShown(!shut);
}

void showBlocks(std::string_view name, bool shown)
{
    for (const Ref<Node>& block : gameMain().GetUnlockObject(name))
        block->setShown(shown);
}

void mapIcon(const std::string& id)
{
    eventControl().SetEventMapIcon(id);
}
void targetIcon(const std::string& id)
{
    eventControl().SetTargetMapIcon(id);
}
void removeMapIcon(const std::string& id)
{
    meanwhile(eventControl().DeleteEventMapIcon(id));
}
void guideTo(const std::string& id)
{
    eventControl().SetMapMarker(id);
}

void leadTo(const std::string& id)
{
    mapIcon(id);
    guideTo(id);
}

void stopGuide()
{
    guide().StopMarker();
}
void clearGuide()
{
    eventControl().DeleteMapMarker();
}

// This reaches the fish that are there at the moment of the call; one that appears later has to be
// marked when it spawns.
void markFish(const std::string& fishId, bool marked)
{
    for (const Ref<FishControl>& fish : angling().GetFishes(fishId))
        fish->m_EventIcon->setShown(marked);
}

// The first spawner of that name is returned, even if the group has several. No return follows
// fail, as it does not come back.
static FishSpawner& spawnerOf(const std::string& group, std::string_view name)
{
    for (const Ref<FishSpawner>& spawner : gameMain().GetFishSpawnerList(group)) {
        if (spawner->name() == name)
            return *spawner;
    }
    fail("there is no spawner \"{}\" in the group \"{}\"", name, group);
}

// Every spawner of the name is unlocked, but only the first puts out fish at once: of three, three
// are open and one spawns here.
void openSpawner(const std::string& group, std::string_view spawner, bool marked)
{
    unlockSpawner(group, spawner);
    meanwhile(spawnerOf(group, spawner).FishSpawn(marked));
}

void markBoss(const std::string& group, std::string_view spawner, const std::string& fishId)
{
    // Only the fish already in this spawner are looked at, so call it after they have spawned.
    for (FishControl* fish : spawnerOf(group, spawner).normalFish()) {
        if (fish->m_FishParams->m_ID == fishId)
            fish->m_EventIcon->show();
    }
}

// Every spawner of that name, where a set-up takes only the first.
static std::vector<Ref<FishSpawner>> spawnersNamed(const std::string& group, std::string_view name)
{
    std::vector<Ref<FishSpawner>> named;
    for (const Ref<FishSpawner>& spawner : gameMain().GetFishSpawnerList(group)) {
        if (spawner->name() == name)
            named.push_back(spawner);
    }
    return named;
}

void unlockSpawner(const std::string& group, std::string_view spawner)
{
    for (const Ref<FishSpawner>& unlocked : spawnersNamed(group, spawner))
        unlocked->m_SpawnLock = false;
}

Routine openSpawnersInTurn(std::string group, std::string spawner)
{
    for (const Ref<FishSpawner>& opened : spawnersNamed(group, spawner)) {
        opened->m_SpawnLock = false;
        // Each spawner stays locked until the one before it has finished. The list is this
        // routine's own copy, so it lasts through the waits.
        co_await opened->FishSpawn(false);
    }
}

void closeSpawner(const std::string& group, std::string_view spawner)
{
    for (const Ref<FishSpawner>& closing : spawnersNamed(group, spawner)) {
        meanwhile(closing->FishAllDestroy());
        // The lock is set straight away, without waiting for the fish to be gone.
        closing->m_SpawnLock = true;
    }
}

void takeFishAway(std::string_view fishId)
{
    PlayerData& data = playerData();
    for (const std::string& guid : data.GetAllFishItemGUID()) {
        // The kind of fish is read from the item's value, so this has to come before take removes
        // the item.
        if (GameUtils::GetFishItemID(*data.GetItemValue(guid)) != fishId)
            continue;
        take(guid);
        // A fish may also be in the aquarium, so its id is removed from the saved state, the fish
        // list and the view as well as from the items.
        data.RemoveAquaState(guid);
        gameManager().m_Aqua->DestroyFishList(guid);
        gameManager().m_Aqua->view().RemoveFishList(guid);
    }
    ui().m_Footer->CheckFishInfo();
}

void askForFish(std::string_view fishId, int count, const std::string& textIfTooFew)
{
    // Having exactly the number wanted is enough: with a count of 3, two fish bring up the text
    // and three the question. The first choice keeps the fish and the second hands them over.
    if (playerData().CheckFishState(fishId) < count)
        meanwhile(say(textIfTooFew));
    else
        ask("わたさない", "わたす");
}

// The choices and the window are put away first, so that the menu opens without them.
void pickFish(const std::string& fishId, int count)
{
    closeChoice();
    windowOff();
    gameMain().ShowFishDeliveryMenu(fishId, count);
}

Routine showInBook(std::string fishId)
{
    return gameMain().FishRegAnimation({fishData().GetFishParam(fishId)});
}

int bossShare(const std::string& fishId)
{
    // A tenth of the selling price, rounded up: 1205 gives 1214 / 10 = 121, and 1200 gives exactly
    // 120.
    return (fishData().GetFishParam(fishId)->m_Sell + 9) / 10;
}

void exhibitBoss(const std::string& fishId)
{
    playerData().SetFishReg(fishId);
    playerData().SetBuildingMoney("Building01", bossShare(fishId));
}

void afterBossCatch()
{
    angling().m_SpawnPause = false;
    ui().m_Footer->m_FishButton->show();
}

} // namespace scene
