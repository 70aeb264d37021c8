/*
 * Keeps a bar and a list in step. A drag in the area moves the bar, clamps it and scrolls the list
 * to match; the list in turn reports its share through synchroDepth(). Share 0 is MAX_Y and share
 * 1 is MIN_Y, so the bar sinks as the list advances.
 */
#include "shell/list/DepthManager.h"

#include "shell/list/MyInfiniteScroll.h"
#include "shell/pointer/MyClickManager.h"

DepthManager::DepthManager(MyInfiniteScroll& list, Node& bar, Node& area)
    : myMonitor(list)
    , myBar(bar)
    , DISTANCE(area.size().y)
    , MIN_Y(area.localPosition().y - DISTANCE / 2)
    , MAX_Y(area.localPosition().y + DISTANCE / 2)
{
    MyClickManager::Instance().addEventListener(MouseEventType::MOUSE_MOVE, area, [this](const MouseEvent& event) {
        myBar->setPosition({myBar->position().x, event.y});
        checkLimit();
        // The bar is already clamped, so the share stays within 0 to 1.
        myMonitor.orderDepth((MAX_Y - myBar->localPosition().y) / DISTANCE);
    });
}

void DepthManager::synchroDepth(float share)
{
    if (share == memento)
        return;
    memento = share;
    // An overshooting share such as -0.1 lands above MAX_Y until checkLimit() pulls the bar back.
    myBar->setLocalY(MAX_Y - DISTANCE * share);
    checkLimit();
}

void DepthManager::checkLimit()
{
    myBar->setLocalY(std::clamp(myBar->localPosition().y, MIN_Y, MAX_Y));
}

void DepthManager::addUpDownBtn(Node& up, Node& down)
{
    constexpr float MOVE_PERCENT = 0.05f;
    const auto moveBy = [this](float share) {
        return [this, share](const MouseEvent&) { myMonitor.orderDepth(clamp01(myMonitor.getNowPercent() + share)); };
    };
    MyClickManager::Instance().addEventListener(MouseEventType::CLICK, up, moveBy(-MOVE_PERCENT));
    MyClickManager::Instance().addEventListener(MouseEventType::CLICK, down, moveBy(MOVE_PERCENT));
}
