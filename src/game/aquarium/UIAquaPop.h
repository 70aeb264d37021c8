// The questions of the tank view: selling, unlocking a tank, feeding, and unlocking a decoration.
// It also has the cover that lies over a locked tank.
#pragma once

#include "engine/scene/Component.h"

class Label;
class UIAquaMoveObject;

class UIAquaPop : public Component {
public:
    enum FoodCheck { Confirmation, Video, List }; // places in m_FoodChecks

    Ref<Node> m_SellState;
    Ref<Label> m_FishCountLabel, m_SellLabel, m_SellBonus;
    Ref<Node> m_AquaLockBase, m_AquaLock, m_AquaUnlock;
    Ref<UIAquaMoveObject> m_UnlockAqua;
    std::vector<Ref<Node>> m_FoodChecks;
    Ref<Node> m_CustomizeUnlock01, m_CustomizeIcon01; // free
    Ref<Node> m_CustomizeUnlock02, m_CustomizeIcon02; // for diamonds
    Ref<Label> m_HelpLabel01, m_HelpLabel02, m_BuyLabel02;
    Ref<Node> m_EnterButton, m_EnterButtonOff;

    void UpdateSellFishCount(int count);
    void UpdateSellState(int money, int bonus);
    void showTankOnOffer(int index);
    void UpdateFoodCheck(Node& entry); // the confirmation takes the entry's name, which is the food's id
    void ShowCustomizeUnlock01(const std::string& id);
    void ShowCustomizeUnlock02(const std::string& id);
    void CloseCustomizeUnlockPop01() { m_CustomizeUnlock01->hide(); }
    void CloseCustomizeUnlockPop02() { m_CustomizeUnlock02->hide(); }

    void declare(Fields& fields) override;

private:
    void onCreated() override;

    std::string m_CustomizeHelpText01, m_CustomizeHelpText02; // with "@1" for the item's name
};
