/*
 * Runs the aquarium from the first grant of tanks to the switch between them. Init starts a
 * routine that waits a frame, rebuilds the accessories of each tank and grows the fish; AquaUpdate
 * does nothing until that has finished. m_AquaNum decides which record tank() gives and which view
 * view() gives, and most of the work goes through these two. AquaChange swaps the tank and then
 * redraws the footer and the lock signs from the new record.
 */
#include "game/aquarium/GameAqua.h"

#include "data/GameConstant.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Fields.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/AquaRules.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaPop.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"
#include "platform/Keyboard.h"

namespace {

constexpr int lastTank = GameConstant::AQUA_MAX_COUNT - 1;

} // namespace

void GameAqua::declare(Fields& fields)
{
    FIELD(m_AquaList);
    FIELD(m_ThemeList);
    FIELD(m_BackList);
    FIELD(m_FloorList);
    FIELD(m_AccSmoke);
    FIELD(m_scenery);
    FIELD(m_flakes);
    FIELD(m_accessory);
    HANDLER(UpdateFoodState);
}

PlayerData::PlayerAquaState& GameAqua::tank() const
{
    return *playerData().m_AquaState.at(m_AquaNum);
}

AquaControl& GameAqua::view() const
{
    return *m_AquaList.at(m_AquaNum);
}

// Does nothing once there are tank records, so calling it again leaves a player's tanks as they
// are.
void GameAqua::InitFirst()
{
    PlayerData& player = playerData();
    if (!player.m_AquaState.empty())
        return;
    for (int i = 0; i <= lastTank; ++i) {
        player.m_AquaState.push_back(
            Shared<aqua::Tank>::make({.m_Name = aqua::defaultTankName(i), .m_LastTime = DateTime::now().toText()}));
    }
    player.SetAquaUnlock(0);
    player.AddMaxAqua(1);
    player.SetAquaTheme(0, "Theme01");
    InitFirstItems();
}

void GameAqua::InitFirstItems()
{
    for (const char* id : {"Theme00", "Theme01", "Theme02", "Theme03", "Back01", "Back02", "Floor01", "Floor02"})
        gameManager().giveItem(id);
}

void GameAqua::Init()
{
    start(setUp());
}

Routine GameAqua::setUp()
{
    co_await nextFrame();
    UIAquaFooter& footer = *ui().m_AquaFooter;
    for (int i = 0; i <= lastTank; ++i) {
        footer.m_AquaLocks.at(i)->setShown(!playerData().m_AquaState.at(i)->m_Unlock);
        restoreAccessories(i);
    }
    footer.AquaButtonChange(m_AquaNum);
    // The style is a reference into the player's data, so a player who left in the simple view
    // starts again in the main one, and the data says so too.
    if (std::string& style = playerData().m_SystemState.m_AquaListView; style == GameConstant::UI_LISTMODE_SIMPLE)
        style = GameConstant::UI_LISTMODE_MAIN;
    AllFishGrowingUp();
    CheckAquaFood();
    m_ready = true;
}

void GameAqua::AquaUpdate()
{
    if (!m_ready) // else a food that ran out overnight would end before the fish had grown by it
        return;
    if (view().node().isVisible())
        view().LifeCycle();
    if (m_Keyboard && m_Keyboard->isDone())
        EnterName();
    FoodTimer();
}

void GameAqua::AquaClose()
{
    m_scenery->hide();
    view().node().hide();
    view().StopLifeCycle();
}

// The old tank is put away first, because view() follows m_AquaNum and would give the new tank
// once the number has changed. The rows are created before UpdateFishList, which only goes through
// rows that exist. With the current index it rebuilds the tank in place, which is how AquaShow
// uses it.
void GameAqua::AquaChange(int index)
{
    view().node().hide();
    DestroyAllFishList();
    view().StopLifeCycle();

    m_AquaNum = index;
    view().m_FishList = playerData().m_AquaState.at(index).field(&aqua::Tank::m_GUID);
    view().node().show();
    m_scenery->show();
    m_flakes->stop();
    m_flakes->clear();
    CreateFishList();
    UpdateFishList(true);
    showDecorations();
    showTankControls();
    view().StartLifeCycle();
    ui().m_AquaFishList->AllSelectButtonActive(true);
}

void GameAqua::showTankControls()
{
    const bool open = tank().m_Unlock;
    ui().m_AquaPop->m_AquaLock->setShown(!open);
    ui().m_AquaPop->m_AquaLockBase->setShown(!open);

    UIAquaFooter& footer = *ui().m_AquaFooter;
    footer.AquaNameChange(tank().m_Name);
    footer.AquaButtonChange(m_AquaNum);
    footer.AquaCountChange(int(tank().m_GUID.size()), tank().m_FishMax);
    footer.m_AquaPrevButton->setShown(m_AquaNum != 0);
    footer.m_AquaNextButton->setShown(open && m_AquaNum != lastTank);
    footer.m_FishListButton->setShown(open);
    footer.m_SellFishButton->setShown(open);
    // Moving needs a second open tank; tank 0 is opened in InitFirst.
    footer.m_MoveFishButton->setShown(open && playerData().m_AquaState.at(1)->m_Unlock);
    footer.LockAquaCustomizeButton(!open);
}

// GetMaxAqua is a count and this is an index: a count of 3 gives 2, and a count of 0 still gives
// tank 0. With 3, next wraps from tank 2 to 0, and previous from 0 to 2.
int GameAqua::lastReachableTank() const
{
    return std::clamp(playerData().GetMaxAqua() - 1, 0, lastTank);
}

void GameAqua::AquaChangeNext()
{
    AquaChange(m_AquaNum < lastReachableTank() ? m_AquaNum + 1 : 0);
}

void GameAqua::AquaChangePrev()
{
    AquaChange(m_AquaNum > 0 ? m_AquaNum - 1 : lastReachableTank());
}

void GameAqua::ChangeAquaName()
{
    m_Keyboard = Keyboard::open(tank().m_Name, Keyboard::Start::Kept, GameConstant::UI_NAME_LIMIT);
}

void GameAqua::EnterName()
{
    // Taking the keyboard out of m_Keyboard keeps AquaUpdate from entering the same name again on
    // its next call. An empty result leaves the old name.
    const std::string name = GameManager::cleanName(std::exchange(m_Keyboard, nullptr)->text);
    if (name.empty())
        return;
    ui().m_AquaFooter->AquaNameChange(name);
    playerData().SetAquaName(m_AquaNum, name);
}

void GameAqua::UpdateUnlockAqua(int index)
{
    m_UnlockNum = index;
    ui().m_AquaPop->showTankOnOffer(index);
}

void GameAqua::UnlockAquaEnter()
{
    playerData().SetAquaUnlock(m_UnlockNum);
    playerData().AddMaxAqua(1);
    ui().m_AquaFooter->m_AquaLocks.at(m_UnlockNum)->hide();
    ui().m_AquaPop->m_AquaUnlock->hide();
    showTankControls();
    UpdateMoveState();
}
