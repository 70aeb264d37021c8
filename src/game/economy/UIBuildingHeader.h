// The top of the exhibit view: the purse, and the aquarium's rank and number of species.
#pragma once

#include "engine/scene/Component.h"

class Label;

class UIBuildingHeader : public Component {
public:
    Ref<Node> m_StateFrame;
    Ref<Label> m_MoneyLabel, m_DiaLabel, m_CountLabel, m_LevelLabel, m_NameLabel;

    void showState();

    void declare(Fields& fields) override;
};
