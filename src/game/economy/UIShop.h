// The shop screen: the list of goods, dressed for the kind of shop, and the panes in which a purchase is confirmed.
#pragma once

#include "data/master/ItemData.h"
#include "data/master/ShopData.h"

class Image;
class Label;
class ScrollView;
class Slider;
class UIShopListObject;

class UIShop : public Component {
public:
    // The list
    Ref<ScrollView> m_List;
    Template m_ShopListObject;
    std::vector<Ref<UIShopListObject>> m_ShopListItems;
    std::vector<Ref<Node>> m_Dressings; // each is named after the kind of shop that shows it
    std::vector<Ref<Node>> m_Plates;    // each is named after the currency that it counts, and has a "Label"
    Ref<Image> m_Keeper;

    // What is on offer
    std::string m_shopId;
    Shared<ItemData::ItemParam> m_offer; // of the open pane
    int m_buyCount = 1;

    // The panes
    Ref<Node> m_ShopItem, m_ItemIcon, m_ItemMinus, m_ItemPlus;
    Ref<Image> m_CountIcon;
    Ref<Label> m_ItemNameLabel, m_ItemTextLabel, m_ItemCountLabel, m_BuyCountLabel, m_ItemPriceLabel;

    Ref<Node> m_ShopEquipment, m_EquipmentIcon, m_Preview, m_EquipmentLevel, m_EquipmentNoLevel, m_EquipmentFish;
    Ref<Node> m_EquipmentHelp01, m_EquipmentHelp02, m_BuyEnter, m_BuyEnterOff, m_EmptyLabel;
    Ref<Label> m_EquipmentNameLabel, m_EquipmentTextLabel, m_EquipmentPriceLabel;
    Ref<Label> m_LevelNowLabel, m_LevelAfterLabel, m_IkesuNowLabel, m_IkesuAfterLabel;

    Ref<Node> m_ShopFood, m_FoodIcon, m_FoodPrice;
    Ref<Label> m_FoodNameLabel, m_FoodTextLabel, m_FoodCountLabel;

    Ref<Node> m_ShopCustomize, m_ShopTicket;
    Ref<Image> m_CustomizeIcon, m_TicketIcon;
    Ref<Label> m_CustomizeNameLabel, m_CustomizePriceLabel, m_TicketNameLabel, m_TicketPriceLabel;

    Ref<Node> m_EquipmentResult, m_EquipmentEnter, m_EquipmentCancel;
    Ref<Image> m_EquipmentResultIcon;
    Ref<Label> m_ResultTextLabel, m_ResultTextLabel2, m_ResultLevelLabel, m_ResultExpLabel;
    std::string m_ResultText, m_ResultText2; // as the scene gave them
    Ref<Slider> m_ResultExpGauge;

    // UIShop.cpp
    void CreateShopList(const ShopData::ShopParam& _Shop);
    void destroyShopList();
    void SetShopFrame(const std::string& _ID);
    void UpDateItemState(); // after a purchase: every row's count and button, and the plates
    void SetShopCurrency();
    void UpdateItemEmpty(); // after a rod or boat

    // UIShopPanes.cpp
    void SetShopItem(const std::string& _ItemID);
    void setBuyCount(int count);
    void SetShopEquipment(const std::string& _ItemID);
    void SetFoodItem(const std::string& _ItemID);
    void SetShopCustomize(const std::string& _ItemID);
    void SetShopTicket(const std::string& _ItemID);
    Routine SetEquipmentResult(Shared<ItemData::ItemParam> rod);

    void declare(Fields& fields) override;

private:
    void onCreated() override;
    void declarePanes(Fields& fields);
    void addRow(const ItemData::ItemParam& item);
    void showPrice(Node& holder, const ItemData::ItemParam& item) const;
    const ItemData::ItemParam& offer(const std::string& itemId);
    void showResultExp(int level, float share);
    Routine ExpAnimation(int _Lv, int64_t _Exp, int64_t _GetExp);
};
