// The top of the tank view: the purse, and the tank's food or, while decorating, its count of accessories.
// It also has the buttons that hide and show everything else.
#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"

class Label;

class UIAquaHeader : public Component {
public:
    Ref<Node> m_Money, m_Dia, m_Dia02; // the second counter of diamonds is for decorating
    Ref<Label> m_MoneyLabel, m_DiaLabel, m_DiaLabel02;
    Ref<Node> m_UIOn, m_UIOff;
    Ref<Node> m_FoodState;
    Ref<Node> m_FoodInfoEmpty;             // the feed button
    std::vector<Ref<Node>> m_FoodInfoList; // named after the foods, each with a label "Timer/Count"
    Ref<Node> m_CustomizeState, m_TopCustomizeLine;
    Ref<Label> m_AquaNameLabel, m_AccessoryCountLabel;

    void FoodInfoChange(std::string_view foodId);
    void FoodInfoEmpty(); // the countdown label stays the one of the panel shown last
    void UpdateFoodTimer(TimeSpan left);
    void LockFoodButtons(bool locked);
    void ChangeFoodState();
    void ChangeCustomizeState();

    void declare(Fields& fields) override;

private:
    void showPanels(bool customizing);

    Ref<Label> m_CountLabel;
};
