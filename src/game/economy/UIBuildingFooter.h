// The bottom of the exhibit view: the buttons that donate fish and raise the rank, each with an idle twin.
#pragma once

#include "engine/scene/Component.h"

class Label;

class UIBuildingFooter : public Component {
public:
    Ref<Node> m_AddFishButton, m_AddFishButtonOff, m_AddFishInfo;
    Ref<Node> m_AddMoneyButton, m_AddMoneyButtonOff;
    Ref<Label> m_AddMoneyLabel, m_AddMoneyLabelOff; // the price, on either twin

    void CheckAddMoneyButton();
    void CheckAddFishButton();

    void declare(Fields& fields) override;
};
