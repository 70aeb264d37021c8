/*
 * Fills the popups of the tank view: selling fish, opening a tank, confirming a food and unlocking
 * a decoration. The two unlock popups share showOffer, which puts the item's name into a wording
 * kept from the label's first text. Showing the popup is done here just for those two; the others
 * are only filled.
 */
#include "game/aquarium/UIAquaPop.h"

#include "base/Number.h"
#include "data/master/ItemData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaRules.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/UIAquaMoveObject.h"
#include "game/scenes/GameManager.h"
#include "game/ui/Widgets.h"

namespace {

void showOffer(const ItemData::ItemParam& item, Node& iconHolder, Label& help, const std::string& wording)
{
    // The holder still has the icon of the previous offer, which would otherwise stay beside the
    // new one.
    iconHolder.destroyChildren();
    item.m_Icon.instantiate(&iconHolder);
    help.setText(text::replace(wording, "@1", item.m_Name));
}

} // namespace

void UIAquaPop::declare(Fields& fields)
{
    FIELD(m_SellState);
    FIELD(m_FishCountLabel);
    FIELD(m_SellLabel);
    FIELD(m_SellBonus);
    FIELD(m_AquaLockBase);
    FIELD(m_AquaLock);
    FIELD(m_AquaUnlock);
    FIELD(m_UnlockAqua);
    FIELD(m_FoodChecks);
    FIELD(m_CustomizeUnlock01);
    FIELD(m_CustomizeIcon01);
    FIELD(m_CustomizeUnlock02);
    FIELD(m_CustomizeIcon02);
    FIELD(m_HelpLabel01);
    FIELD(m_HelpLabel02);
    FIELD(m_BuyLabel02);
    FIELD(m_EnterButton);
    FIELD(m_EnterButtonOff);
    HANDLER(UpdateFoodCheck);
}

void UIAquaPop::onCreated()
{
    // Kept before the first offer overwrites the labels: once "@1" has been replaced, a later
    // item's name would find no place to go.
    m_CustomizeHelpText01 = m_HelpLabel01->text();
    m_CustomizeHelpText02 = m_HelpLabel02->text();
}

void UIAquaPop::UpdateSellFishCount(int count)
{
    m_FishCountLabel->setText(aqua::fishCountText(count));
}

void UIAquaPop::UpdateSellState(int money, int bonus)
{
    m_SellLabel->setText(number::grouped(money));
    m_SellBonus->setText("(+" + number::grouped(bonus) + ")");
}

void UIAquaPop::showTankOnOffer(int index)
{
    // A tank on offer is shown with its default name and no fish, but with its own limit.
    m_UnlockAqua->m_AquaName->setText(aqua::defaultTankName(index));
    m_UnlockAqua->m_Count->setText(aqua::fillText(0, playerData().m_AquaState.at(index)->m_FishMax));
}

void UIAquaPop::UpdateFoodCheck(Node& entry)
{
    if (entry.name() == "Food_03") // the food given for a video has a popup of its own
        return;
    const Shared<ItemData::ItemParam> food = itemData().GetItemParam(entry.name());
    Node& popup = *m_FoodChecks.at(Confirmation);
    // The popup's node takes the food's id as its name, which records the food being confirmed.
    popup.setName(food->m_ID);
    const aqua::Tank& tank = gameManager().m_Aqua->tank();
    // Showing the tank also shows the food it has now, next to the one on offer.
    popup.get<UIAquaMoveObject>("Frame/Aqua").showTank(tank);
    popup.get<Label>("Frame/Target").setText(tank.m_Name);
    popup.get<Image>("Frame/Icon").setSprite(food->m_Sprite);
    popup.get<Label>("Frame/Help").setText(food->m_Text);
}

void UIAquaPop::ShowCustomizeUnlock01(const std::string& id)
{
    showOffer(*itemData().GetItemParam(id), *m_CustomizeIcon01, *m_HelpLabel01, m_CustomizeHelpText01);
    m_CustomizeUnlock01->show();
}

void UIAquaPop::ShowCustomizeUnlock02(const std::string& id)
{
    const Shared<ItemData::ItemParam> item = itemData().GetItemParam(id);
    showOffer(*item, *m_CustomizeIcon02, *m_HelpLabel02, m_CustomizeHelpText02);
    m_BuyLabel02->setText(number::toText(item->m_Buy));
    // Having exactly the price is enough: with a price of 300, 300 diamonds show the enter button
    // and 299 its "off" twin.
    showTwin(*m_EnterButton, *m_EnterButtonOff, playerData().CheckItemState("Dia") >= item->m_Buy);
    m_CustomizeUnlock02->show();
}
