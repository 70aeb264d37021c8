// The base of the one object that stands for a scene. The scene controller starts and removes it, and the root
// object tells it of trips to the background. An override calls the base first.
#pragma once

#include "engine/scene/Component.h"

class SceneTemplate : public Component {
public:
    Ref<Node> adLayer; // ads and promotions go under it
    float adjY = 0;    // how far a tall screen's top and bottom bars move outward, in stage units

    virtual void _start();
    virtual void _remove() {}
    virtual void _active() {}
    virtual void _deactive() {}

    void declare(Fields& fields) override;

protected:
    void onCreated() override;
    // After _start, whenever the window is resized, before onAdjYChanged.
    virtual void onScreenChanged() {}
    // After _start, when a resized window has changed adjY: move the bars by this much more.
    virtual void onAdjYChanged(float /*difference*/) {}

private:
    void followScreen();

    bool m_followsScreen = false;
};
