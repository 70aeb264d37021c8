// Reports the first finger: one Started, then Moved in every step that it stays down, then one Ended.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"

struct TouchInfo {
    Vec2 screenPoint{0}, deltaScreenPoint{0}; // pixels from the bottom left
};

class TouchInput : public Singleton<TouchInput> {
public:
    Event<const TouchInfo&> Started, Moved, Ended;

private:
    void onUpdate() override;

    TouchInfo _info;
};
