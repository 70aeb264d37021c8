// A recycling list's depth meter: a bar that shows how far it is scrolled and can be dragged, and two step buttons.
#pragma once

#include "engine/scene/Node.h"

class MyInfiniteScroll;

class DepthManager {
public:
    DepthManager(MyInfiniteScroll& list, Node& bar, Node& area); // the bar and the area share a parent

    void addUpDownBtn(Node& up, Node& down);
    void synchroDepth(float share); // leaves the bar where the layout put it until the list first moves

private:
    void checkLimit();

    MyInfiniteScroll& myMonitor;
    Ref<Node> myBar;
    float DISTANCE, MIN_Y, MAX_Y;
    float memento = 0; // the share last shown
};
