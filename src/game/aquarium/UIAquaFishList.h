// The list of the tank's fish, in which the player picks those to sell or move and locks those to keep.
// GameAqua decides which rows there are; this fills them and keeps the selection.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Label;
class UIAquaFishObject;
struct KeptFish;

class UIAquaFishList : public Component {
public:
    Template m_SimpleListObject;
    Ref<Node> m_ListBase; // its child "List" scrolls
    Ref<Node> m_Content, m_Empty;
    Ref<Label> m_ListTitleLabel;
    Ref<Node> m_AllSelectButton, m_AllResetButton;

    std::vector<Ref<UIAquaFishObject>> m_MainListItems;
    Strings m_SelectItems; // in the order of selection

    void addRow(const KeptFish& fish);
    void fillRow(UIAquaFishObject& row, const KeptFish& fish, bool selectable);
    void removeRow(const std::string& guid);  // from the selection too
    void destroyRow(const std::string& guid); // the same, but its entry stays until the list is refreshed
    bool CheckIconList(const std::string& guid) const { return findRow(guid) != nullptr; }
    bool CheckFishListEmpty(); // and shows the empty mark accordingly

    void FishListShow();
    void FishListClose() { node().hide(); }
    void AquaListChange(const std::string& mode); // "Simple" folds the rows

    void SelectListObjectChange(const std::string& guid, bool on);
    void AddSelectItem(const std::string& guid) { m_SelectItems.push_back(guid); }
    void RemoveSelectItem(const std::string& guid) { removeFirst(m_SelectItems, guid); }
    void SelectListObjectAllChange(bool on); // leaves locked fish alone
    bool CheckSelectListObject(const std::string& guid) const { return contains(m_SelectItems, guid); }
    bool CheckAllSelectListObject() const;
    void AllSelectButtonActive(bool on);

    void declare(Fields& fields) override;

private:
    UIAquaFishObject* findRow(const std::string& guid) const;

    Ref<Label> m_viewCaption;
};
