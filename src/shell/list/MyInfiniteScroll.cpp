/*
 * Scrolls by moving targetObj and reuses a few cloned rows for the entries near the view. The
 * touch callbacks move the content during a drag and set the glide speed. onUpdate() then coasts
 * if no finger is down, limits the overshoot, recycles rows and tells the depth meter, in that
 * order, so that rows and meter see the final position. currentItemNo counts the entries above the
 * top row.
 */
#include "shell/list/MyInfiniteScroll.h"

#include "engine/scene/Fields.h"
#include "shell/pointer/MyClickManager.h"

namespace {

constexpr float OUTER_Y = 100; // how far the content may overshoot either end
constexpr float dragStart = 11, returnShare = 0.125f, friction = 0.92f, slowest = 0.2f;

} // namespace

void MyInfiniteScroll::declare(Fields& fields)
{
    FIELD(targetObj);
    FIELD(NodePrefab);
    FIELD(instantateItemCount);
    FIELD(Range);
    OPTIONAL_FIELD(depthMeterEventArea);
    OPTIONAL_FIELD(depthMeterCurrentPosition);
    OPTIONAL_FIELD(depthMeterUpButton);
    OPTIONAL_FIELD(depthMeterDownButton);
}

void MyInfiniteScroll::onEnabled()
{
    using enum MouseEventType;
    MyClickManager& clicks = MyClickManager::Instance();
    clicks.addEventListener(MOUSE_DOWN, node(), std::bind_front(&MyInfiniteScroll::OnTouchBegin, this));
    clicks.addEventListener(MOUSE_MOVE, node(), std::bind_front(&MyInfiniteScroll::OnTouchMove, this));
    for (const MouseEventType end : {MOUSE_UP, MOUSE_OUT})
        clicks.addEventListener(end, node(), [this](const MouseEvent&) { m_finger = Finger::Released; });
}

void MyInfiniteScroll::onDisabled()
{
    // With the listeners gone no release can arrive, so a held finger is let go here.
    m_finger = Finger::Released;
    MyClickManager::Instance().removeEventListener(node());
}

void MyInfiniteScroll::onStarted()
{
    SetSize();
    NodePrefab->hide();
    for (int k = 0; k < instantateItemCount; ++k) {
        Node& row = NodePrefab->clone(targetObj.get());
        row.setName(std::to_string(k));
        row.show();
        fill(*itemList.emplace_back(row), k);
    }
    if (!depthMeterEventArea || !depthMeterCurrentPosition)
        return;
    depthManager.emplace(*this, *depthMeterCurrentPosition, *depthMeterEventArea);
    if (depthMeterUpButton && depthMeterDownButton)
        depthManager->addUpDownBtn(*depthMeterUpButton, *depthMeterDownButton);
}

void MyInfiniteScroll::SetSize()
{
    const float height = itemScale() * float(Range);
    targetObj->setSizeDelta({0, height});
    // Range 99 with rows 100 high in a view of 800 gives 9100. Content shorter than the view gives
    // 1, which keeps the clamp bounds in order and the share divisions off zero.
    DISTANCE = std::max(height - node().size().y, 1.0f);
}

void MyInfiniteScroll::ResetRange(int range, bool toTop)
{
    Range = range;
    ReUpdateDatas(toTop);
}

void MyInfiniteScroll::ReUpdateDatas(bool toTop)
{
    if (toTop)
        scrollTo(0);
    // Rows keep the entries from currentItemNo on, even after a jump to the top; recycle() brings
    // them back in the next update.
    for (size_t i = 0; i < itemList.size(); ++i)
        fill(*itemList[i], currentItemNo + int(i));
    SetSize();
}

void MyInfiniteScroll::fill(Node& row, int entriesAbove) const
{
    row.setAnchoredPosition({0, -itemScale() * float(entriesAbove)});
    row.get<INode>().OnUpdateData(entriesAbove + 1, Range);
}

void MyInfiniteScroll::OnTouchBegin(const MouseEvent& event)
{
    if (m_finger == Finger::Pressed)
        return;
    m_finger = Finger::Pressed;
    m_return = Return::None;
    movementY = loopMovementY = 0;
    click_Y = event.y;
}

void MyInfiniteScroll::OnTouchMove(const MouseEvent& event)
{
    if (m_finger == Finger::Pressed && std::abs(click_Y - event.y) >= dragStart)
        m_finger = Finger::Dragging;
    if (m_finger != Finger::Dragging)
        return;
    // click_Y still holds the press point at the first dragged move, so the content catches up
    // with the finger. From y 10 to 30, movementY is -20, the content advances 20 and the glide
    // starts at 10.
    movementY = std::exchange(click_Y, event.y) - event.y;
    const float wanted = scrolled() - movementY;
    scrollTo(std::clamp(wanted, -OUTER_Y, DISTANCE + OUTER_Y));
    loopMovementY = scrolled() == wanted ? -0.5f * movementY : 0;
}

void MyInfiniteScroll::onUpdate()
{
    if (m_finger == Finger::Released)
        coast();
    scrollTo(std::clamp(scrolled(), -OUTER_Y, DISTANCE + OUTER_Y));
    recycle();
    if (depthManager)
        depthManager->synchroDepth(scrolled() / DISTANCE);
}

void MyInfiniteScroll::coast()
{
    const float overshoot = scrolled() - std::clamp(scrolled(), 0.0f, DISTANCE);
    if (m_return == Return::None && overshoot != 0) {
        // An overshoot of 80 past the bottom gives -10, and friction makes the first step -9.2.
        // Overwriting loopMovementY also ends a glide that has run past an end.
        loopMovementY = -overshoot * returnShare;
        m_return = overshoot < 0 ? Return::ToTop : Return::ToBottom;
    }
    loopMovementY *= friction;
    if (std::abs(loopMovementY) < slowest)
        loopMovementY = 0;
    // After a gentle release the way back is worked out afresh in each step, so it eases in and does not snap.
    if (std::abs(movementY) < 1 || loopMovementY == 0)
        m_return = Return::None;

    scrollTo(scrolled() + loopMovementY);
    // After a fast release the kept return speed can add up to more than the overshoot, so the
    // content is set on the end exactly.
    if ((m_return == Return::ToTop && scrolled() >= 0) || (m_return == Return::ToBottom && scrolled() <= DISTANCE)) {
        scrollTo(m_return == Return::ToTop ? 0 : DISTANCE);
        loopMovementY = 0;
        m_return = Return::None;
    }
}

void MyInfiniteScroll::recycle()
{
    const int rows = int(itemList.size());
    const auto pastFirstRow = [this] { return scrolled() - itemScale() * float(currentItemNo); };
    // The top row moves to the back only when it starts over two rows above the view, and the last
    // comes forward only when a gap opens at the top, so no row flips to and fro at one position.
    // With 9 rows 100 high at 250, the first row is refilled with 9 entries above it and
    // currentItemNo becomes 1.
    while (rows > 0 && pastFirstRow() > 2 * itemScale() && currentItemNo + rows < Range) {
        std::ranges::rotate(itemList, itemList.begin() + 1);
        fill(*itemList.back(), currentItemNo++ + rows);
    }
    while (rows > 0 && pastFirstRow() < 0 && currentItemNo > 0) {
        std::ranges::rotate(itemList, itemList.end() - 1);
        fill(*itemList.front(), --currentItemNo);
    }
}
