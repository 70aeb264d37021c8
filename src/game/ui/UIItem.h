// The bag: the player's items under three tabs, and the windows that ask before one is used or given away.
// It opens in town ("Normal"), in a battle ("Quick"), or because somebody has asked for something (m_SendMode).
#pragma once

#include "data/master/ItemData.h"

class Label;
class ScrollView;
class UIItemListObject;

class UIItem : public Component {
public:
    Ref<ScrollView> m_List;
    Ref<Node> m_UseWindow, m_SendWindow;
    ItemData::ItemCategory m_Category = ItemData::ItemCategory::Fishing; // kept from one opening to the next
    std::vector<Ref<UIItemListObject>> m_ItemListObjects;

    // A request. Whoever makes it sets the first three.
    bool m_SendMode = false;
    Strings m_SendItemIDs;
    int m_SendItemLimit = 0;
    std::string m_SendItemID; // the player's choice

    void ShowItem(const std::string& _Mode);
    Routine ChangeItemTab(std::string _Category); // the rows come a frame later
    Routine ShowQuickItem();
    void DestroyAllItemList();
    void HideAllButton();
    void ShowSendButton(std::string_view _ItemID);
    void SetItemButtonOff(std::string_view _ItemID);
    void ChangeButtonNormal();
    void ChangeButtonQuick();

    void ShowItemUseEnter(const std::string& _ItemID);
    void ShowItemUseCancel();
    void ShowItemSendEnter(const std::string& _ItemID);
    void ShowItemSendCancel();

    void declare(Fields& fields) override;

private:
    using Tab = std::vector<Ref<Node>>; // its selected look, then its plain one

    void onCreated() override;

    void CreateItemList();
    Strings GetCategoryItemID(const Strings& _IDList) const;
    void offerNoSecondEffect();
    int countAskedFor(std::string_view id) const;
    static void ChangeTabActive(const Tab& _Tabs, bool _Active);

    Tab m_ZovraTab, m_FoodTab, m_OtherTab;
    Template m_ItemListObject;
    Ref<Node> m_Content, m_emptyNote, m_closeButton, m_quickCloseButton;
    Ref<Node> m_UseIcon, m_UseEnterButton, m_SendIcon;
    Ref<Label> m_UseTargetLabel, m_UseCountLabel, m_UseTextLabel, m_UseEffectLabel;
    Ref<Label> m_SendNameLabel, m_SendCountLabel, m_SendTextLabel, m_SendEffectLabel;
    Ref<Label> m_SendCountNowLabel, m_SendCountAfterLabel;
    std::string m_UseBaseText, m_SendBaseText; // the two questions, as the scene gave them
    std::string m_Mode;
};
