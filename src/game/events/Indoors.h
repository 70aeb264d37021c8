// Holds the part of a script's cast that stands inside a house. All interiors share one spot in the world, so this
// node, which is named after the house, moves under that interior and is shown and hidden with it.
#pragma once

#include "engine/scene/Component.h"

class Indoors : public Component {
private:
    void onCreated() override;
};
