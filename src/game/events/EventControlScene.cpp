// The commands that scenes are built from: walks, gestures, the camera, screen effects, and a quest's celebration.
#include "base/Number.h"
#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/economy/QuestControl.h"
#include "game/economy/QuestData.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "game/ui/UIShutter.h"
#include "game/ui/UITutorial.h"

using namespace scene;

namespace {

constexpr float inLineWithin = 0.01f;
constexpr float hopTime = 0.15f; // each way
constexpr float flashTime = 0.05f;

// The marker sits on a child node of the figure, so the figure's control is found one level up. A
// marker without a parent node must not be passed.
CharaControl& figureOf(const EventObject& marker)
{
    return marker.node().parent()->get<CharaControl>();
}

// Null without a speaker; the callers below test the result and end quietly.
Shared<PlayerData::PlayerQuestState> speakersQuest()
{
    const Ref<EventObject> giver = conversation().m_TextEvent;
    return giver ? playerData().GetPlayerQuestStateCharaID(giver->m_ID) : nullptr;
}

} // namespace

Routine EventControl::CharaMove(Ref<Node> _CharaObj, Vec2 _Position, float _Speed)
{
    const Ref<CharaControl> figure = _CharaObj->get<CharaControl>("Chara");
    // A figure without a box collider is allowed and walks just the same.
    if (BoxCollider* box = figure->m_WalkAnime->node().tryGet<BoxCollider>())
        box->setEnabled(false);
    // The one speed is used for both axes.
    co_await figure->NPCSelectMove(_Position, Vec2(_Speed), true);
    figure->NPCRandomMoveStop();
}

// The last leg comes in from the side `_Dir` when the walk starts on that side, and across it otherwise.
Routine EventControl::CharaMoveTarget(std::string _CharaID, Vec2 _Position, float _Speed, std::string _Dir)
{
    // An unknown direction ends the routine before anything moves.
    const bool vertical = _Dir == "Top" || _Dir == "Bottom";
    if (!vertical && _Dir != "Left" && _Dir != "Right")
        co_return;
    // Indexes into a Vec2, 0 for x and 1 for y. For "Top", along is 1 and across is 0.
    const int along = vertical ? 1 : 0, across = 1 - along;
    const Ref<Node> root = actor(_CharaID);
    const Vec2 offset = root->position() - _Position;

    Vec2 corner = root->position();
    // Near enough in line: the tiny sideways difference is removed by a jump, so that the walk
    // left to do is a single straight leg.
    if (std::abs(offset[across]) <= inLineWithin) {
        corner[across] = _Position[across];
        root->setPosition(corner);
    } else if (offset[along] == 0) {
        co_return;
    } else {
        // Take a target at (0, 0) and "Top". From (3, 2) the walk starts above, so x is settled
        // first: to (0, 2), then down. From (3, -2) it starts below, so y goes first: to (3, 0),
        // then sideways.
        const bool startsOnThatSide = (offset[along] > 0) == (_Dir == "Top" || _Dir == "Right");
        const int firstAxis = startsOnThatSide ? across : along;
        corner[firstAxis] = _Position[firstAxis];
        co_await CharaMove(root, corner, _Speed);
    }
    co_await CharaMove(root, _Position, _Speed);
}

// Wraps a motion so that taps are ignored while it runs. Afterwards they are set to `tap`, not to
// what they were before, so a scene that wants them to stay off passes false.
Routine EventControl::gesture(Routine motion, bool tap)
{
    window().ChangeTap(false);
    co_await motion;
    window().ChangeTap(tap);
}

// This and most of the gestures below are not coroutines: the marker is followed to its figure
// during the call, so it must be valid then.
Routine EventControl::CharaJump(Ref<EventObject> _NPC, bool _Tap, int Jump, float height)
{
    return gesture(figureOf(*_NPC).CharaJump(height, Jump, hopTime), _Tap);
}

Routine EventControl::CharaRoll(Ref<EventObject> _NPC, bool _Tap, int Roll, float _Span)
{
    return gesture(figureOf(*_NPC).CharaRoll(Roll, _Span), _Tap);
}

Routine EventControl::CharaRoll03(Ref<EventObject> _NPC, bool _Tap, int Roll, float _Span)
{
    return gesture(figureOf(*_NPC).CharaRoll03(Roll, _Span), _Tap);
}

Routine EventControl::CharaShake(Ref<EventObject> _NPC, bool _Tap)
{
    return gesture(figureOf(*_NPC).CharaShake(0.2f, 2, 0.1f), _Tap);
}

Routine EventControl::CharaAction(Ref<EventObject> _NPC, float _Time, bool _Tap)
{
    return gesture(figureOf(*_NPC).CharaAction(_Time), _Tap);
}

Routine EventControl::CharaKune(Ref<EventObject> _NPC, bool _Tap)
{
    return gesture(figureOf(*_NPC).CharaKune(1, 0.5f), _Tap);
}

// The same sound and turn as the "Shio01" gesture, but for a given marker instead of the current
// speaker.
Routine EventControl::CharaShio(Ref<EventObject> _NPC, bool _Tap)
{
    playSound("kira");
    co_await CharaRoll(_NPC, _Tap, 1, 0.05f);
}

Routine EventControl::EventCameraFocus(Vec2 _Position, float _Time, bool _Reset)
{
    co_await breakOff();
    // Comes before the move, while the camera is still where it was.
    if (_Reset)
        player().SetResetCameraPostion();
    co_await player().MoveCamera(_Position, _Time);
}

Routine EventControl::ResetCameraFocus(float _Time)
{
    co_await breakOff();
    co_await player().ResetCamera(_Time);
}

Routine EventControl::FlashScreen(bool _Sound, bool _Tap)
{
    if (_Sound)
        playSound("camera");
    fadeWhite();
    co_await fadeIn(flashTime);
    // Taps are held off just for the fade out; the fade in before it is not wrapped.
    co_await gesture(fadeOut(flashTime), _Tap);
    // The colour is put back once the fade out is over; earlier, the flash would turn dark
    // halfway.
    fadeBlack();
}

Routine EventControl::ShutterScreen(bool _Sound, bool _Tap)
{
    if (_Sound)
        playSound("camera");
    co_await gesture(ui().m_Shutter->EffectShutter(), _Tap);
}

Routine EventControl::ShowTutorial(int _Num, bool _Test)
{
    ui().m_Tutorial->ShowMainTutorial(_Num);
    if (_Test)
        ui().m_Tutorial->m_Close->show();
    // The tutorial stands for a second before it plays.
    co_await seconds(1);
    ui().m_Tutorial->PlayMainTutorial();
}

Routine EventControl::ShowListPop()
{
    const auto quest = speakersQuest();
    if (!quest)
        co_return;
    // The whole list of values goes to the fish menu, together with the type from the quest's
    // master data.
    gameMain().ShowFishDeliveryMenu(quest->m_Value, QuestData::m_Instance->GetQuestParam(quest->m_QuestID)->m_Type);
    co_await breakOff();
}

Routine EventControl::ShowItemListPop()
{
    const auto quest = speakersQuest();
    if (!quest)
        co_return;
    // Here the values have fixed places: the item's id first, then the amount as text, which is
    // turned into a number.
    start(gameMain().ShowItemDeliveryMenu({quest->m_Value.at(0)}, number::toInt(quest->m_Value.at(1))));
    co_await breakOff();
}

// The celebration of the speaker's quest: the giver and Pig cheer in silence, the area's music
// returns, the window shows the reward, and the quest is completed last.
Routine EventControl::QuestAnimation()
{
    const auto quest = speakersQuest();
    if (!quest)
        co_return;
    // The quest was found through the speaker, so there is one here. The id is copied now because
    // the conversation may have moved on by the time the waits below are over.
    const std::string giver = conversation().m_TextEvent->m_ID;
    stopMusic();
    co_await begin();
    co_await cheer({giver, "Pig"});
    music(GameUtils::GetAreaEventChange(gameMain().GetArea(playerData().GetLastAreaID())->m_Value));
    co_await popups().QuestGetPop(true, chara(giver), quest);
    eventOff();
    gameMain().m_Quest->CompleteQuest(quest->m_ID);
    // Saved after the quest is completed, so that the save contains the completion.
    save(false);
}
