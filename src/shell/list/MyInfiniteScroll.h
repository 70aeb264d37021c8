// A long vertical list that keeps only a few rows and refills them as it scrolls, with inertia and springy ends.
// The content is anchored at the list's top, and the list's own node must take hits.
#pragma once

#include "engine/scene/Component.h"
#include "shell/list/DepthManager.h"

#include <deque>

struct MouseEvent;

// A component of the row template.
class INode {
public:
    virtual void OnUpdateData(int index, int range) = 0; // entries count from 1, and the index may lie past the list

protected:
    ~INode() = default;
};

class MyInfiniteScroll : public Component {
public:
    int Range = 99; // entries

    void ResetRange(int range, bool toTop);
    virtual void ReUpdateDatas(bool toTop); // refills every row where it stands
    float getNowPercent() const { return clamp01(scrolled() / DISTANCE); }
    void orderDepth(float share) { scrollTo(DISTANCE * share); }

    void declare(Fields& fields) override;

private:
    enum class Finger { Released, Pressed, Dragging };
    enum class Return { None, ToTop, ToBottom };

    void onEnabled() override;
    void onStarted() override;
    void onUpdate() override;
    void onDisabled() override;

    virtual void SetSize();
    void OnTouchBegin(const MouseEvent& event);
    void OnTouchMove(const MouseEvent& event);
    void coast();
    void recycle();
    void fill(Node& row, int entriesAbove) const;
    float itemScale() const { return NodePrefab->size().y; }
    float scrolled() const { return targetObj->anchoredPosition().y; }
    void scrollTo(float distance) { targetObj->setAnchoredPosition({targetObj->anchoredPosition().x, distance}); }

    Ref<Node> targetObj, NodePrefab;
    Ref<Node> depthMeterEventArea, depthMeterCurrentPosition, depthMeterUpButton, depthMeterDownButton;
    std::optional<DepthManager> depthManager;
    std::deque<Ref<Node>> itemList; // top first
    int instantateItemCount = 9, currentItemNo = 0;
    float DISTANCE = 1, movementY = 0, loopMovementY = 0, click_Y = 0;
    Finger m_finger = Finger::Released;
    Return m_return = Return::None;
};
