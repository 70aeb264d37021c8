/*
 * Runs the exhibit building for the stage: opening the hall, donating fish, raising the rank and
 * collecting coins. A donation starts with CreateFishList, which offers the fish that qualify;
 * AddFishEnter then takes the selected ones from the player, has FishRegAnimation play the book
 * and register the species, and reopens the hall with them. An upgrade plays its clip first and
 * changes the player's record afterwards. The steps share the player data and the row list of the
 * building popup, and the header, footer and hall are refreshed from that data once it has
 * changed.
 */
#include "game/stage/GameMain.h"

#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/KeptFish.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/UIBook.h"
#include "game/economy/UIBuildingFooter.h"
#include "game/economy/UIBuildingHeader.h"
#include "game/economy/UIBuildingPop.h"
#include "game/events/UIText.h"
#include "game/scenes/GameManager.h"
#include "game/stage/CharaControl.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "shell/SoundManager.h"

namespace {

constexpr Vec2 BeforeTheHouse{0, 3};

// The flags "Building01b" to "Building01h" stand for the ranks 1 to 7.
void advanceHouseFlag()
{
    const auto flagOf = [](char letter) { return std::string("Building01") + letter; };
    for (char letter = 'b'; letter < 'h'; ++letter) {
        // Returning at the first match moves the flag by one step. Without it the loop would go on
        // to find the flag it has just set and run through to "Building01h".
        if (hasFlag(flagOf(letter)))
            return playerData().SetEventFlag(flagOf(letter), flagOf(char(letter + 1)));
    }
}

// From the exhibit view to the house, with nobody in the picture, and back.
void watchHouse(bool watching)
{
    player().m_Chara->node().setShown(!watching);
    player().m_Pig->node().setShown(!watching);
    gameManager().ChangeCameraMode(watching ? GameManager::CameraMode::Stage : GameManager::CameraMode::Building);
    ui().m_Building->setShown(!watching);
}

} // namespace

void GameMain::BuildingShow()
{
    ui().OnBuildingOpen();
}

void GameMain::ShowBuildingMenu(int _Num)
{
    BuildingControl& building = *m_PlayerBuildingList.at(_Num);
    building.m_BuildingMenu->show();
    building.dressHall();
    AquaControl& tank = building.m_BuildingMenu->get<AquaControl>();
    // The tank gets a list of its own, a snapshot of the species registered by now, so later
    // registrations show after the hall is opened again.
    tank.m_FishList = Shared<Strings>::make(playerData().GetFishRegList());
    tank.StartLifeCycle();
}

void GameMain::CloseBuildingMenu(int _Num)
{
    if (_Num >= int(m_PlayerBuildingList.size()))
        return;
    Node& hall = *m_PlayerBuildingList[_Num]->m_BuildingMenu;
    hall.hide();
    hall.get<AquaControl>().StopLifeCycle();
}

void GameMain::CreateFishList()
{
    DestroyAllFishList();
    for (const KeptFish& fish : KeptFish::inAllTanks()) {
        // A fish can be given when it has reached its species' full size and the species isn't
        // registered yet.
        if (fish.size >= fish.species->m_SizeMax && !playerData().CheckFishReg(fish.species->m_ID))
            ui().m_BuildingPop->SetAddFishListObject(fish);
    }
}

// The id is taken by value because a coroutine may outlive the caller's string.
Routine GameMain::DestroyFishList(std::string _GUID)
{
    auto& rows = ui().m_BuildingPop->m_SimpleListItems;
    for (const Ref<UIAquaFishObject>& row : rows) {
        if (row && row->name() == _GUID)
            row->node().destroy();
    }
    co_await nextFrame();
    // This sweeps out each destroyed row and not just its own, so several of these routines can
    // work on the same list.
    std::erase_if(rows, [](const Ref<UIAquaFishObject>& row) { return !row || row->node().isDestroyed(); });
}

void GameMain::DestroyAllFishList()
{
    // The exchange empties the shared list first, and the loop then walks the old rows, which no
    // longer belong to it.
    for (const Ref<UIAquaFishObject>& row : std::exchange(ui().m_BuildingPop->m_SimpleListItems, {}))
        row->node().destroy();
}

Routine GameMain::AddFishEnter()
{
    BuildingControl& aquarium = BuildingControl::aquarium();
    Records<FishData::FishParam> donated;
    // The loop walks a copy, since the DestroyFishList routines it starts erase rows from the
    // original.
    for (const Ref<UIAquaFishObject>& row : std::vector(ui().m_BuildingPop->m_SimpleListItems)) {
        const bool selected = row->m_Select->isShown();
        if (selected) {
            // The species has to be looked up while the fish is still kept; once it is removed
            // below, its id leads nowhere and value() would throw.
            donated.push_back(KeptFish::find(row->name()).value().species);
            playerData().SetBuildingMoney(aquarium.m_ID, GameUtils::CalcMuseumMoney(donated.back()->m_Sell));
            gameManager().RemoveItem(row->name(), 1);
            playerData().RemoveAquaState(row->name());
        }
        // A dimmed row is a second fish of a species that has just been given.
        if (selected || !row->node().get<OpacityGroup>().isInteractable())
            start(DestroyFishList(row->name()));
    }
    ui().m_Footer->CheckFishInfo(); // the tank button counts only the fish still kept
    // The species are registered inside this routine, so the refreshes below and the hall's new
    // fish list have to wait for it.
    co_await FishRegAnimation(donated);
    ui().m_BuildingFooter->CheckAddFishButton();
    ui().m_BuildingHeader->showState();
    aquarium.m_BuildingMenu->get<AquaControl>().StopLifeCycle();
    ShowBuildingMenu(0); // the newcomers swim at once
}

Routine GameMain::FishRegAnimation(Records<FishData::FishParam> _FishParams)
{
    UIBook& book = *ui().m_Book;
    ui().m_Building->hide();
    ui().m_Main->show();
    book.CloseBook();
    book.m_Book->show();
    tween::fade(book.m_Book, 1, 0.5f);
    co_await seconds(0.5f);

    Records<FishData::FishParam> shown;
    for (int page = 1; page <= UIBook::MAX_BOOK_PAGE; ++page) {
        Records<FishData::FishParam> onPage = _FishParams;
        // Pages are visited in book order, whatever the order of the gifts. For fish of pages 3
        // and 1, the book opens at page 1 and turns to 3, and the fish of page 1 is the one shown
        // at the end.
        std::erase_if(onPage, [&](const auto& fish) { return UIBook::pageOf(fish->m_ID) != page; });
        if (onPage.empty())
            continue;
        if (shown.empty())
            co_await book.ShowCover(page);
        else
            co_await book.SelectPage(page, false, true);
        co_await book.FishListReg(onPage);
        shown.insert(shown.end(), onPage.begin(), onPage.end());
    }
    // This stands before the early return so that a species found on no page is registered as
    // well.
    for (const Shared<FishData::FishParam>& fish : _FishParams)
        playerData().SetFishReg(fish->m_ID);
    if (shown.empty())
        co_return;

    book.GetStateList(_FishParams);
    co_await book.ShowBookFish(shown.front()->m_ID, true, false);
    playSound("result_exlarge");
    book.ShowComplateFish();
}

Routine GameMain::AddMoneyEnter()
{
    BuildingControl& aquarium = BuildingControl::aquarium();
    // The old rank is kept for the whole routine, as it is also the index of the next rank's
    // entries. From rank 2, the clip is "Building_03", the price and the new limit are entries 2,
    // and the record goes to 3.
    const int rank = aquarium.rank();
    gameManager().SetPlayerPosition(BeforeTheHouse);
    watchHouse(true);
    advanceHouseFlag();
    ui().m_Text->node().hide();
    // The old house sinks behind whatever is raised in its place.
    for (Node* part : m_HouseObject->child("House").children()) {
        if (Sprite* sprite = part->tryGet<Sprite>()) {
            sprite->setSortLayer("Stage/BackObjects");
            // Each part goes down by the same 10, so their order among themselves stays: 5 and 7
            // become -5 and -3.
            sprite->setOrder(sprite->order() - 10);
        }
    }
    m_HouseObject->get<ClipPlayer>().restart(fmt::format("Building_{:02}", rank + 1));
    co_await seconds(3);

    watchHouse(false);
    playSound("enter");
    gameManager().UseMoney(GameConstant::BUILDING_UPGRADE_MONEY.at(rank));
    playerData().SetBuildingMoneyLimit(aquarium.m_ID, GameConstant::BUILDING_HOLD_MONEY.at(rank));
    playerData().SetBuildingLimitLevel(aquarium.m_ID, rank + 1);
    // dressHall reads the rank and the limit from the record, so both must be set by now.
    aquarium.dressHall();
    ui().m_BuildingHeader->showState();
    ui().m_BuildingFooter->CheckAddMoneyButton();
    ui().m_BuildingPop->showRankUpResult();
    co_await nextFrame();
}

Routine GameMain::GetCoin()
{
    BuildingControl::aquarium().collect();
    // A co_await is what makes this function a coroutine; without one it would have to return a
    // Routine itself.
    co_await nextFrame();
}
