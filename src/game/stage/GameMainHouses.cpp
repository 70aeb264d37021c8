/*
 * Moves the player between the outdoors and the inside of a house. Both ways stop the player,
 * cover the screen with the fade, swap what is shown, set the player down on the other side of the
 * door and uncover the screen again. If a story scene takes over, the last step is left out. Going
 * in also saves the game, unless such a scene follows.
 */
#include "data/player/PlayerData.h"
#include "engine/ui/Control.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/GuideMarker.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFade.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMiniMap.h"
#include "shell/SoundManager.h"

using enum CharaControl::MoveState;

namespace {

constexpr float fadeSeconds = 0.5f;

// Going in with that flag leaves the screen covered, for a scene to take over.
struct StoryHook {
    std::string_view house, flag, event;
};
constexpr StoryHook storyHooks[] = {
    {"MyHouse", "TutorialBuildingEvent002-1", ""}, // its script is running already
    {"ArchitectHouse", "TutorialBuildingEvent003-1", "BuildingTutorial003a"},
    {"BBAHouse", "MainStoryRyu002", "MainStoryRyu003a"},
    {"SeaHouse", "MainStoryManbou001", "MainStoryManbou002a"},
    {"SeaHouse", "MainStoryManbou005", "MainStoryManbou006a"},
    {"SnowHouse", "MainStoryPenShio001", "MainStoryPen004g"},
    {"BreederHouse", "MainStoryEnding001a", "MainStoryEnding002a"},
};

// True tells ChangeInside to stop with the screen still covered. The first row whose house and
// flag both match wins, so SeaHouse with both of its flags set gets MainStoryManbou002a. A row
// without an event starts nothing, yet still returns true.
bool runStoryHook(std::string_view house)
{
    const auto hook =
        std::ranges::find_if(storyHooks, [&](const StoryHook& h) { return h.house == house && hasFlag(h.flag); });
    if (hook == std::end(storyHooks))
        return false;
    if (hook->event.empty())
        return true;
    eventControl().PlayerMoveStop();
    if (house == "ArchitectHouse")
        gameManager().m_Marker->StopMarker();
    eventControl().CheckEvent(std::string(hook->event));
    return true;
}

// BuildingTutorial005c counts for any house, the other two conditions for BreederHouse alone.
bool sceneFollowsLeaving(std::string_view house)
{
    const std::string& event = eventControl().m_NowEvent;
    const bool afterGrowthLesson = event == "AquaTutorial001d" && hasFlag("LimitGrow") && hasFlag("LimitItem");
    return event == "BuildingTutorial005c"
        || (house == "BreederHouse" && (afterGrowthLesson || hasFlag("MainStoryEnding001a")));
}

void openDoor(bool sound)
{
    if (sound)
        playSound("door01");
    eventControl().PlayerMoveStop();
    eventControl().ChangeEventUI(false);
}

// Touch and the event UI come back only after the fade has ended.
Routine uncover()
{
    co_await ui().m_Fade->FadeOut(fadeSeconds);
    gameManager().ScreenTouchStart();
    eventControl().ChangeEventUI(true);
}

// A reference can't report a missing house, so the name has to be in the house list and its node
// needs a child named Inside.
EventObject& doorOf(std::string_view house)
{
    return gameMain().GetHouseObject(house)->get<EventObject>("Inside");
}

// Maps and the guide know only the outdoors.
void showWayfinding(bool shown)
{
    const UIHeader& header = *ui().m_Header;
    header.m_MiniMap->node().setShown(shown);
    for (const Ref<Node>& button : header.m_GuideButton)
        button->get<Control>().setInteractable(shown);
    gameManager().m_Marker->node().setShown(shown);
}

} // namespace

// The name is taken by value because the routine still needs it after its waits, when the caller's
// string may be gone.
Routine GameMain::ChangeInside(std::string _TargetName, bool _Sound)
{
    setIndoors(true);
    openDoor(_Sound);
    const Ref<EventObject> door = doorOf(_TargetName);
    door->m_Icon->hide();
    // A silent entry keeps the current music, and so does a door without a first value.
    if (_Sound && !door->m_Value.empty() && !door->m_Value.front().empty())
        gameManager().ChangeAreaBGM(door->m_Value.front());
    co_await ui().m_Fade->FadeIn(fadeSeconds);
    co_await ChangeAreaEffect("Inside");

    // The interior has to be shown before the player is set down in it, as it provides the floor.
    const Ref<Node> interior = GetInside(_TargetName);
    interior->show();
    co_await seconds(1);

    // One unit below the way out: with Outside at (4, 3) the player stands at (4, 2).
    player().node().setPosition(interior->child("Outside").position() - Vec2(0, 1));
    player().m_Chara->WalkDirection(Up);
    start(player().m_Pig->WarpFollower(true));
    player().m_Pig->m_Self->WalkDirection(Up);
    showWayfinding(false);
    if (runStoryHook(_TargetName))
        co_return;
    // Reached only when no story hook applies, so walking into a scene saves nothing here.
    playerData().SetLastPosition();
    saveData().SaveAllState();
    co_await uncover();
}

Routine GameMain::ChangeOutside(std::string _TargetName, bool _Sound)
{
    openDoor(_Sound);
    const std::string area = playerData().GetLastAreaID();
    // An unknown area, or one without a value, leaves the music as it is.
    if (const Ref<EventObject> marker = GetArea(area); marker && !marker->m_Value.empty())
        gameManager().ChangeAreaBGM(marker->m_Value.front());
    co_await ui().m_Fade->FadeIn(fadeSeconds);

    // Not awaited, unlike in ChangeInside, so the area's maps are shown without delay behind the
    // covered screen.
    start(ChangeAreaEffect(area));
    showMapsOf(area);
    co_await seconds(1);
    leaveHouse(_TargetName); // only now, or the player would be left afloat without a floor
    // Two units below the door's icon: an icon at (10, 8) puts the player at (10, 6).
    player().node().setPosition(doorOf(_TargetName).m_Icon->position() - Vec2(0, 2));
    player().m_Chara->WalkDirection(Down);
    start(player().m_Pig->WarpFollower(Left, true));
    if (!sceneFollowsLeaving(_TargetName))
        co_await uncover();
}

// Keeps the stage's own mark and the one in the save data equal, so neither should be set alone.
void GameMain::setIndoors(bool indoors)
{
    m_IsInside = saveData().m_LastPositionLimit = indoors;
}

// Takes back what ChangeInside set up: the interior, the door's icon, the indoor marks and the
// wayfinding. Moving the player and uncovering the screen stay with the caller.
void GameMain::leaveHouse(const std::string& house)
{
    GetInside(house)->hide();
    doorOf(house).m_Icon->show();
    setIndoors(false);
    showWayfinding(true);
}
