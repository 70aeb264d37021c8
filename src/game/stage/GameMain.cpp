/*
 * Sets the stage up around the loading of a save, then drives it frame by frame. MainUpdate passes
 * control to the buildings, the fishing, the effects and the visible characters, and ends with the
 * clock, which resets the daily markers at noon and midnight. The clock and CheckUpdate both take
 * their markers from dailyMarkers, so a rule about what comes back belongs there. The accessories
 * of the day go from the shop data into the preferences, through drawDailyPick.
 */
#include "game/stage/GameMain.h"

#include "base/Random.h"
#include "data/master/ShopData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/QuestControl.h"
#include "game/economy/ShopControl.h"
#include "game/events/EventObject.h"
#include "game/events/TextControl.h"
#include "game/fishing/EffectControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/FishingControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/CharaControl.h"
#include "game/stage/MapControl.h"
#include "game/ui/UIPop.h"
#include "platform/Platform.h"

namespace {

constexpr TimeSpan halfDay = TimeSpan::fromHours(12);

// Matches on part of the ID. What passes is reset at both boundaries of the day, the other daily
// markers at midnight alone.
bool refillsAtNoon(const EventObject& marker)
{
    return text::containsAny(marker.m_ID, {"MoneyTree", "Fountain"});
}

} // namespace

void GameMain::declare(Fields& fields)
{
    FIELD(m_Text);
    FIELD(m_Fishing);
    FIELD(m_Shop);
    FIELD(m_Quest);
    FIELD(m_Effect);
    FIELD(m_Outside);
    FIELD(m_Inside);
    FIELD(m_CharaList);
    FIELD(m_BoxList);
    FIELD(m_HouseList);
    FIELD(m_ShopList);
    FIELD(m_EventObjectList);
    FIELD(m_AreaList);
    FIELD(m_PlayerRespawnList);
    FIELD(m_FishSpawnerList);
    FIELD(m_UnLockList);
    FIELD(m_UnLockTileList);
    OPTIONAL_FIELD(m_HouseObject);
    FIELD(m_PlayerBuildingList);
}

void GameMain::InitStage()
{
    _LoadUnlockPrice();
    for (const Ref<Node>& townsperson : GetAllCharaObject("Mob")) {
        EventObject& marker = townsperson->get<EventObject>("Chara/Event");
        if (marker.m_CheckEvent || marker.m_CommentUse)
            marker.ChangeIcon(EventObject::IconModeType::None);
    }
}

void GameMain::Init()
{
    InitFishSpawner();
    m_Fishing->m_SpawnPause = false;
    m_Fishing->InitLife();
    if (hasFlag("LimitQuest"))
        m_Quest->Init();
    CheckUnloked();
    m_Effect->Init();
    m_Fishing->Init();
    drawFarmGoods();
}

void GameMain::InitFishSpawner()
{
    for (FishSpawner* spawner : FishingControl::stageSpawners())
        spawner->Init();
}

// Milk and egg are drawn separately, each with roughly one chance in ten of the rare kind, so one
// may be rare while the other is not.
void GameMain::drawFarmGoods()
{
    const auto draw = [](const char* rare, const char* usual) {
        return itemData().GetItemParam(Random::range(0, 99) < 10 ? rare : usual);
    };
    m_Milk = draw("Eat04", "Eat03");
    m_Egg = draw("Eat02", "Eat01");
}

void GameMain::MainUpdate()
{
    updateBuildings();
    if (!m_Fishing->m_IsFishing)
        m_Fishing->RechargeLife();
    m_Fishing->CheckCastPointTag();
    m_Fishing->CheckFishList();
    m_Effect->EffectTimer();
    // The lookup is done again only when the sizes differ, as at the first update. The loop below
    // pairs the two lists by index, so they must keep the same order.
    if (m_charaControls.size() != m_CharaList.size()) {
        m_charaControls.clear();
        for (const Ref<Node>& character : m_CharaList)
            m_charaControls.emplace_back(&character->get<CharaControl>("Chara"));
    }
    for (size_t i = 0; i < m_CharaList.size(); ++i) {
        if (m_CharaList[i]->isVisible())
            m_charaControls[i]->CharaUpdate();
    }
    updateClock();
}

void GameMain::updateBuildings()
{
    m_UpdateBuildingCoinKeikaTime += Time::delta;
    // Half a frame is taken off so that the tick falls on the frame nearest to one second. With
    // frames of 0.3 s the limit is 0.85, and it fires at 0.9 instead of waiting for 1.2.
    if (m_UpdateBuildingCoinKeikaTime > 1 - Time::delta / 2) {
        m_UpdateBuildingCoinKeikaTime = 0;
        for (const Ref<BuildingControl>& building : m_PlayerBuildingList) {
            if (building->stands())
                building->UpdateBuildingCoin();
        }
    }
    // The first building has to exist, since at(0) throws on an empty list. LifeCycle is called
    // from here only while that building's menu is shown.
    if (const Ref<Node>& exhibit = m_PlayerBuildingList.at(0)->m_BuildingMenu; exhibit->isShown())
        exhibit->get<AquaControl>().LifeCycle();
}

// The resets fall in the last second before noon and before midnight.
void GameMain::updateClock()
{
    const TimeSpan time = DateTime::now().timeOfDay();
    const bool morning = time < halfDay;
    // At 09:00 this gives 3 hours, to noon; at 18:00 it gives 6 hours, to midnight. Each half of
    // the day also clears the other half's flag, so that the next boundary can fire again.
    const TimeSpan left = (morning ? halfDay : halfDay + halfDay) - time;
    (morning ? m_CheckTimerFull : m_CheckTimerHalf) = false;
    // The exchange is reached only in the last second. Its first frame finds the flag false, sets
    // it and goes on to the reset; the frames after it find it true and go back to the countdown.
    if (left.totalSeconds() >= 1 || std::exchange(morning ? m_CheckTimerHalf : m_CheckTimerFull, true)) {
        showCountdown(left, morning);
        return;
    }
    // At noon only the trees and fountains pass; at midnight every daily marker does.
    for (const Ref<EventObject>& marker : dailyMarkers()) {
        if (!morning || refillsAtNoon(*marker))
            gameManager().ResetTimerObject(marker->node(), marker->m_ID);
    }
    if (!morning)
        RandomSelectAcc();
}

void GameMain::showCountdown(TimeSpan toBoundary, bool morning)
{
    const UIPop& pop = popups();
    // In the morning the boundary is noon, so 3 hours left at 09:00 become 15 hours to midnight.
    const TimeSpan toMidnight = morning ? toBoundary + halfDay : toBoundary;
    const std::tuple<const Ref<Node>&, const Ref<Label>&, TimeSpan> panels[] = {
        {pop.m_Ninjin02, pop.m_NinjinTimerLabel02, toMidnight},
        {pop.m_Kabu02, pop.m_KabuTimerLabel02, toMidnight},
        {pop.m_MoneyTree02, pop.m_MoneyTreeTimerLabel02, toBoundary},
        {pop.m_DiaFountain02, pop.m_DiaFountainTimerLabel02, toBoundary},
    };
    // Only the first shown panel in this order gets its text, as the loop returns there.
    for (const auto& [panel, label, left] : panels) {
        if (panel->isShown())
            return label->setText(
                fmt::format("{:02}:{:02}:{:02}", int(left.totalHours()), left.minutes(), left.seconds()));
    }
}

// The four talkers, then the boxes, then the trees and fountains. Fields are left to their own markers: one that comes
// back on a new day is only made usable, and regrows when the world is next built.
std::vector<Ref<EventObject>> GameMain::dailyMarkers() const
{
    std::vector<Ref<EventObject>> markers;
    for (const Ref<Node>& character : m_CharaList) {
        // The butler is matched by his whole name, the others by a part of theirs.
        if (text::containsAny(character->name(), {"Cow", "Chicken", "Onigiri01"}) || character->name() == "Butler01")
            markers.emplace_back(character->get<EventObject>("Chara/Event"));
    }
    // Each call walks the whole box list, which is what puts all the boxes ahead of the trees and
    // fountains.
    const auto addBoxes = [&](std::initializer_list<std::string_view> kinds) {
        for (const Ref<Node>& box : m_BoxList) {
            if (text::containsAny(box->name(), kinds))
                markers.emplace_back(markerOfBox(*box));
        }
    };
    addBoxes({"Box"});
    addBoxes({"MoneyTree", "Fountain"});
    // A box that is there only once would otherwise come back every night.
    std::erase_if(markers, [](const Ref<EventObject>& m) { return m->m_SubType == EventObject::EventSubType::Once; });
    return markers;
}

void GameMain::CheckUpdate()
{
    gameManager().rememberLastDate();
    for (const Ref<EventObject>& marker : dailyMarkers())
        gameManager().CheckTimer(marker->node(), marker->m_ID);
    // Covers a midnight at which no frame ran, since updateClock draws only when it is called in
    // the last second of the day.
    if (gameManager().lastVisit().date() != DateTime::today())
        RandomSelectAcc();
}

void GameMain::RandomSelectAcc()
{
    for (const auto& [shop, choices] : dailyAccessoryShops)
        drawDailyPick(shop);
}

// A name that is not in the table changes nothing. The shop's name serves both to find its goods
// and as the key of the preference, so a new draw overwrites the last one.
void GameMain::drawDailyPick(const std::string& pool)
{
    for (const auto& [shop, choices] : dailyAccessoryShops) {
        if (shop != pool)
            continue;
        const Strings& goods = ShopData::m_Instance->GetShopParam(shop)->m_ItemIDList;
        Platform::get().preferences().setString(shop, goods.at(Random::range(0, choices)));
    }
}
