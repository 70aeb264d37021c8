/*
 * Lists the player's items of one category and decides which button each row offers. ShowItem
 * stores the mode and starts a routine, which clears the list, waits a frame, builds the rows,
 * hides their buttons and then shows those that the mode or a request allows. A tapped row reports
 * its id to the UI hub, and the use and send windows are filled from the item's record. The rows
 * are found again by name, which is the item's id, so a row must be shown before it can be looked
 * up.
 */
#include "game/ui/UIItem.h"

#include "base/Log.h"
#include "base/Number.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/Hubs.h"
#include "game/fishing/FishingControl.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIItemListObject.h"
#include "game/ui/UIManager.h"
#include "game/ui/Widgets.h"

namespace {

using Category = ItemData::ItemCategory;

// Indexed by the category's number, while ChangeItemTab parses the name back. This order, the
// enum's and the list of names given to parseEnum must agree, or a tab would open on another one's
// items.
constexpr std::array categoryNames{"None", "Fishing", "Aqua", "Other"};

bool isBait(std::string_view id)
{
    return id == "Bait01" || id == "Bait02" || id == "Bait03";
}

// What the cook turns into dishes is not used as it is.
bool isIngredient(std::string_view id)
{
    // Eat05, Eat06 and Eat07 are left out, as these restore the tired player and can be used from
    // the bag.
    constexpr std::array ingredients{"Eat01", "Eat02", "Eat03", "Eat04", "Eat08", "Eat09"};
    return std::ranges::find(ingredients, id) != ingredients.end();
}

void describe(const ItemData::ItemParam& item, Node& icon, Label& count, Label& text, Label& effect)
{
    // Emptied first, because the window's icon holder is used again for the next item.
    icon.destroyChildren();
    placeItemIcon(item, icon);
    count.setText(UIItemListObject::countText(playerData().CheckItemState(item.m_ID)));
    text.setText(item.m_Text);
    effect.setText(item.m_Effect);
    effect.node().setShown(!item.m_Effect.empty());
}

} // namespace

void UIItem::onCreated()
{
    // Saved before the first item is shown. The windows overwrite these labels, and with them the
    // @1 and @2 marks that the next item needs.
    m_UseBaseText = m_UseTargetLabel->text();
    m_SendBaseText = m_SendNameLabel->text();
}

void UIItem::ShowItem(const std::string& _Mode)
{
    m_Mode = _Mode;
    showTwin(*m_closeButton, *m_quickCloseButton, m_Mode != "Quick");
    if (m_Mode == "Normal")
        start(ChangeItemTab(categoryNames.at(size_t(m_Category))));
    else if (m_Mode == "Quick")
        start(ShowQuickItem());
}

// The name is taken by value, so that the routine owns it beyond the caller's line.
Routine UIItem::ChangeItemTab(std::string _Category)
{
    m_Category = Category(parseEnum(_Category, "None Fishing Aqua Other"));
    ChangeTabActive(m_ZovraTab, m_Category == Category::Fishing);
    ChangeTabActive(m_FoodTab, m_Category == Category::Aqua);
    ChangeTabActive(m_OtherTab, m_Category == Category::Other);
    DestroyAllItemList();
    co_await nextFrame();
    // Clears the list once more before building. If two tabs are tapped before the wait ends, both
    // routines build for the latest m_Category, and the second replaces the rows of the first
    // instead of adding to them.
    CreateItemList();
    // Must come after the rows are built and before the choices below, which only switch buttons
    // on.
    HideAllButton();
    // A request outranks the mode: an asked-for item gets its send button if the player holds
    // enough, and no use button is shown. An id whose row is under another tab has no effect here.
    if (m_SendMode) {
        for (const std::string& id : m_SendItemIDs) {
            if (playerData().CheckItemState(id) >= countAskedFor(id))
                ShowSendButton(id);
        }
    } else if (m_Mode == "Normal") {
        ChangeButtonNormal();
    } else if (m_Mode == "Quick") {
        ChangeButtonQuick();
    }
    offerNoSecondEffect();
}

// The quick list is always the snacks.
Routine UIItem::ShowQuickItem()
{
    // This also sets m_Category, so the next normal opening starts on the same tab.
    co_await ChangeItemTab(categoryNames.at(size_t(Category::Aqua)));
    offerNoSecondEffect();
}

void UIItem::ChangeTabActive(const Tab& _Tabs, bool _Active)
{
    showTwin(*_Tabs.at(0), *_Tabs.at(1), _Active);
}

Strings UIItem::GetCategoryItemID(const Strings& _IDList) const
{
    Strings ids;
    for (const std::string& id : _IDList) {
        const auto item = findRecord(itemData().m_ItemParams, id); // caught fish are in the list too, and have no row
        if (item && item->m_Category == m_Category)
            ids.push_back(id);
    }
    return ids;
}

void UIItem::CreateItemList()
{
    DestroyAllItemList();
    for (const std::string& id : GetCategoryItemID(playerData().GetAllItemID())) {
        // Radars stay out of the list until the flag is set, even if the player holds one.
        if (id.starts_with("Radar") && !hasFlag("LimitRadar"))
            continue;
        auto& row = m_ItemListObject.instantiate(m_Content.get()).get<UIItemListObject>();
        row.show(*itemData().GetItemParam(id), playerData().CheckItemState(id));
        if (isBait(id))
            row.setUseCaption("つける");
        if (isIngredient(id)) {
            logInfo("{}", id);
            row.m_EnterButton->node().hide();
        }
        // The id is captured by copy, since the list that it comes from is gone when the button is
        // pressed.
        row.m_EnterButton->onClick.listen(*this, [id] { ui().OnItemCheck(id); });
        row.m_SendButton->onClick.listen(*this, [id] { ui().OnItemDeliveryMenuSelect(id); });
        m_ItemListObjects.emplace_back(row);
    }
    // Judged by the rows built, so a category with nothing but held-back radars counts as empty.
    m_emptyNote->setShown(m_ItemListObjects.empty());
}

void UIItem::ChangeButtonNormal()
{
    // With life at 40 of 100 the Eat05 to Eat07 rows can be used; at 100 of 100 they offer
    // nothing.
    const bool tired = playerData().GetLife() != playerData().GetMaxLife();
    for (const Ref<UIItemListObject>& row : m_ItemListObjects) {
        const std::string& id = row->name();
        if (text::containsAny(id, {"Bait", "Sprinkle", "Radar01", "Radar02"})
            || (tired && text::containsAny(id, {"Eat05", "Eat06", "Eat07"})))
            row->m_EnterButton->node().show();
    }
}

void UIItem::ChangeButtonQuick()
{
    for (const Ref<UIItemListObject>& row : m_ItemListObjects) {
        if (text::containsAny(row->name(), {"Onigiri", "Drink"}))
            row->m_EnterButton->node().show();
    }
}

void UIItem::SetItemButtonOff(std::string_view _ItemID)
{
    for (const Ref<UIItemListObject>& row : m_ItemListObjects) {
        if (row->name() == _ItemID) {
            row->m_EnterButton->node().hide();
            row->m_EnterButtonOff->node().show();
        }
    }
}

// A second rice ball or drink would be wasted.
void UIItem::offerNoSecondEffect()
{
    const FishingControl& fishing = *gameMain().m_Fishing;
    // The values at rest differ: -1 means that no rice ball is at work, and 1 that no drink is.
    // Any other value turns the three matching rows off.
    if (fishing.m_OnigiriEffect != -1) {
        for (const char* id : {"Onigiri01", "Onigiri02", "Onigiri03"})
            SetItemButtonOff(id);
    }
    if (fishing.m_DrinkEffect != 1) {
        for (const char* id : {"Drink01", "Drink02", "Drink03"})
            SetItemButtonOff(id);
    }
}

int UIItem::countAskedFor(std::string_view id) const
{
    // These two parts are asked for in pairs whatever the limit says. With a limit of 1, Parts14
    // needs 2 and another item 1.
    return id == "Parts14" || id == "Parts15" ? 2 : m_SendItemLimit;
}

void UIItem::DestroyAllItemList()
{
    m_Content->destroyChildren();
    // The references go together with their nodes, so that no later loop reaches a destroyed row.
    m_ItemListObjects.clear();
    m_emptyNote->hide();
}

void UIItem::HideAllButton()
{
    for (const Ref<UIItemListObject>& row : m_ItemListObjects) {
        row->m_EnterButton->node().hide();
        row->m_SendButton->node().hide();
    }
}

void UIItem::ShowSendButton(std::string_view _ItemID)
{
    for (const Ref<UIItemListObject>& row : m_ItemListObjects) {
        if (row->name() == _ItemID)
            row->m_SendButton->node().show();
    }
}

// The id must have a row in the item data, as the record is used unchecked. It is not stored here,
// whereas the send window keeps its choice in m_SendItemID.
void UIItem::ShowItemUseEnter(const std::string& _ItemID)
{
    const auto item = itemData().GetItemParam(_ItemID);
    m_UseWindow->show();
    describe(*item, *m_UseIcon, *m_UseCountLabel, *m_UseTextLabel, *m_UseEffectLabel);
    m_UseIcon->child("../Up").setShown(!text::contains(_ItemID, "Radar"));

    const bool bait = isBait(_ItemID);
    // Built from the saved text and not from the label, which may still name the item before.
    m_UseTargetLabel->setText(text::replace(m_UseBaseText, "@1", item->m_Name)
                              + (bait ? "つりざおにつけますか？" : "使いますか？"));
    m_UseEnterButton->get<Label>("Text").setText(bait ? "つける" : "使う");
}

void UIItem::ShowItemUseCancel()
{
    m_UseTargetLabel->setText(m_UseBaseText);
    m_UseWindow->hide();
}

void UIItem::ShowItemSendEnter(const std::string& _ItemID)
{
    const auto item = itemData().GetItemParam(_ItemID);
    m_SendItemID = _ItemID;
    m_SendWindow->show();
    describe(*item, *m_SendIcon, *m_SendCountLabel, *m_SendTextLabel, *m_SendEffectLabel);

    // Holding 5 with 2 asked shows 5 now and 3 after. This is a preview that takes nothing from
    // the bag. The result stays at zero or above because the send button needs at least the number
    // asked for.
    const int held = playerData().CheckItemState(_ItemID), asked = countAskedFor(_ItemID);
    m_SendNameLabel->setText(
        text::replace(text::replace(m_SendBaseText, "@1", item->m_Name), "@2", number::toText(asked)));
    m_SendCountNowLabel->setText(number::toText(held));
    m_SendCountAfterLabel->setText(number::toText(held - asked));
}

void UIItem::ShowItemSendCancel()
{
    m_SendNameLabel->setText(m_SendBaseText);
    m_SendWindow->hide();
}

void UIItem::declare(Fields& fields)
{
    FIELD(m_ZovraTab);
    FIELD(m_FoodTab);
    FIELD(m_OtherTab);
    FIELD(m_ItemListObject);
    FIELD(m_List);
    FIELD(m_Content);
    FIELD(m_emptyNote);
    FIELD(m_closeButton);
    FIELD(m_quickCloseButton);
    FIELD(m_UseWindow);
    FIELD(m_UseIcon);
    FIELD(m_UseEnterButton);
    FIELD(m_UseTargetLabel);
    FIELD(m_UseCountLabel);
    FIELD(m_UseTextLabel);
    FIELD(m_UseEffectLabel);
    FIELD(m_SendWindow);
    FIELD(m_SendIcon);
    FIELD(m_SendNameLabel);
    FIELD(m_SendCountLabel);
    FIELD(m_SendTextLabel);
    FIELD(m_SendEffectLabel);
    FIELD(m_SendCountNowLabel);
    FIELD(m_SendCountAfterLabel);
}
