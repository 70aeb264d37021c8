/*
 * Passes event ids to the scripts and carries out the commands that scenes are made of. CheckEvent
 * asks the scripts first and hands an unclaimed id to the common events. The commands keep little
 * state of their own: they reach the player, the windows, the maps and the guide line through
 * shared accessors. Some start a routine and return without waiting for it.
 */
#include "game/events/EventControl.h"

#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/economy/ShopControl.h"
#include "game/events/GuideMarker.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMap.h"
#include "game/ui/UIMiniMap.h"

using namespace scene;

namespace {

// Both maps get the mark at the same spot under the same id, which DeleteEventMapIcon later uses.
// The kind "Event" becomes "MiniEvent" on one and "MapEvent" on the other.
void markMaps(const std::string& id, const std::string& kind)
{
    const Vec2 spot = prop(id + "Icon").position();
    ui().m_Header->m_MiniMap->CreateIcon(id, "Mini" + kind, spot);
    ui().m_Map->CreateIcon(id, "Map" + kind, spot);
}

} // namespace

void EventControl::declare(Fields& fields)
{
    FIELD(m_Scripts);
}

// The id is taken by value, so it stays intact if a script's step changes m_NowEvent.
void EventControl::CheckEvent(std::string _EventName)
{
    bool claimed = false;
    // All scripts are asked, even after one has claimed the id, because |= does not stop early. An
    // unclaimed id leaves m_NowEvent alone here.
    for (const Ref<EventScript>& script : m_Scripts)
        claimed |= script->CheckEvent(_EventName);
    if (claimed)
        m_NowEvent = std::move(_EventName);
    else
        CheckCommonEvent(_EventName);
}

// A plain switch, not a counter: after two calls with true, a single false ends event mode.
void EventControl::ChangeEventMode(bool _EventMode)
{
    m_IsEvent = _EventMode;
    if (_EventMode)
        PlayerMoveStop();
    else
        gameManager().ScreenTouchStart();
    ChangeEventUI(!_EventMode);
}

void EventControl::ChangeEventUI(bool _Active)
{
    ui().m_Header->node().setShown(_Active);
    ui().m_Footer->node().setShown(_Active);
}

void EventControl::PlayerMoveStop()
{
    // Touch is shut off first, then a release is passed on by hand, so a finger still down does
    // not go on steering the player.
    gameManager().ScreenTouchStop();
    player().m_Move->ScreenTouchUp(player());
}

EventObject& EventControl::GetCharaEvent(std::string_view _CharaID) const
{
    return *GetCharaObject(_CharaID).m_Event;
}

CharaControl& EventControl::GetCharaObject(std::string_view _CharaID) const
{
    return actor(_CharaID).get<CharaControl>("Chara");
}

void EventControl::CharaWarp(EventObject& _NPC, std::string_view _Dir)
{
    // The two end up face to face: at "Top" the character looks up and the player, standing above,
    // looks down.
    struct Side {
        std::string_view name;
        Facing npc, player;
    };
    static constexpr Side sides[]{
        {"Top", Up, Down}, {"Bottom", Down, Up}, {"Left", Left, Right}, {"Right", Right, Left}};

    CharaControl& npc = _NPC.node().parent()->get<CharaControl>();
    CharaControl& figure = *player().m_Chara;
    // A side without an anchor of its own puts the player where the character stands.
    const Node* anchor = npc.root().find(_Dir);
    const Vec2 spot = anchor ? anchor->position() : npc.root().position();
    // The figure sits at an offset inside the player's node, so the offset is taken off to land
    // the figure itself on the spot. For a spot at (10, 4) and an offset of (0, 1), the node goes
    // to (10, 3).
    player().node().setPosition(spot - figure.node().localPosition());
    // A direction outside the table still moves the player but turns nobody.
    if (const Side* side = std::ranges::find(sides, _Dir, &Side::name); side != std::end(sides)) {
        npc.WalkDirection(side->npc);
        figure.WalkDirection(side->player);
    }
    // Comes after the move, so the follower is brought to the new place. It is started, not
    // awaited.
    start(player().m_Pig->WarpFollower(false));
}

void EventControl::GetEventItem(const std::string& _ItemID, int _Num)
{
    gameManager().giveItem(_ItemID, _Num);
}

// Turns the event fish the player holds into ordinary ones: Fish900 into Fish002 and Fish901 into
// Fish001. Each keeps its GUID, and its size is recorded for the ordinary species.
void EventControl::SwapEventFish()
{
    using Value = GameUtils::FishItemValue;
    PlayerData& data = playerData();
    for (const std::string& guid : data.GetAllFishItemGUID()) {
        const Shared<Strings> values = data.GetItemValue(guid);
        const std::string species = GameUtils::GetFishItemID(*values);
        if (species != "Fish900" && species != "Fish901")
            continue;
        const std::string ordinary = species == "Fish900" ? "Fish002" : "Fish001";
        data.SetItemValue(guid, Value::ID, ordinary);
        if (species == "Fish900")
            data.SetItemValue(guid, Value::Name, "イワシ");
        data.SetFishState(ordinary, GameUtils::GetFishItemFirstSize(*values));
    }
}

void EventControl::ShopShow()
{
    // The shop goes by the id of the character being talked to, so m_TextTarget must be set.
    const std::string shop = gameMain().m_TextTarget->get<EventObject>().m_ID;
    window().ResetText();
    window().ResetWindowAnimation();
    gameMain().m_Shop->ShopShow(shop);
}

void EventControl::CommentOff()
{
    if (conversation().m_TextEvent)
        conversation().m_TextEvent->StopAutoComment();
}

void EventControl::ShowEventImage(std::string_view _Target)
{
    // Only the part after the first colon counts: "ShowImage:Boat" and "Boat" both lead to
    // "picture-boat". Without such a template nothing new is shown.
    const size_t colon = _Target.find(':');
    if (const Template picture = CheckImage(colon == _Target.npos ? _Target : _Target.substr(colon + 1)))
        window().ShowImage(picture);
}

void EventControl::ShowEventImage2(std::string_view _Target)
{
    ShowEventImage(_Target);
}

Template EventControl::CheckImage(std::string_view _Target)
{
    std::string name = "picture-";
    // Unsigned, because std::tolower is undefined for negative values other than EOF.
    for (const unsigned char letter : _Target)
        name += char(std::tolower(letter));
    const Template picture(name);
    return picture.exists() ? picture : Template();
}

void EventControl::CloseEventImage()
{
    window().CloseImage();
}

void EventControl::SetEventMapIcon(const std::string& _EventID)
{
    markMaps(_EventID, "Event");
}

void EventControl::SetTargetMapIcon(const std::string& _EventID)
{
    markMaps(_EventID, "Target");
}

Routine EventControl::DeleteEventMapIcon(std::string _EventID)
{
    start(ui().m_Header->m_MiniMap->DeleteIcon(_EventID));
    start(ui().m_Map->DeleteIcon(_EventID));
    // Waits one frame, not for the two removals, so they may still be running when the caller goes
    // on.
    co_await nextFrame();
}

void EventControl::SetMapMarker(const std::string& _EventID)
{
    // The target is in place before the marker starts, and DeleteMapMarker clears it only after
    // the stop.
    guide().m_StartTarget = prop(_EventID + "Icon");
    guide().StartMarker();
}

void EventControl::DeleteMapMarker()
{
    guide().StopMarker();
    guide().m_StartTarget = nullptr;
}
