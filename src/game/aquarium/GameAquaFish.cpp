/*
 * Keeps the fish list in step with the tank's record, and carries out selling and moving.
 * CreateFishList adds the rows that are not yet there, and UpdateFishList then grows and fills
 * them. Selling and moving first change the record for the selected fish, and takeSelectionOut
 * then clears them from the list, the selection and the view.
 */
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/KeptFish.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaMove.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"

namespace {

UIAquaFishList& list()
{
    return *ui().m_AquaFishList;
}

// Returns copies read at this moment, so a caller may change the inventory while going through
// them. A guid that no longer names a valid fish is left out.
std::vector<KeptFish> selectedFish()
{
    std::vector<KeptFish> selected;
    for (const std::string& guid : list().m_SelectItems) {
        if (const auto fish = KeptFish::find(guid))
            selected.push_back(*fish);
    }
    return selected;
}

} // namespace

void GameAqua::CreateFishList()
{
    for (const std::string& guid : tank().m_GUID) {
        if (const auto fish = KeptFish::find(guid); fish && !list().CheckIconList(guid))
            list().addRow(*fish);
    }
}

void GameAqua::UpdateFishList(bool check)
{
    std::erase_if(list().m_MainListItems, [](const auto& row) { return !row; });
    // Goes through a copy, because removeRow erases from the list itself. The fish is looked up
    // only after FishGrowingUp, so that the row shows the new size.
    for (const Ref<UIAquaFishObject>& row : std::vector(list().m_MainListItems)) {
        const std::string guid = row->name();
        FishGrowingUp(guid);
        if (const auto fish = KeptFish::find(guid)) {
            addGrowthMark(guid);
            list().fillRow(*row, *fish, check);
        } else {
            list().removeRow(guid); // handed over or donated since it was listed
        }
    }
    list().CheckFishListEmpty();
    list().m_AllSelectButton->setShown(check);
    playerData().SetAquaListLastTime(m_AquaNum, DateTime::now().toText());
}

// The row leaves the screen at the end of the frame, and the list until the next refresh: till then it still counts
// against the empty mark.
void GameAqua::DestroyFishList(const std::string& guid)
{
    list().destroyRow(guid);
    list().CheckFishListEmpty();
}

void GameAqua::DestroyAllFishList()
{
    list().m_Content->destroyChildren();
    list().m_MainListItems.clear();
    list().CheckFishListEmpty();
}

void GameAqua::AllRemoveFishList(const std::string& guid)
{
    playerData().RemoveAquaState(guid);
}

void GameAqua::UpdateFishSellMoney()
{
    m_SellMoney = m_SellBonus = 0;
    for (const KeptFish& fish : selectedFish()) {
        const int price = fish.priceAt(fish.size);
        m_SellMoney += price;
        // The bonus is what the size adds to the base price: a fish worth 130 with m_Sell at 100
        // adds 130 to the money and 30 to the bonus.
        m_SellBonus += price - fish.species->m_Sell;
    }
}

void GameAqua::FishSellEnter()
{
    m_SellMoney = m_SellBonus = 0;
    for (const KeptFish& fish : selectedFish()) {
        gameManager().SellFish(fish.guid, fish.species->m_ID, fish.size);
        AllRemoveFishList(fish.guid);
    }
    takeSelectionOut();
}

void GameAqua::UpdateMoveState()
{
    ui().m_AquaMove->showTanks(m_AquaNum, int(list().m_SelectItems.size()));
}

void GameAqua::FishMoveEnter()
{
    for (const KeptFish& fish : selectedFish()) {
        // Out before in: the removal names no tank, so in the other order it could take away the
        // new entry.
        AllRemoveFishList(fish.guid);
        playerData().AddAquaState(m_MoveNum, fish.guid);
    }
    takeSelectionOut();
}

// The selected fish have left the tank's record: now they leave the screen.
void GameAqua::takeSelectionOut()
{
    // A copy, since DestroyFishList takes the guid out of m_SelectItems on the way.
    for (const std::string& guid : Strings(list().m_SelectItems)) {
        DestroyFishList(guid);
        view().RemoveFishList(guid);
    }
    ui().m_AquaFooter->AquaCountChange(int(tank().m_GUID.size()), tank().m_FishMax);
    ui().m_AquaFooter->ListMenuButtonActive(false);
}
