// The food screen: the tank, and each food with how many the player has.
// A food's use button gives way to its twin when there is none left; the best food's twin offers a video.
#pragma once

#include "engine/scene/Component.h"

class UIAquaMoveObject;

class UIAquaFood : public Component {
public:
    Ref<UIAquaMoveObject> m_FoodAqua;
    std::vector<Ref<Node>>
        m_FoodItems; // named after the foods, with the children "Name", "Help", "Count", "Use", "Off"

    void SetFoodItem();

    void declare(Fields& fields) override;
};
