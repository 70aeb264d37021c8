// The words in which scripts are written, so that a step reads like stage directions: `using namespace scene;`.
// `who` is a character's id, "Player", or "Pig" for the follower. A verb that gives a Routine is awaited, or
// `meanwhile`.
#pragma once

#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/events/EventScript.h"
#include "game/stage/CharaControl.h"
#include "shell/SoundManager.h"

#include <source_location>
#include <span>

class FishingControl;
class GuideMarker;
class TextControl;
class UIText;

namespace scene {

using Facing = CharaControl::MoveState;
using Icon = EventObject::IconModeType;
constexpr Facing Up = Facing::Up, Down = Facing::Down, Left = Facing::Left, Right = Facing::Right;

// For what has no verb
TextControl& conversation();
UIText& window();
GuideMarker& guide();
FishingControl& angling();

// The course of a scene
void eventOn();     // the player stops; touch, header and footer go off
void eventOff();    // and come back
void idle();        // the scene is over, but it is left to the closing window to give the controls back
Routine begin();    // eventOn, then breakOff
Routine breakOff(); // a frame, then the window is hidden
Routine curtain();  // begin, then the music and the picture fade away over a second
void resume();      // the window is shown with the speaker's next talk
Routine thenResume(Routine action);
Routine awkwardPause();                // a second without the window, then resume
Routine coverAndClose(float time = 1); // the picture fades and the window closes, but the controls stay away
void fire(const std::string& eventId);
void setNowEvent(std::string eventId);
void meanwhile(Routine routine); // starts it without waiting

// Progress. Flags are tested with hasFlag and hasAnyFlag.
void addFlag(std::string flag);
void advanceFlag(std::string from, std::string to); // nothing if `from` is absent
void notePosition();                                // the player's, as the last position
void notePosition(Vec2 root, const std::string& areaId);
// `forced` goes through the save pause, `withPosition` through the lock that holds indoors.
void save(bool forced = true, bool withPosition = false, std::source_location caller = std::source_location::current());
void finish(std::source_location caller = std::source_location::current()); // a forced save, then idle
void give(const std::string& itemId, int count = 1);
void take(const std::string& itemId, int count = 1);
bool holds(std::string_view itemId);

// Dialogue. Opening a text takes 0.3 s; the lines stay on screen after that, and fire the next step.
void speaker(std::string_view who); // taps, gestures and nextLine go to this one from now on
void setTalk(std::string_view who, int number);
Routine talk(std::string who, int number, bool turnToEachOther = false);
Routine talkTo(std::string who, int number); // speaker, then talk with the two turned to each other
Routine say(std::string textId, bool tap = true);
void nextLine();             // the speaker's next talk number, from its first line
void changeTalk(int number); // the same with a given number
void nextText();             // as a tap does
Routine closeText();
void dropText(); // wipes the window at once, and closes it without waiting
void ask(const std::string& first, const std::string& second = {});
void closeChoice();
void answered();                                   // closeChoice, then nextLine
Routine answeredWith(std::string who, int number); // closeChoice, then that talk
Routine answeredWithText(std::string textId);
Routine holdLine(float time); // no tap moves on for so long
void windowOn();
void windowOff();
void tapOn();
void tapOff();

// The screen
Routine fadeIn(float time = 1); // covers it
Routine fadeOut(float time = 1);
Routine blink(float time = 1, float hold = 0); // covers, holds, uncovers
void fadeWhite();                              // the colour of the fades to come
void fadeBlack();
Routine flashWhite(void (*change)(), float time = 1);    // a humming glare, behind which something changes
Routine glare(float hold = 0.5f);                        // a white blink, and as long a pause after it
Routine raiseCurtain(std::string track = "bgm_event01"); // uncovers, starts that music and zooms in
Routine zoomIn();
Routine zoomOut();
void resetZoom();                                                          // at once
Routine cameraTo(Vec2 point, float time = 1, bool rememberWayBack = true); // these two hide the window
Routine cameraBack(float time = 1);
Routine glanceAt(Vec2 point); // begin, then there and back, with a second's rest before each
Routine book(int number, bool closableAtOnce = false);
void hint(int number);
void closeHint(int number);
void goal(const std::string& text);        // with its chime
void restoreGoal(const std::string& text); // silently, for a set-up
void goalOff();

// Music. Effects are playSound("name").
void music(const std::string& name);
void stopMusic(float time = -1); // -1 is at once
void changeMusic(const std::string& name);
void areaMusic(const std::string& name);

// The cast
Node& actor(std::string_view who); // its root
CharaControl& chara(std::string_view who);
EventObject& marker(std::string_view who);
Vec2 where(std::string_view who); // its feet, which for the player are 1.5 above the root
void show(const auto&... who)
{
    (actor(who).show(), ...);
}
void hide(const auto&... who)
{
    (actor(who).hide(), ...);
}
void showAll(std::span<const char* const> cast, bool shown);
void icon(std::string_view who, Icon mode);
void place(std::string_view who, Vec2 root);
void face(std::string_view who, Facing direction);
void pairFaces(Facing direction); // the player and the follower
void pairFaces(Facing player, Facing pig, std::string_view standIn = "Pig");
void warpTo(std::string_view who, std::string_view side); // the player, to its "Top", "Bottom", "Left" or "Right"
Routine walk(std::string who, Vec2 to, float speed, std::string side); // in an L
Routine walkStraight(std::string who, Vec2 to, float speed);
Routine pigWarp(); // the follower fades in behind the player
Routine pigWarp(Facing direction);
Routine lineUp(Facing direction);          // after a warp: pigWarp, and both face up
void pigStandIn(std::string_view standIn); // shown in place of the follower
void pigFollows(std::string_view standIn); // the follower takes over where that one stood

void changeArea(const std::string& areaId);                // after a warp: no banner, no music, no save
Routine hurryInto(std::string house, float musicFade = 1); // the house leaves the screen covered, and fires a step

// The player afloat
void boatFaces(Facing direction); // with the figure in it
void turnBoat(Facing direction);  // the boat alone, without its wave; the figure keeps its facing
Routine goAshore(Vec2 root);      // out of the boat and onto that spot, with the pig; for under a cover
Routine landBeside(std::string who, std::string side); // warpTo, for a player who may be afloat
void lieDown();
Routine standUp();

// Gestures
Routine jump(std::string who, int times = 1, float height = 0.25f, bool tap = true);
Routine hop(std::string who, int times = 1, float height = 0.25f); // a jump with its sound
Routine jumpWith(std::string sound, std::string who);
Routine roll(std::string who, int turns = 2, float span = 0.05f, bool tap = true);
Routine roll03(std::string who, int turns, float span, bool tap = true); // from and to the present facing
Routine pose(std::string who, float time = 2, bool tap = true);
Routine pairRolls();                                                 // the player and the follower
Routine droop(std::string who);                                      // a dejected spin, with its sound
Routine cheer(Strings with, std::string fanfare = "result_exlarge"); // these and the player spin, then pose to it
Routine startCheer(Strings with, float time);                        // the same, but it ends as the poses begin
Routine fuguDances(std::string who);                                 // a slow spin, a pose and his tune
Routine closeChapterWith(std::string pig); // a long cheer, over which the picture fades; it ends under the cover

// Props: the stage's event objects
Node& prop(std::string_view name);
void showProp(const auto&... name)
{
    (prop(name).show(), ...);
}
void hideProp(const auto&... name)
{
    (prop(name).hide(), ...);
}
void playClip(Node& node, std::string_view clip = {});
void shutShop(std::string_view shopId, bool shut);  // its shutter comes down and its keeper goes
void showBlocks(std::string_view name, bool shown); // every object of that name in the stage's unlock list

// The way to go. Each id stands at the prop named id + "Icon".
void mapIcon(const std::string& id);
void targetIcon(const std::string& id);
void removeMapIcon(const std::string& id);
void guideTo(const std::string& id);
void leadTo(const std::string& id); // mapIcon and guideTo
void stopGuide();                   // the line goes, its goal is kept
void clearGuide();                  // both go

// Fish
void markFish(const std::string& fishId, bool marked = true);
void openSpawner(const std::string& group, std::string_view spawner, bool marked = false);
// Marks that species in the spawner itself, which need not be the one where the player stands.
void markBoss(const std::string& group, std::string_view spawner, const std::string& fishId);
// These three act on every spawner of that name.
void unlockSpawner(const std::string& group, std::string_view spawner); // nothing swims until the group is made live
Routine openSpawnersInTurn(std::string group, std::string spawner);     // each unlocked and filled before the next
void closeSpawner(const std::string& group, std::string_view spawner);  // their fish fade away
void takeFishAway(std::string_view fishId);                             // every one of that species, out of the tanks
void askForFish(std::string_view fishId, int count, const std::string& textIfTooFew); // "give or keep?"
void pickFish(const std::string& fishId, int count); // the answer "give" opens the list to choose from
Routine showInBook(std::string fishId);              // its registration, up to the panel that the player closes
int bossShare(const std::string& fishId);            // a tenth of its price, rounded up
void exhibitBoss(const std::string& fishId); // registers it and raises the aquarium's income by a tenth of its price
void afterBossCatch();                       // the fish may come again, and the footer has its fishing button back

} // namespace scene
