/*
 * Builds the rows of the fish list and changes what is selected in it. addRow creates a row named
 * after the fish's guid, fillRow writes its sizes, times and prices, and findRow uses that name to
 * find it again. A row taken away by destroyRow stays in m_MainListItems as an empty reference
 * until GameAqua::UpdateFishList clears it out, which is why findRow tests each row before it
 * reads the name.
 */
#include "game/aquarium/UIAquaFishList.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaRules.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/KeptFish.h"
#include "game/aquarium/UIAquaFishObject.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/Widgets.h"

namespace {

std::string centimetres(float size)
{
    return number::toText(size) + GameConstant::UI_TEXT_SIZE;
}

void showSizes(UIAquaFishObject& row, const KeptFish& fish)
{
    const float now = aqua::shownSize(fish.size), first = aqua::shownSize(fish.firstSize);
    const float full = fish.species->m_SizeMax;
    row.m_SizeNow->setText(centimetres(now));
    row.m_SizeFirst->setText(centimetres(first));
    row.m_SizeMin->setText(centimetres(fish.species->m_SizeMin));
    row.m_SizeMax->setText(centimetres(full));
    // With 30 of 40 the gauge stands at 0.75; from the full size on it is held at 1.
    if (now / full >= 1) {
        row.m_SizeGauge->setValue(1);
        row.m_SizeGaugeMax->show();
    } else {
        row.m_SizeGauge->setValue(now / full);
    }
    const float caught = first / full;
    row.m_SizeGaugeFirst->setValue(caught);
    if (row.m_Arrow.size() < 2)
        return;
    // The first size is marked at its share of the full size. 20 of 40 gives 0.5 and shows the
    // first arrow; 38 of 40 gives 0.95 and shows the second, which takes over near either end.
    const bool atAnEnd = caught <= 0.07f || caught >= 0.93f;
    row.m_Arrow[0]->node().setShown(!atAnEnd);
    row.m_Arrow[1]->node().setShown(atAnEnd);
    if (caught >= 0.93f)
        row.m_Arrow[1]->setFlipX(false);
}

void showTimes(UIAquaFishObject& row, const KeptFish& fish)
{
    const bool growing = hasFlag("LimitGrow");
    row.m_LastTimeTitle->setEnabled(growing);
    row.m_LastTime->setEnabled(growing);
    if (row.m_timeTitle)
        row.m_timeTitle->setEnabled(growing);
    // Without growth there is no time to reckon, so the labels are switched off and not filled.
    if (!growing)
        return;
    const aqua::Tank& tank = gameManager().m_Aqua->tank();
    // The time left is the missing size divided by this rate, so 10 missing at a rate of 2 gives
    // 5. It takes the present rate to last until the fish is full size.
    const float rate = aqua::foodEnd(tank) ? aqua::fedRate(fish.sizeRange(), fish.raise, tank.m_FoodState)
                                           : aqua::unfedRate(fish.sizeRange(), fish.raise);
    row.m_LastTime->setText(aqua::timeLeftText((fish.species->m_SizeMax - fish.size) / rate));
    row.m_Time->setText(aqua::ageText(DateTime::now() - fish.caught));
}

} // namespace

void UIAquaFishList::declare(Fields& fields)
{
    FIELD(m_SimpleListObject);
    FIELD(m_ListBase);
    FIELD(m_Content);
    FIELD(m_Empty);
    FIELD(m_ListTitleLabel);
    FIELD(m_AllSelectButton);
    FIELD(m_AllResetButton);
    FIELD(m_viewCaption);
}

// Sets up only the name, icon, lock and click. Sizes and prices come with fillRow, so
// CreateFishList is followed by UpdateFishList.
void UIAquaFishList::addRow(const KeptFish& fish)
{
    auto& row = m_SimpleListObject.instantiate(m_Content.get()).get<UIAquaFishObject>();
    row.node().setName(fish.guid);
    fish.species->m_Icon.instantiate(row.m_Icon.get());
    row.m_Lock->setOn(fish.locked);
    row.m_LockSign->setShown(fish.locked);
    row.node().get<Button>().onClick.listen(row, [&row] { ui().OnAquaListSelect(row); });
    m_MainListItems.emplace_back(row);
}

void UIAquaFishList::fillRow(UIAquaFishObject& row, const KeptFish& fish, bool selectable)
{
    row.m_FishName->setText(fish.name);
    // Ranks count from 1 and the signs from 0: rank 3 shows m_Rank[2].
    row.m_Rank.at(fish.species->m_Rank - 1)->show();
    if (row.m_RankNum)
        row.m_RankNum->setText(number::toText(fish.species->m_Rank));
    showSizes(row, fish);
    showTimes(row, fish);
    row.m_MaxSign->setShown(fish.justGrown);
    row.m_PriceNow->setText(number::grouped(fish.priceAt(fish.size)));
    row.m_PriceFirst->setText(number::grouped(fish.priceAt(fish.firstSize)));
    // Built from the two labels, so they must be set first.
    row.m_brief->setText(row.m_SizeNow->text() + "　売値 " + row.m_PriceNow->text());
    row.m_BookIcon->setShown(playerData().CheckFishReg(fish.species->m_ID));
    row.m_Check->setShown(selectable);
}

// Takes the row out of the list at once, unlike destroyRow, so a caller that is going through the
// list must use a copy, as UpdateFishList does.
void UIAquaFishList::removeRow(const std::string& guid)
{
    if (UIAquaFishObject* row = findRow(guid)) {
        std::erase_if(m_MainListItems, [row](const auto& listed) { return listed.get() == row; });
        row->node().destroy();
    }
    RemoveSelectItem(guid);
}

void UIAquaFishList::destroyRow(const std::string& guid)
{
    if (UIAquaFishObject* row = findRow(guid))
        row->node().destroy();
    RemoveSelectItem(guid);
}

// Returns null when no row bears the guid, and its callers take that as nothing to do.
UIAquaFishObject* UIAquaFishList::findRow(const std::string& guid) const
{
    const auto found =
        std::ranges::find_if(m_MainListItems, [&](const auto& row) { return row && row->name() == guid; });
    return found == m_MainListItems.end() ? nullptr : found->get();
}

bool UIAquaFishList::CheckFishListEmpty()
{
    m_Empty->setShown(m_MainListItems.empty());
    return m_MainListItems.empty();
}

void UIAquaFishList::FishListShow()
{
    node().show();
    m_ListBase->get<ScrollView>("List").scrollToStart();
}

void UIAquaFishList::AquaListChange(const std::string& mode)
{
    const bool folded = mode == GameConstant::UI_LISTMODE_SIMPLE;
    // The caption names the other view, not the present one: a folded list offers to show more.
    m_viewCaption->setText(folded ? "くわしく見る" : "小さく見る");
    for (const Ref<UIAquaFishObject>& row : m_MainListItems) {
        if (row)
            row->setFolded(folded);
    }
}

void UIAquaFishList::SelectListObjectChange(const std::string& guid, bool on)
{
    if (UIAquaFishObject* row = findRow(guid))
        row->m_Select->setShown(on);
}

void UIAquaFishList::SelectListObjectAllChange(bool on)
{
    // Cleared for both values of `on`; when it is true, the loop fills the selection again with
    // the unlocked fish only.
    m_SelectItems.clear();
    for (const Ref<UIAquaFishObject>& row : m_MainListItems) {
        if (row->m_Lock->isOn())
            continue;
        row->m_Select->setShown(on);
        row->setNameColor(on ? GameConstant::FISHING_LIFE_RED : GameConstant::FISHING_LIFE_DEEPBLUE);
        if (on)
            AddSelectItem(row->name());
    }
}

bool UIAquaFishList::CheckAllSelectListObject() const
{
    // An empty list counts as fully selected.
    return std::ranges::all_of(m_MainListItems, [](const auto& row) { return row->m_Select->isShown(); });
}

void UIAquaFishList::AllSelectButtonActive(bool on)
{
    showTwin(*m_AllSelectButton, *m_AllResetButton, on);
}
