// Tells the server once that the game was installed, and afterwards once a day that it is played. It then removes
// itself.
#pragma once

#include "engine/scene/Component.h"

class MyDB : public Component {
public:
    void install();

private:
    Routine notify();

    RoutineHandle sendCor;
};
