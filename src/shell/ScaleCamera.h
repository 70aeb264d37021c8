// Sizes the main camera so that a design area of width × height stays in view: the whole width on a narrower screen,
// the whole height on a wider one.
#pragma once

#include "engine/scene/Component.h"

class Camera;

class ScaleCamera : public Component {
public:
    Ref<Camera> cam;
    float width = 640, height = 1120, pexelPerUnit = 1;

    void declare(Fields& fields) override;

private:
    void onStarted() override; // once every camera of the scene has been created
};
