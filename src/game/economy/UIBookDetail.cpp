/*
 * Fills and steps through the detail page of one fish. One of the GetStateList overloads sets the
 * ids that the arrows step through, and a ShowBookFish overload then opens a fish, fills the page
 * and sets the arrows by its place in that list. ChangeBookFish goes back through the same routine
 * for the neighbouring fish. m_BookStateID and m_StateIDList are the state they share, so the list
 * has to be made before the page opens.
 */
#include "game/economy/UIBook.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/master/AreaData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/Display.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"
#include "game/ui/Widgets.h"

namespace {

constexpr std::string_view Penguin = "Fish804", Legend = "Fish805";

} // namespace

void UIBook::declareDetail(Fields& fields)
{
    FIELD(m_State);
    FIELD(m_StateFrame);
    FIELD(m_Fish);
    FIELD(m_Complete);
    FIELD(m_Complete2);
    FIELD(m_Complete3);
    FIELD(m_CompleteFish);
    FIELD(m_FishNameLabel);
    FIELD(m_ScientificLabel);
    FIELD(m_FishNumLabel);
    FIELD(m_FishTextLabel);
    FIELD(m_FishCountLabel);
    FIELD(m_FishCountLabel2);
    FIELD(m_AreaLabel);
    FIELD(m_MoneyMinLabel);
    FIELD(m_MoneyMaxLabel);
    FIELD(m_SizeMinLabel);
    FIELD(m_SizeMaxLabel);
    FIELD(m_FishTextEmptyLabel);
    FIELD(m_SellHelp);
    FIELD(m_SizeHelp);
    FIELD(m_CountHelp);
    FIELD(m_Rank);
    FIELD(m_MapButton);
    FIELD(m_MapButtonEmpty);
    FIELD(m_StateNextButton);
    FIELD(m_StateBackButton);
}

void UIBook::GetStateList()
{
    m_StateIDList = idsWhere(fishData().m_FishParams, [](const FishData::FishParam& fish) {
        // The ids are compared as text, which matches their numeric order only while they have
        // equally many digits. A state of 0 or more counts as caught.
        return fish.m_ID <= Legend && playerData().CheckFishState(fish.m_ID) >= 0; // the tutorial's fish come after it
    });
}

void UIBook::GetStateList(const Species& _FishParams)
{
    m_StateIDList = idsWhere(_FishParams, [](const FishData::FishParam&) { return true; });
    // Sorted by id, so the arrows follow that order and not the one in which the fish were passed
    // in.
    std::ranges::sort(m_StateIDList);
}

Routine UIBook::ShowBookFish(int _Num, bool _Animation)
{
    // For a moment after a turn the old page's entries are still there to tap, and the last page has fewer.
    const int number = m_BookPage * BOOK_LIST_COUNT + _Num;
    if (number > lastEntry())
        co_return;
    // The map button is switched on only here; the other overload can only switch it off. It
    // therefore has to come before that call.
    showTwin(*m_MapButton, *m_MapButtonEmpty, true);
    co_await ShowBookFish(fishData().m_FishParams.at(number)->m_ID, _Animation, true);
}

Routine UIBook::ShowBookFish(std::string _FishID, bool _Animation, bool _Map)
{
    m_State->show();
    // Both arrows stay hidden until the opening clip has had its 0.3 seconds, so no step can be
    // made from them in between.
    m_StateNextButton->hide();
    m_StateBackButton->hide();
    m_BookStateID = _FishID;
    fillDetail(*fishData().GetFishParam(_FishID));
    // Passing _Map as true leaves the button as it was. A step by the arrows thus keeps whatever
    // the page was opened with.
    if (!_Map || m_CompleteFish->isShown())
        showTwin(*m_MapButton, *m_MapButtonEmpty, false);
    if (_Animation) {
        m_State->get<ClipPlayer>().restart();
        co_await seconds(0.3f);
    }
    CheckStateButton();
}

void UIBook::fillDetail(const FishData::FishParam& fish)
{
    m_FishNumLabel->setText(fmt::format("No.{:03}", fishData().GetFishNum(fish.m_ID)));
    // The last fish's picture has to go first, or the pictures would pile up as the player steps
    // along.
    m_Fish->destroyChildren();
    fish.m_Sprite.instantiate(m_Fish.get());
    m_FishNameLabel->setText(fish.m_Name);
    m_ScientificLabel->setText(fish.m_Scientific);
    const std::string caught = number::toText(std::max(playerData().CheckFishState(fish.m_ID), 0));
    m_FishCountLabel->setText(caught);
    m_FishCountLabel2->setText(caught);
    display::showOnly(m_Rank, fish.m_Rank - 1);
    m_MoneyMinLabel->setText(number::grouped(fish.m_Sell));
    // The highest price is the base price plus 0.8 of it for each rank: a base of 100 at rank 3
    // gives 240 + 100 = 340. Any fraction is cut off.
    m_MoneyMaxLabel->setText(number::grouped(int(float(fish.m_Sell * fish.m_Rank) * 0.8f + float(fish.m_Sell))));
    m_SizeMinLabel->setText(number::toText(fish.m_SizeMin) + GameConstant::UI_TEXT_SIZE);
    m_SizeMaxLabel->setText(number::toText(fish.m_SizeMax) + GameConstant::UI_TEXT_SIZE);
    m_AreaLabel->setText(GetFishArea(fish.m_ID));

    const bool ordinary = fish.m_ID != Penguin && fish.m_ID != Legend;
    for (Node* fact : {m_SellHelp.get(), m_SizeHelp.get(), m_CountHelp.get(), &m_AreaLabel->node()})
        fact->setShown(ordinary);

    const bool registered = playerData().CheckFishReg(fish.m_ID);
    // At most one of the three stamps is shown, and none before the species is registered.
    m_Complete->setShown(registered && ordinary);
    m_Complete2->setShown(registered && fish.m_ID == Penguin);
    m_Complete3->setShown(registered && fish.m_ID == Legend);
    m_StateFrame->setShown(!registered);
    m_FishTextLabel->setText(fish.m_Comment);
    // Until registration the empty label stands in for the description.
    showTwin(m_FishTextLabel->node(), *m_FishTextEmptyLabel, registered);
}

void UIBook::CheckStateButton()
{
    const bool listed = contains(m_StateIDList, m_BookStateID);
    // Testing listed first also keeps back() and front() from being called on an empty list.
    m_StateNextButton->setShown(listed && m_BookStateID != m_StateIDList.back());
    m_StateBackButton->setShown(listed && m_BookStateID != m_StateIDList.front());
}

void UIBook::ChangeBookFish(int _Num)
{
    // _Num is a step within the list, such as 1 or -1. The arrows are hidden at the ends and for a
    // fish outside the list, which keeps the index in range.
    const ptrdiff_t place = std::ranges::find(m_StateIDList, m_BookStateID) - m_StateIDList.begin();
    start(ShowBookFish(m_StateIDList.at(place + _Num), false, true));
}

void UIBook::CloseBookFish()
{
    m_State->hide();
}

std::string UIBook::GetFishArea(const std::string& _FishID)
{
    const Shared<AreaData::AreaParam> group = AreaData::m_Instance->GetAreaFish(_FishID);
    // An empty text means that there is no place to name: the fish has no group, or its group is a
    // Boss06 one.
    if (!group || text::contains(group->m_ID, "Boss06"))
        return {};
    if (text::contains(group->m_ID, "Area09c"))
        return gameMain().GetArea("AreaEX2")->m_EventName;
    // Area01b is shown under the place of Area02b; other groups use their own id.
    return display::placeOfGroup(group->m_ID == "Area01b" ? "Area02b" : group->m_ID);
}
