// The play log on screen, for developers: each ad that was shown, and after how many battles.
// Its list keeps only a few rows, which refill as they scroll.
#pragma once

#include "engine/scene/Component.h"

class MyInfiniteScroll;
struct MouseEvent;

class LogPop : public Component {
public:
    void open();
    void close();
    void buttonSetMouseEnable(bool flag);
    void onReturnButton(const MouseEvent& event);

    bool buttonEnable = false;

    void declare(Fields& fields) override;

private:
    void onStarted() override;

    Ref<Node> returnButton;
    Ref<MyInfiniteScroll> logListScroll;
};
