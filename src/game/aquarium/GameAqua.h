// The aquarium: the ten tanks, with their fish, food and decorations.
#pragma once

#include "engine/scene/Component.h"

class GameAqua : public Component {
public:
    void InitFirstItems(); // grants the themes, backs and floors that a new game starts with
    void FoodEnter(const std::string& itemId);
    void UnlockAquaEnter();
};
