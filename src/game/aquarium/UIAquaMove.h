// The screen on which the player picks the tank that the selected fish go to.
// Its rows are named "Aqua_1" to "Aqua_10".
#pragma once

#include "engine/scene/Component.h"

class Label;
class UIAquaMoveObject;

class UIAquaMove : public Component {
public:
    Ref<Label> m_FishCountLabel;
    Ref<Node> m_MoveEnterButton, m_MoveEnterButtonOff;
    std::vector<Ref<UIAquaMoveObject>> m_MoveListItems;

    void showTanks(int current, int selectedFish); // up to the first locked one
    void UpdateMoveFishFood();
    void MoveSelectAllReset();
    void MovePopButtonActive(bool on);

    void declare(Fields& fields) override;
};
