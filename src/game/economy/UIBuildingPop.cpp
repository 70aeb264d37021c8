/*
 * Fills the exhibit's popups and keeps the selection of fish to donate. A tap on a row reaches
 * toggleRow through the UI manager, and select then marks the row, dims or revives the others of
 * its species and updates the confirm button. The selection has no list of its own: it is held in
 * whether each row's m_Select is shown. The rank-up offer is filled before the rank is raised and
 * the result after it, both from the current aquarium.
 */
#include "game/economy/UIBuildingPop.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/aquarium/KeptFish.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/economy/BuildingControl.h"
#include "game/economy/Display.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/Widgets.h"
#include "shell/SoundManager.h"

namespace {

constexpr float RowIconSize = 48;

std::string speciesOf(const UIAquaFishObject& row)
{
    // The row's name is the fish's own id, by which its record is found. The fish must therefore
    // still be in the player's data while its row is in use.
    return GameUtils::GetFishItemID(*playerData().GetItemValue(row.name()));
}

void showLock(UIAquaFishObject& row, bool locked)
{
    row.m_Lock->setOn(locked);
    row.m_LockSign->setShown(locked);
    row.m_Check->setShown(!locked);
}

void nameBuilding(Label& label)
{
    // The placeholder is replaced in the label's own text, so a later call finds none and leaves
    // the name standing.
    label.setText(
        text::replace(label.text(), GameConstant::UI_NAME_REPLACE, BuildingControl::aquarium().record()->m_Name));
}

void showHouse(Node& pictures, int rank)
{
    display::showOnlyChild(pictures, fmt::format("Building_{:02}", rank));
}

} // namespace

void UIBuildingPop::declare(Fields& fields)
{
    FIELD(m_SimpleListObject);
    FIELD(m_Content);
    FIELD(m_AddFishEnter);
    FIELD(m_AddFishEnterOff);
    FIELD(m_AddFishCountLabel);
    FIELD(m_AddFishMoneyLabel);

    FIELD(m_AddMoney);
    FIELD(m_AddMoneyButtonEnter);
    FIELD(m_AddMoneyButtonEnterOff);
    FIELD(m_AddMoneyIcon01);
    FIELD(m_AddMoneyLabel);
    FIELD(m_AddMoneyRankLabel);
    FIELD(m_AddMoneyMoneyLabel);
    FIELD(m_AddMoneyPaidMoneyLabel);
    FIELD(m_AddMoneyNowLevelLabel);
    FIELD(m_AddMoneyNowMoneyLabel);
    FIELD(m_AddMoneyAfterLevelLabel);
    FIELD(m_AddMoneyAfterMoneyLabel);

    FIELD(m_AddEnter);
    FIELD(m_AddEnterIcon);
    FIELD(m_AddEnterLabel);
    FIELD(m_AddEnterRankLabel);
    FIELD(m_AddEnterCountLabel);
    FIELD(m_AddEnterLevelLabel);
    FIELD(m_AddEnterMoneyLabel);
}

void UIBuildingPop::BuildingOpen()
{
    gameManager().ChangeBuilding();
}

void UIBuildingPop::SetAddFishListObject(const KeptFish& fish)
{
    UIAquaFishObject& row = m_SimpleListObject.instantiate(m_Content.get()).get<UIAquaFishObject>();
    row.node().setName(fish.guid);
    Node& picture = fish.species->m_Icon.instantiate(row.m_Icon.get()).child("Mask/Image");
    // Wide pictures are narrowed to the row's 48, and narrower ones keep their width.
    if (picture.size().x >= RowIconSize)
        picture.setWidth(RowIconSize);
    row.m_PriceNow->node().show();
    row.m_FishName->setText(fish.species->m_Name);
    // The hourly figure is a tenth of the selling price in whole numbers, so 125 gives 12.
    row.m_PriceNow->setText(number::toText(fish.species->m_Sell / 10) + GameConstant::UI_TEXT_HOUR);
    // The lock is set before the listeners are attached, so this first setting cannot reach the
    // change handler.
    showLock(row, fish.locked);
    row.node().get<Button>().onClick.listen(row, [&row] { ui().OnAddFishListSelect(row); });
    // row refers to the component on the new node, not to a local copy, so the handlers can use it
    // after this function has returned.
    row.m_Lock->onChange.listen(row, [&row] { ui().OnFishDeliveryMenuLockChange(row); });
    m_SimpleListItems.emplace_back(row);
}

void UIBuildingPop::toggleRow(UIAquaFishObject& row)
{
    // A row that is not interactable is one whose species already has another fish selected.
    if (row.m_Lock->isOn() || !row.node().get<OpacityGroup>().isInteractable())
        return;
    playSound("enter");
    select(row, !row.m_Select->isShown());
}

void UIBuildingPop::select(UIAquaFishObject& row, bool selected)
{
    // The mark has to change before AddFishListActive, which skips marked rows. With three fish of
    // a species, selecting one dims the other two but not itself; deselecting it revives all
    // three.
    row.m_Select->setShown(selected);
    row.setNameColor(selected ? GameConstant::FISHING_LIFE_RED : GameConstant::FISHING_LIFE_DEFAULTBLUE);
    AddFishListActive(speciesOf(row), !selected);
    AddFishButtonActive(CheckListSelect() > 0);
}

void UIBuildingPop::clearSelection()
{
    // Rows that were not selected go through this too, which does no harm: after the last one
    // every row is active and the confirm button is idle. Without rows the button is left as it
    // was.
    for (const Ref<UIAquaFishObject>& row : m_SimpleListItems)
        select(*row, false);
}

void UIBuildingPop::AddFishListActive(const std::string& _FishID, bool _Active)
{
    for (const Ref<UIAquaFishObject>& row : m_SimpleListItems) {
        if (row->m_Select->isShown() || speciesOf(*row) != _FishID)
            continue;
        OpacityGroup& group = row->node().get<OpacityGroup>();
        group.setInteractable(_Active);
        group.setAlpha(_Active ? 1 : 0.5f);
    }
}

void UIBuildingPop::AddFishButtonActive(bool _Active)
{
    showTwin(*m_AddFishEnter, *m_AddFishEnterOff, _Active);
}

int UIBuildingPop::CheckListSelect() const
{
    return int(std::ranges::count_if(m_SimpleListItems, [](const auto& row) { return row->m_Select->isShown(); }));
}

void UIBuildingPop::showRankUpOffer()
{
    const BuildingControl& aquarium = BuildingControl::aquarium();
    const int rank = aquarium.rank();
    // Valid only below the top rank. At rank 3 the offer takes entry 3 of the price table, shows
    // level 4 with entry 3 of the holding table as its limit, and pictures Building_04.
    const int price = GameConstant::BUILDING_UPGRADE_MONEY.at(rank);
    nameBuilding(*m_AddMoneyLabel);
    m_AddMoneyRankLabel->setText(BuildingControl::rankName(rank));
    m_AddMoneyNowLevelLabel->setText(number::toText(rank));
    m_AddMoneyNowMoneyLabel->setText(number::grouped(aquarium.record()->m_Limit));
    m_AddMoneyAfterLevelLabel->setText(number::toText(rank + 1));
    m_AddMoneyAfterMoneyLabel->setText(number::grouped(GameConstant::BUILDING_HOLD_MONEY.at(rank)));
    m_AddMoneyMoneyLabel->setText(number::grouped(playerData().GetMoney()));
    m_AddMoneyPaidMoneyLabel->setText(number::grouped(price));
    showHouse(*m_AddMoneyIcon01, rank + 1);
    // Having exactly the price is enough. Nothing is paid here.
    showTwin(*m_AddMoneyButtonEnter, *m_AddMoneyButtonEnterOff, playerData().GetMoney() >= price);
    m_AddMoney->show();
}

void UIBuildingPop::showRankUpResult()
{
    const BuildingControl& aquarium = BuildingControl::aquarium();
    nameBuilding(*m_AddEnterLabel);
    // The rank is shown as it stands, without adding 1, so the upgrade must already have been
    // recorded.
    m_AddEnterRankLabel->setText(BuildingControl::rankName(aquarium.rank()));
    m_AddEnterCountLabel->setText(display::registeredSpecies());
    m_AddEnterLevelLabel->setText(number::toText(aquarium.rank()));
    m_AddEnterMoneyLabel->setText(number::grouped(aquarium.record()->m_Limit));
    showHouse(*m_AddEnterIcon, aquarium.rank());
    m_AddEnter->show();
}
