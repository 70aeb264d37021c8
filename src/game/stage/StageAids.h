// Two small components that scene objects may carry.
#pragma once

#include "engine/scene/Component.h"

// A tapped object ignores further taps for `f` seconds: its box collider is off meanwhile. Any object of the same
// name that is tapped counts, not only this one.
class coliderWait : public Component {
public:
    float f = 0;

    void wait_off_colider_fire(Ref<Node> object, float delay);
    Routine wait_off_colider(float delay, Ref<Node> object);

    void declare(Fields& fields) override;

private:
    void onUpdate() override;
};

// A pair of bounds for a camera's position. Nothing reads them yet.
class CameraLimit : public Component {
public:
    Vec2 m_LimitMin{0}, m_LimitMax{0};

    void UpdateCameraLimit();

    void declare(Fields& fields) override;
};
