// The play log on screen, for developers: each ad that was shown, and after how many battles.
// Its list keeps only a few rows, which refill as they scroll.
#pragma once

#include "engine/scene/Component.h"

class MyInfiniteScroll;

class LogPop : public Component {
public:
    void open();
    void close() { node().hide(); }

    void declare(Fields& fields) override;

private:
    Ref<MyInfiniteScroll> logListScroll;
};
