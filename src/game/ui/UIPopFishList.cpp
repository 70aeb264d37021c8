// The list from which fish are handed over. A row is named after its fish's own id.
#include "game/ui/UIPop.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/ui/ScrollEventTrigger.h"
#include "game/ui/UIManager.h"
#include "game/ui/Widgets.h"

namespace {

// The mark on the row decides, not m_SelectItems, so the mark has to be updated before the count
// or the list is refreshed.
bool isSelected(const Ref<Node>& row)
{
    return row->get<UIAquaFishObject>().m_Select->isShown();
}

void setChoosable(Node& row, bool choosable)
{
    auto& group = row.get<OpacityGroup>();
    group.setInteractable(choosable);
    group.setAlpha(choosable ? 1 : 0.5f);
}

std::string sizeText(const Strings& values)
{
    // Cuts to one decimal place instead of rounding, so that a fish is not shown larger than it
    // is: 12.37 becomes 123.7, then 123, then 12.3.
    const float size = std::floor(GameUtils::GetFishItemSize(values) * 10) / 10;
    return "<color=#1899D6>サイズ </color>" + number::toText(size) + GameConstant::UI_TEXT_SIZE;
}

} // namespace

void UIPop::SetAddFishListObject(const std::string& _GUID, Shared<FishData::FishParam> _FishParam,
                                 const Strings& _Value, float _IconSize, bool _PriceMode)
{
    auto& row = m_SimpleListObject.instantiate(m_Content.get()).get<UIAquaFishObject>();
    row.node().setName(_GUID);
    Node& picture = _FishParam->m_Icon.instantiate(row.m_Icon.get()).child("Mask/Image");
    // Narrows a picture that is too wide and leaves a smaller one at its own width.
    picture.setWidth(std::min(_IconSize, picture.size().x));
    row.m_FishName->setText(_FishParam->m_Name);

    Label& detail = _PriceMode ? *row.m_PriceNow : *row.m_SizeNow;
    detail.node().show();
    detail.setText(_PriceMode ? number::toText(_FishParam->m_Sell / 10) + GameConstant::UI_TEXT_HOUR
                              : sizeText(_Value));

    const bool locked = GameUtils::GetFishItemLock(_Value);
    row.m_Lock->setOn(locked);
    // A locked fish shows the lock sign in the place of the check mark.
    showTwin(*row.m_LockSign, *row.m_Check, locked);

    row.node().get<ScrollEventTrigger>().m_EventPointerClick.listen(row,
                                                                    [&row] { ui().OnFishDeliveryMenuSelect(row); });
    // Attached after setOn above, so giving the row its initial state cannot reach the handler.
    // Both handlers hold the row by reference and are valid only while it exists.
    row.m_Lock->onChange.listen(row, [&row] { ui().OnFishDeliveryMenuLockChange(row); });
    m_SimpleListItems.emplace_back(row.node());
}

void UIPop::DeleteFishListObject()
{
    // The member list is emptied before the first row is destroyed, so no code reached from
    // destroy() can find a dead row in it.
    for (const Ref<Node>& row : std::exchange(m_SimpleListItems, {}))
        row->destroy();
    // Without this, ids from the old list would count as picked in the next one.
    m_SelectItems.clear();
}

void UIPop::AddFishButtonActive(bool _Active)
{
    showTwin(*m_FishEnterButton, *m_FishEnterButtonOff, _Active);
    m_selectTally->setText(fmt::format("{} / {}匹", GetSelectCount(), m_SelectLimit));
}

// A quest for any fish of a rank lists several species, so falling below the limit frees every row, not only one kind.
void UIPop::AddFishListActive(const std::string&, bool _Active)
{
    // With a limit of 3 and three rows marked, the other rows are dimmed while the marked ones
    // stay choosable, so that a choice can be taken back. Below the limit, rows are freed only if
    // _Active is true; otherwise nothing changes.
    const bool full = GetSelectCount() >= m_SelectLimit;
    for (const Ref<Node>& row : m_SimpleListItems) {
        if (!isSelected(row) && (full || _Active))
            setChoosable(*row, !full);
    }
}

int UIPop::GetSelectCount() const
{
    return int(std::ranges::count_if(m_SimpleListItems, isSelected));
}

void UIPop::declareFishList(Fields& fields)
{
    OPTIONAL_FIELD(m_FishList);
    OPTIONAL_FIELD(m_AddFishHeader);
    OPTIONAL_FIELD(m_Content);
    OPTIONAL_FIELD(m_selectTally);
    OPTIONAL_FIELD(m_FishEnterButton);
    OPTIONAL_FIELD(m_FishEnterButtonOff);
    OPTIONAL_FIELD(m_SimpleListObject);
}
