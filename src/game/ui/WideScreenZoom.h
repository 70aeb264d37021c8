// Lets a part of a screen grow on a screen wider than the stage, where the stage's height leaves it small, and moves
// it up to make room for what grows beneath it. On the stage's own width and on taller screens it stays as placed.
#pragma once

#include "engine/scene/Component.h"

class WideScreenZoom : public Component {
public:
    float m_Scale = 1;    // its scale on the widest screens
    float m_Rise = 0;     // the stage units it moves up on them
    float m_Widest = 1.5; // how many times the stage's width a screen must show to be one of them

    void declare(Fields& fields) override;

private:
    void onStarted() override;
    void onUpdate() override;

    float m_restingY = 0;
};
