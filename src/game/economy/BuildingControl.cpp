/*
 * Runs the building's earnings. UpdateBuildingCoin adds a second's share of the hourly income to
 * the player's record, UpdateBuilding copies that record to the marker and the till's display, and
 * collect moves the stored coins into the player's money. The coins live in the player data and
 * the component itself carries just a fraction of one, so the display has to be refreshed after
 * the record changes.
 */
#include "game/economy/BuildingControl.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/MyUtil.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/economy/Display.h"
#include "game/events/EventObject.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"

namespace {

using Value = GameUtils::BuildingEventValue;

constexpr float SecondsAnHour = 3600;
constexpr float LeastVisibleShare = 0.1f;

} // namespace

void BuildingControl::declare(Fields& fields)
{
    FIELD(m_ID);
    FIELD(m_Event);
    FIELD(m_BuildingUI);
    FIELD(m_MoneyLabel);
    FIELD(m_MaxLabel);
    FIELD(m_MoneyGauge);
    FIELD(m_MoneyMax);
    FIELD(m_MoneyGetButton);
    FIELD(m_BuildingMenu);
}

BuildingControl& BuildingControl::aquarium()
{
    return *gameMain().m_PlayerBuildingList.at(0);
}

Shared<PlayerData::PlayerBuildingState> BuildingControl::record() const
{
    return playerData().GetBuildingState(m_ID);
}

int BuildingControl::rank() const
{
    return std::clamp(record()->m_LimitLevel, 0, TopRank);
}

std::string BuildingControl::rankName(int rank)
{
    // Ranks 0 and 1 both read entry 0, and rank 7 reads entry 6.
    return GameConstant::BUILDING_RANK_NAME.at(std::clamp(rank, 1, TopRank) - 1);
}

bool BuildingControl::stands() const
{
    return m_Event->node().isShown();
}

// The limit is tested first, so one second's coins may pass it.
void BuildingControl::UpdateBuildingCoin()
{
    const PlayerData::PlayerBuildingState& building = *record();
    // The coins stored are counted up to now, full or not, so the idle bonus begins from here.
    playerData().SetBuildingLastTime(m_ID, number::toText(MyUtil::GetMsec()));
    if (building.m_LastMoney >= building.m_Limit)
        return;
    // At 1800 an hour a call adds 0.5, so one coin is stored on every second call.
    m_MoneyTemp += float(building.m_Money) / SecondsAnHour;
    if (const int coins = int(m_MoneyTemp); coins > 0) {
        m_MoneyTemp -= float(coins);
        playerData().SetBuildingLastMoney(m_ID, building.m_LastMoney + coins);
    }
    UpdateBuilding();
}

void BuildingControl::UpdateBuilding()
{
    const int stored = record()->m_LastMoney, limit = record()->m_Limit;
    Strings& values = m_Event->m_Value;
    values.at(Value::Money) = number::toText(stored);
    // An existing time is kept, so it marks the first refresh after the last collection.
    if (values.at(Value::Time).empty())
        values[Value::Time] = DateTime::now().toText();

    m_MoneyLabel->setText(number::grouped(stored));
    m_MaxLabel->setText("/" + number::grouped(limit));
    // With a limit of 1000, 30 coins would fill 0.03 of the gauge and are shown as 0.1. An empty
    // till stays at 0.
    m_MoneyGauge->setValue(stored == 0 ? 0 : std::max(float(stored) / float(limit), LeastVisibleShare));
    m_MoneyGetButton->setInteractable(stored != 0);
    if (stored >= limit)
        m_MoneyMax->show(); // until the next collection, even if the limit rises
}

void BuildingControl::collect()
{
    // The payout reads the record, so it must come before the record is set to 0.
    playerData().AddMoney(record()->m_LastMoney);
    gameManager().refreshMoneyLabels();
    playerData().SetBuildingLastMoney(m_ID, 0);
    m_Event->m_Value.at(Value::Time).clear();
    m_MoneyMax->hide();
    UpdateBuilding();
}

void BuildingControl::dressHall()
{
    const bool open = record()->m_MoneyLevel > 0;
    display::showOnlyChild(m_BuildingMenu->child("Looks"), fmt::format("Rank{}", std::max(rank(), open ? 1 : 0)));
    m_BuildingUI->setShown(open);
    UpdateBuilding();
}
