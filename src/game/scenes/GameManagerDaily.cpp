#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/economy/HarvestControl.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"

namespace {

enum class Kind { Box, Field, Spring, Talker, Other }; // a spring is the fountain or the money tree

Kind kindOf(std::string_view id)
{
    if (text::contains(id, "Box"))
        return Kind::Box;
    if (text::containsAny(id, {"Ninjin", "Kabu"}))
        return Kind::Field;
    if (text::containsAny(id, {"Fountain_01", "MoneyTree"}))
        return Kind::Spring;
    if (text::containsAny(id, {"Cow01", "Chicken01", "Onigiri01"}) || id == "Butler01")
        return Kind::Talker;
    return Kind::Other;
}

void restartTalk(EventObject& marker)
{
    marker.m_CheckEvent = false;
    marker.ChangeIcon(EventObject::IconModeType::Common);
    if (!text::contains(marker.m_ID, "Onigiri01"))
        marker.ChangeEventNum(1);
    else if (marker.m_Value.at(0) != "1") // talk 1 is her introduction
        marker.ChangeEventNum(2);
}

// What an object that is ready to be used again shows. A box or a field that comes back on a new day is only made
// usable: the box shows itself again when the world is next built, or at midnight, and the field regrows then.
void makeReady(EventObject& marker, Kind kind)
{
    marker.m_CheckEvent = false;
    if (kind == Kind::Box)
        marker.node().show();
    else if (kind == Kind::Field)
        marker.node().parent()->get<HarvestControl>().InitHarvest();
    else if (kind == Kind::Spring)
        GameMain::showYield(marker.node(), true);
    else if (kind == Kind::Talker)
        restartTalk(marker);
}

void checkUsed(EventObject& marker, Kind kind, DateTime before, DateTime now)
{
    if (before.date() != now.date()) {
        marker.m_CheckEvent = false;
        if (kind == Kind::Spring)
            GameMain::showYield(marker.node(), true);
        else if (kind == Kind::Talker)
            restartTalk(marker);
    } else if (kind == Kind::Box) {
        marker.node().hide();
    } else if (kind == Kind::Field) {
        marker.node().parent()->get<HarvestControl>().AlreadyHarvest();
    } else if (kind == Kind::Spring && before.hour() < 12 && now.hour() >= 12) {
        marker.m_CheckEvent = false;
        GameMain::showYield(marker.node(), true);
    }
}

} // namespace

void GameManager::rememberLastDate()
{
    const std::string saved = playerData().GetLastDate();
    m_BeforeLastDate = saved.empty() ? DateTime::now().toText() : saved;
}

DateTime GameManager::lastVisit() const
{
    return DateTime::tryParse(m_BeforeLastDate).value_or(DateTime::now());
}

void GameManager::CheckOnce(EventObject& _Event, const std::string& _EventID)
{
    if (text::containsAny(_EventID, {"Box", "Kakushi"}) || _EventID == "Letter01")
        _Event.node().hide();
}

void GameManager::CheckTimer(Node& _Self, const std::string& _EventID)
{
    const Kind kind = kindOf(_EventID);
    if (playerData().GetLastDate().empty() || kind == Kind::Other)
        return;
    EventObject& marker = _Self.get<EventObject>();
    if (marker.m_CheckEvent)
        checkUsed(marker, kind, lastVisit(), DateTime::now());
    else
        makeReady(marker, kind);
}

// At noon or midnight, whatever the date.
void GameManager::ResetTimerObject(Node& _Self, const std::string& _EventID)
{
    const Kind kind = kindOf(_EventID);
    if (playerData().GetLastDate().empty())
        return;
    EventObject& marker = _Self.get<EventObject>();
    makeReady(marker, kind);
    if (kind == Kind::Spring)
        GameMain::setInMotion(marker.node(), true);
}
