/*
 * Fills the shop's detail panes for the chosen item and plays the result of gaining a rod. Each
 * pane's setter goes through offer first, which keeps the item in m_offer, and setBuyCount later
 * multiplies the price from there. SetEquipmentResult books the experience at once and then lets
 * ExpAnimation replay the climb from the level and experience read beforehand. The result texts
 * are templates that onCreated must have saved before the first result is shown.
 */
#include "game/economy/UIShop.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/economy/Display.h"
#include "game/economy/ShopRules.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "game/ui/Widgets.h"

namespace {

constexpr int TopLevel = 999;

// The rod's first value is the number of levels it adds. The sum is capped, so a rod of 5 takes
// level 997 to 999, not to 1002.
int levelWith(const shop::Item& rod)
{
    return std::min(playerData().GetLv() + number::toInt(rod.m_Value.at(0)), TopLevel);
}

// How much of a level is filled by a total experience. If 300 points lie before the level and it
// spans 200, a total of 350 gives 0.25. A total beyond the level gives 1 or more, which
// ExpAnimation reads as a level still to be completed.
float shareOfLevel(int level, int64_t exp)
{
    return float(exp - GameConstant::ALLExp(level - 1)) / float(GameConstant::CalcExp(level));
}

} // namespace

void UIShop::declarePanes(Fields& fields)
{
    FIELD(m_ShopItem);
    FIELD(m_ItemIcon);
    FIELD(m_ItemMinus);
    FIELD(m_ItemPlus);
    FIELD(m_CountIcon);
    FIELD(m_ItemNameLabel);
    FIELD(m_ItemTextLabel);
    FIELD(m_ItemCountLabel);
    FIELD(m_BuyCountLabel);
    FIELD(m_ItemPriceLabel);

    FIELD(m_ShopEquipment);
    FIELD(m_EquipmentIcon);
    FIELD(m_Preview);
    FIELD(m_EquipmentLevel);
    FIELD(m_EquipmentNoLevel);
    FIELD(m_EquipmentFish);
    FIELD(m_EquipmentHelp01);
    FIELD(m_EquipmentHelp02);
    FIELD(m_BuyEnter);
    FIELD(m_BuyEnterOff);
    FIELD(m_EmptyLabel);
    FIELD(m_EquipmentNameLabel);
    FIELD(m_EquipmentTextLabel);
    FIELD(m_EquipmentPriceLabel);
    FIELD(m_LevelNowLabel);
    FIELD(m_LevelAfterLabel);
    FIELD(m_IkesuNowLabel);
    FIELD(m_IkesuAfterLabel);

    FIELD(m_ShopFood);
    FIELD(m_FoodIcon);
    FIELD(m_FoodPrice);
    FIELD(m_FoodNameLabel);
    FIELD(m_FoodTextLabel);
    FIELD(m_FoodCountLabel);

    FIELD(m_ShopCustomize);
    FIELD(m_CustomizeIcon);
    FIELD(m_CustomizeNameLabel);
    FIELD(m_CustomizePriceLabel);
    FIELD(m_ShopTicket);
    FIELD(m_TicketIcon);
    FIELD(m_TicketNameLabel);
    FIELD(m_TicketPriceLabel);

    FIELD(m_EquipmentResult);
    FIELD(m_EquipmentEnter);
    FIELD(m_EquipmentCancel);
    FIELD(m_EquipmentResultIcon);
    FIELD(m_ResultTextLabel);
    FIELD(m_ResultTextLabel2);
    FIELD(m_ResultLevelLabel);
    FIELD(m_ResultExpLabel);
    FIELD(m_ResultExpGauge);
}

void UIShop::onCreated()
{
    // The labels are overwritten with each result, which would lose the placeholders, so the
    // wording is kept as it was laid out.
    m_ResultText = m_ResultTextLabel->text();
    m_ResultText2 = m_ResultTextLabel2->text();
}

// The id must name an item, as the result is dereferenced unchecked. Setting m_offer here is what
// lets setBuyCount work without an id.
const shop::Item& UIShop::offer(const std::string& itemId)
{
    m_offer = itemData().GetItemParam(itemId);
    return *m_offer;
}

void UIShop::SetShopItem(const std::string& _ItemID)
{
    const shop::Item& item = offer(_ItemID);
    display::putIcon(*m_ItemIcon, item.m_Icon);
    m_ItemNameLabel->setText(item.m_Name);
    m_ItemTextLabel->setText(item.m_Text);
    m_ItemCountLabel->setText(number::toText(shop::stockCount(_ItemID)));
    // Boat materials have no buttons for changing the count, which starts at 1 below.
    m_ItemMinus->setShown(!shop::boatMaterial(_ItemID));
    m_ItemPlus->setShown(!shop::boatMaterial(_ItemID));
    // A currency is itself an item, and which one applies depends on the shop too, so m_shopId
    // must be set by now.
    m_CountIcon->setSprite(itemData().GetItemParam(shop::currencyOf(item, m_shopId))->m_Sprite);
    setBuyCount(1);
}

void UIShop::setBuyCount(int count)
{
    m_buyCount = count;
    m_BuyCountLabel->setText(number::toText(count));
    // Widened before multiplying: 1000 pieces at 3000000 come to 3000000000, more than a 32-bit
    // int holds.
    m_ItemPriceLabel->setText(number::toText(int64_t(count) * m_offer->m_Buy));
}

void UIShop::SetShopEquipment(const std::string& _ItemID)
{
    const shop::Item& item = offer(_ItemID);
    const PlayerData& player = playerData();
    display::putIcon(*m_EquipmentIcon, item.m_Icon);
    m_EquipmentNameLabel->setText(item.m_Name);
    m_EquipmentTextLabel->setText(item.m_Text);
    m_EquipmentPriceLabel->setText(number::toText(item.m_Buy));

    // The id alone decides: without "Rod" in it, the item is treated as a boat.
    const bool rod = text::contains(_ItemID, "Rod");
    // The preview swaps in only the offered piece and keeps the player's own body and other piece.
    display::dressAngler(*m_Preview, player.GetBodySkin(), rod ? _ItemID : player.GetRodSkin(),
                         rod ? player.GetBoatSkin() : _ItemID);
    showTwin(*m_EquipmentHelp01, *m_EquipmentHelp02, rod);
    m_EquipmentLevel->setShown(shop::grantsLevels(_ItemID));
    m_EquipmentNoLevel->setShown(rod && !shop::grantsLevels(_ItemID));
    m_EquipmentFish->setShown(!rod);
    // This also runs for a rod that grants no levels, so levelWith still reads its first value
    // although the level pane is hidden.
    if (rod) {
        m_LevelNowLabel->setText(number::toText(player.GetLv()));
        m_LevelAfterLabel->setText(number::toText(levelWith(item)));
    } else {
        m_IkesuNowLabel->setText(number::toText(player.GetMaxFish()));
        m_IkesuAfterLabel->setText(number::toText(player.GetMaxFish() + shop::PlacesPerBoat));
    }

    // Money equal to the price is enough: with a price of 500, 500 can buy and 499 brings up
    // m_EmptyLabel.
    const bool affordable = player.GetMoney() >= item.m_Buy;
    showTwin(*m_BuyEnter, *m_BuyEnterOff, affordable);
    m_EmptyLabel->setShown(!affordable);
}

void UIShop::SetFoodItem(const std::string& _ItemID)
{
    const shop::Item& dish = offer(_ItemID);
    display::putIcon(*m_FoodIcon, dish.m_Icon);
    m_FoodNameLabel->setText(dish.m_Name);
    m_FoodTextLabel->setText(dish.m_Text);
    m_FoodCountLabel->setText(number::toText(shop::held(_ItemID)));
    showPrice(*m_FoodPrice, dish);
}

void UIShop::SetShopCustomize(const std::string& _ItemID)
{
    const shop::Item& item = offer(_ItemID);
    m_CustomizeIcon->setSprite(item.m_Sprite);
    m_CustomizeNameLabel->setText(item.m_Name);
    m_CustomizePriceLabel->setText(number::toText(item.m_Buy));
}

void UIShop::SetShopTicket(const std::string& _ItemID)
{
    const shop::Item& item = offer(_ItemID);
    m_TicketIcon->setSprite(item.m_Sprite);
    m_TicketNameLabel->setText(item.m_Name);
    m_TicketPriceLabel->setText(number::toText(item.m_Buy));
}

// The rod is held by value, so the item outlives the caller's own reference while the routine
// waits. Both buttons stay hidden until the animation has ended.
Routine UIShop::SetEquipmentResult(Shared<shop::Item> rod)
{
    m_EquipmentResult->show();
    m_EquipmentEnter->hide();
    m_EquipmentCancel->hide();
    m_EquipmentResultIcon->setSprite(rod->m_Sprite);
    const auto fillIn = [&](const std::string& wording) {
        // The name goes in first and the number of levels second, so "@Param" with a first value
        // of 5 reads "5".
        return text::replace(text::replace(wording, GameConstant::UI_NAME_REPLACE, rod->m_Name), "@Param",
                             rod->m_Value.at(0));
    };
    m_ResultTextLabel->setText(fillIn(m_ResultText));
    m_ResultTextLabel2->setText(fillIn(m_ResultText2));

    // Read before AddExp, because the animation has to start from the old state.
    const int level = playerData().GetLv();
    const int64_t exp = playerData().GetExp();
    // The player stays as far from the next level as before. If the current level ends at 1000 and
    // the new one at 2500, the gain is 1500: a total of 900 becomes 2400, again 100 short.
    const int64_t gain = GameConstant::ALLExp(levelWith(*rod)) - GameConstant::ALLExp(level);
    playerData().AddExp(gain);
    ui().m_Footer->UpdateLevel();
    co_await ExpAnimation(level, exp, gain);
    m_EquipmentEnter->show();
    m_EquipmentCancel->show();
}

// The label shows what is still missing: a share of 0.25 in a span of 200 leaves 150.
void UIShop::showResultExp(int level, float share)
{
    const int span = GameConstant::CalcExp(level);
    m_ResultLevelLabel->setText(number::toText(level));
    m_ResultExpGauge->setValue(share);
    m_ResultExpLabel->setText(number::toText(span - int(share * float(span))));
}

// The gauge runs at twice what is left to fill a second, so it slows down as it nears the end.
Routine UIShop::ExpAnimation(int _Lv, int64_t _Exp, int64_t _GetExp)
{
    // This asks for the level after AddExp, not for _Lv, so a player just lifted to the top sees
    // the maximum at once, without a climb.
    if (playerData().GetLv() >= TopLevel) {
        showResultExp(TopLevel, 0);
        // Has to follow showResultExp, which writes a number to the same label.
        m_ResultExpLabel->setText("<color=#ff0000>Max</color>");
        co_return;
    }
    const int64_t total = _Exp + _GetExp;
    float share = shareOfLevel(_Lv, _Exp);
    for (float target = shareOfLevel(_Lv, total); share < target;) {
        // The step depends on target, not on the distance left, so the pace is even within a
        // level: from empty, target is reached in about half a second.
        share += 2 * target * Time::delta;
        // The total reaches past this level, so the gauge empties and target is measured anew in
        // the next one. A total exactly at the level's end gives a new target of 0, which ends the
        // loop with an empty gauge.
        if (share >= 1 && target >= 1) {
            share = 0;
            target = shareOfLevel(++_Lv, total);
        }
        // The last step can overshoot, so the display stops at target.
        showResultExp(_Lv, std::min(share, target));
        co_await nextFrame();
    }
    // Replaces the figure derived from the rounded share with one worked out from the total
    // itself.
    m_ResultExpLabel->setText(number::toText(GameConstant::NextExp(_Lv, total)));
}
