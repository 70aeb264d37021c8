#include "shell/list/DepthManager.h"

#include "shell/list/MyInfiniteScroll.h"
#include "shell/pointer/MyClickManager.h"

DepthManager::DepthManager(MyInfiniteScroll& list, Node& bar, Node& area)
    : myMonitor(list)
    , myBar(bar)
    , DISTANCE(area.size().y)
    , MAX_Y(area.localPosition().y + DISTANCE / 2)
{
    MyClickManager::Instance().addEventListener(MouseEventType::MOUSE_MOVE, area, [this](const MouseEvent& event) {
        myBar->setPosition({myBar->position().x, event.y});
        myMonitor.orderDepth(clamp01((MAX_Y - myBar->localPosition().y) / DISTANCE));
    });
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
