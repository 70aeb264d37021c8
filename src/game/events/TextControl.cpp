/*
 * Runs a conversation from its first line to its last. Both ShowText routines go through open,
 * NextText moves on and hands over to CloseText when the window has nothing further, and TextEvent
 * parses a line's command and carries it out or passes it to commandSpeaker. The talk numbers and
 * the speaker's commands work on m_TextEvent and do nothing while it is empty. m_CameraZoom tells
 * CloseText whether to zoom back out, and m_TapLock is held for 0.3 s after each advance.
 */
#include "game/events/TextControl.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/master/ItemData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Fields.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

constexpr float lineTime = 0.3f; // before the next tap counts
constexpr float zoomTime = 0.4f;
constexpr float zoomedSize = 6;

// Where the player stands to talk, and how the three of them turn.
struct Stance {
    const char* anchor;
    Facing npc, player, pigWarp;
};

// The larger axis of the offset decides, and a tie goes to the vertical one. A player at (0.3, -1)
// from the speaker gets Bottom: the speaker looks Down, the player Up, and the pig warps to the
// Right. An offset of (0, 0) gives Top.
Stance stanceFor(Vec2 fromNpc)
{
    if (std::abs(fromNpc.y) >= std::abs(fromNpc.x))
        return fromNpc.y >= 0 ? Stance{"Top", Up, Down, Left} : Stance{"Bottom", Down, Up, Right};
    return fromNpc.x <= 0 ? Stance{"Left", Left, Right, Right} : Stance{"Right", Right, Left, Left};
}

void haltPlayerAndPig()
{
    player().body().setVelocity({0, 0});
    if (Body* pig = player().m_Pig->node().tryGet<Body>())
        pig->setVelocity({0, 0});
}

// The pig's own movement is paused before it is warped, and the warp is not waited for, so the
// caller goes straight on.
void turnPlayerAndPig(Facing facing, Facing pigSide)
{
    face("Player", facing);
    player().m_Pig->m_PauseMove = true;
    meanwhile(pigWarp(pigSide));
    face("Pig", facing);
}

CharaControl& figureOf(const EventObject& marker)
{
    return marker.node().parent()->get<CharaControl>();
}

// Entry 0 of m_Value holds the talk number and the text ids start at 1, so {"2", "a", "b"} with
// number 2 gives "b".
std::string textOfTalk(const EventObject& marker, int number)
{
    return number >= 1 && number < std::ssize(marker.m_Value) ? marker.m_Value[number] : "";
}

ClipPlayer& zoomClip()
{
    return gameManager().m_SubCamera->get<ClipPlayer>();
}

} // namespace

void parseField(std::string_view text, TextControl::TextIcon& value)
{
    const Strings words = text::words(text);
    if (words.size() < 2)
        fail("\"{}\" is not a speaker and a sprite", text);
    value.m_ID = words[0];
    value.m_Icon = SpriteRef(words[1]);
    if (words.size() > 2)
        parseField(words[2], value.m_Color);
}

void TextControl::declare(Fields& fields)
{
    FIELD(m_IconData);
}

int TextControl::talkNumber(const EventObject& marker)
{
    // No entry 0, or one that is no number, counts as 1. The range is checked after that: {"7",
    // "a", "b"} has talks 1 and 2, so 7 also becomes 1.
    const int number = marker.m_Value.empty() ? 1 : number::tryInt(marker.m_Value[0]).value_or(1);
    return number >= 1 && number < std::ssize(marker.m_Value) ? number : 1;
}

Routine TextControl::ShowText(Ref<Node> _Target, bool _CharaPosition)
{
    m_TextEvent = _Target->get<EventObject>();
    if (_CharaPosition)
        CharaPosition(figureOf(*m_TextEvent), false);
    open(textOfTalk(*m_TextEvent, talkNumber(*m_TextEvent)), true);
    co_await seconds(lineTime);
}

// Leaves m_TextEvent alone, so commands for the speaker in these lines act on whichever marker was
// set last.
Routine TextControl::ShowText(std::string _ID, bool, bool _Tap)
{
    open(_ID, _Tap);
    co_await seconds(lineTime);
    if (_Tap)
        window().StartTapAnimation();
}

void TextControl::open(const std::string& textId, bool tap)
{
    gameManager().ScreenTouchStop();
    eventControl().ChangeEventUI(false);
    window().ChangeTap(true);
    window().ResetText();
    windowOn();
    window().ShowText(textId, 0, tap);
}

Routine TextControl::NextText()
{
    if (!window().CheckText()) {
        // The timer further down is not started on this path, so the lock is released here.
        m_TapLock = false;
        start(CloseText());
        co_return;
    }
    m_TapLock = true;
    windowOn();
    // A fault in the line's command must not leave the lock on for good.
    const RoutineHandle unlocking = after(lineTime, [this] { m_TapLock = false; });
    // The timer is already running, so the 0.3 s count from before this call and not from its end.
    window().NextText();
    co_await unlocking;
}

Routine TextControl::CloseText()
{
    window().ChangeTap(false);
    window().ResetText();
    start(window().CloseText());
    if (m_CameraZoom) {
        ZoomOut();
        co_await seconds(lineTime);
    }
    // Also true after a conversation opened by text id, if an earlier marker is still set.
    if (m_TextEvent) {
        CharaControl& npc = figureOf(*m_TextEvent);
        npc.m_WalkAnime->resetTriggers();
        npc.m_WalkAnime->setTrigger(GameConstant::ANIME_MOVE_WAIT);
        npc.m_MoveState = Up; // anything but Wait lets a wanderer go on
        if (!npc.m_IsMove)
            npc.SetDefaultDirection();
    }
    eventControl().ChangeEventUI(true);
    ui().m_Footer->RenameTalkingButton();
    // Undoes any height that a line's command set, so the next conversation starts at -80.
    window().SetTextFramePosition(RestingHeight);
    gameManager().ScreenTouchStart();
    co_await nextFrame();
}

Routine TextControl::NextTextEvent(int _TextNum, bool)
{
    if (!m_TextEvent)
        co_return;
    // A marker on talk 1 goes to 2. Past the last talk, textOfTalk yields an empty id rather than
    // reading outside the list.
    const int next = talkNumber(*m_TextEvent) + 1;
    m_TextEvent->ChangeEventNum(next);
    const std::string textId = textOfTalk(*m_TextEvent, next);
    window().ChangeText(textId, _TextNum);
    // The face too, for a talk that opens with a pause, which the window passes by. A line that was shown has set
    // it already, and its command may have put someone else's line in the window since.
    if (const Shared<TextData::Lines> lines = TextData::m_Instance->GetTexts(textId); lines && _TextNum >= 0
        && _TextNum < std::ssize(*lines) && text::contains(lines->at(_TextNum).m_EventText, "Wait:"))
        window().SetCharaIcon(lines->at(_TextNum).m_NameText);
    co_await nextFrame();
}

Routine TextControl::ChangeTextEvent(int _EventNum, int _TextNum, bool)
{
    if (!m_TextEvent)
        co_return;
    m_TextEvent->ChangeEventNum(_EventNum);
    window().ChangeText(textOfTalk(*m_TextEvent, _EventNum), _TextNum);
    co_await nextFrame();
}

// The window is hidden for the pause, and NextText shows it again with the next line or closes the
// talk.
Routine TextControl::Wait(float _WaitTime)
{
    windowOff();
    co_await seconds(_WaitTime);
    start(NextText());
}

// Halts everyone, then turns the speaker towards the player and, unless _SelfOnly is set, puts the
// player on the anchor that stanceFor chose.
void TextControl::CharaPosition(CharaControl& _Chara, bool _SelfOnly)
{
    CharaControl& figure = *player().m_Chara;
    const Stance stance = stanceFor(figure.node().position() - _Chara.root().position());
    haltPlayerAndPig();
    // The state of this collider tells walking from boating, as each has its own stop.
    if (figure.m_WalkAnime->node().get<CircleCollider>().isEnabled())
        figure.WalkAnimationStop();
    else
        figure.BoatAnimationStop();
    _Chara.WalkAnimationStop();
    // Keeps a wanderer in place until CloseText sets another state.
    _Chara.m_MoveState = Facing::Wait;

    // A speaker with a fixed talking direction is not turned, and the player is not moved to an
    // anchor; the pair just take on that facing.
    if (_Chara.m_IsDirectionLimit && CharaControl::isFacing(_Chara.m_IsTextDirectionLimit))
        return CharaPosition(_Chara.m_IsTextDirectionLimit);
    _Chara.WalkDirection(stance.npc);
    if (_SelfOnly)
        return;
    // Takes off the figure's offset within the player, so that the figure lands on the anchor:
    // with the anchor at (5, 3) and an offset of (0, 0.5), the node goes to (5, 2.5).
    player().node().setPosition(_Chara.root().child(stance.anchor).position() - figure.node().localPosition());
    turnPlayerAndPig(stance.player, stance.pigWarp);
}

void TextControl::CharaPosition(CharaControl::MoveState _Direction)
{
    haltPlayerAndPig();
    // A value that is no facing just halts the pair. The pig's sides match those of stanceFor:
    // Right for Up and Right, Left for Down and Left.
    if (CharaControl::isFacing(_Direction))
        turnPlayerAndPig(_Direction, _Direction == Up || _Direction == Right ? Right : Left);
}

void TextControl::ZoomIn()
{
    m_CameraZoom = true;
    zoomClip().playForward(GameConstant::CAMERA_ZOOM_ANIMATION);
}

void TextControl::ZoomOut()
{
    zoomClip().playBackward(GameConstant::CAMERA_ZOOM_ANIMATION);
    m_CameraZoom = false;
}

Routine TextControl::ZoomIn(bool _Wait)
{
    if (m_CameraZoom)
        co_return;
    ZoomIn();
    co_await seconds(_Wait ? zoomTime : 0);
}

Routine TextControl::ZoomOut(bool _Wait)
{
    if (!m_CameraZoom)
        co_return;
    ZoomOut();
    co_await seconds(_Wait ? zoomTime : 0);
}

// Leaves m_CameraZoom as it is, so CloseText does not undo this size.
void TextControl::ZoomChange(bool _Zoom)
{
    gameManager().setCameraSize(_Zoom ? zoomedSize : GameConstant::CAMERA_SIZE_STAGE);
}

// Goes down the table and takes the first form that fits. "SE:door01" contains "SE:" and becomes
// Sound with "door01"; "PositionBottom" has no colon, so it passes on its fixed "-280".
// "NextEvent" must match whole, or it would also catch "NextEventAndComment".
TextControl::ParsedCommand TextControl::parseCommand(const std::string& eventText)
{
    struct Form {
        std::string_view word; // one that ends in a colon takes the rest as its argument
        bool whole;
        Command command;
        const char* argument = "";
    };
    // The first that matches wins.
    static constexpr Form forms[]{
        {"", true, Command::None},
        {"SE:", false, Command::Sound},
        {"Wait:", false, Command::Wait},
        {"PlayBGM:", false, Command::PlayMusic},
        {"PlayBGM", true, Command::PlayMusic},
        {"StopBGM", true, Command::StopMusic},
        {"ItemGet:", false, Command::GiveItem},
        {"NextEvent", true, Command::NextTalk},
        {"NextEventAndComment", true, Command::NextTalkAndComment},
        {"Direction", true, Command::FacePlayer},
        {"Direction:", false, Command::Face},
        {"PositionDefault", false, Command::WindowHeight, "-80"},
        {"PositionBottom", false, Command::WindowHeight, "-280"},
        {"Position:", false, Command::WindowHeight},
        {"CheckEvent", false, Command::MarkUsed},
    };
    for (const Form& form : forms) {
        if (form.whole ? eventText == form.word : text::contains(eventText, form.word))
            return {form.command, form.word.ends_with(':') ? text::replace(eventText, form.word, "") : form.argument};
    }
    // "CheckArea21" fits no form and ends here as a flag, "AquaTutorial001" as an event;
    // "CheckEvent" was already caught by the table.
    return {text::contains(eventText, "Check") ? Command::Flag : Command::Event, eventText};
}

void TextControl::TextEvent(const std::string& _EventName)
{
    const ParsedCommand parsed = parseCommand(_EventName);
    const std::string& argument = parsed.argument;
    switch (parsed.command) {
    case Command::None: break;
    case Command::Sound: playSound(argument); break;
    case Command::Wait: start(Wait(number::tryFloat(argument).value_or(0))); break;
    case Command::PlayMusic: music(argument); break;
    case Command::StopMusic: stopMusic(0.25f); break;
    case Command::WindowHeight:
        window().SetTextFramePosition(number::tryFloat(argument).value_or(RestingHeight));
        break;
    case Command::Flag: addFlag(argument); break;
    case Command::Event: fire(argument); break;
    case Command::GiveItem:
        if (itemData().GetItemParam(argument)) {
            playSound("itemget");
            give(argument);
        }
        break;
    default:
        // What is left concerns the speaker and is dropped when there is none.
        if (m_TextEvent)
            commandSpeaker(parsed);
    }
}

void TextControl::commandSpeaker(const ParsedCommand& parsed)
{
    static constexpr std::pair<std::string_view, Facing> facings[]{
        {"Up", Up}, {"Down", Down}, {"Left", Left}, {"Right", Right}};

    EventObject& marker = *m_TextEvent;
    switch (parsed.command) {
    case Command::NextTalkAndComment: ++marker.m_CommentNum; [[fallthrough]];
    case Command::NextTalk:
        // Past the end of the list too: the number counts on, whatever talk it will find there.
        if (!marker.m_Value.empty())
            marker.m_Value[0] = number::toText(GameUtils::GetNPCEventText(marker.m_Value) + 1);
        break;
    case Command::FacePlayer: CharaPosition(figureOf(marker), true); break;
    case Command::Face:
        for (const auto& [word, facing] : facings) {
            if (parsed.argument == word)
                figureOf(marker).WalkDirection(facing);
        }
        break;
    case Command::MarkUsed:
        marker.m_CheckEvent = true;
        marker.m_CommentUse = false;
        marker.StopAutoComment();
        marker.m_CommentIDList.clear();
        marker.ChangeIcon(Icon::None, true);
        break;
    default: break;
    }
}
