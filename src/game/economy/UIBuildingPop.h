// The exhibit's popups: the rows of fish that can be donated, the rank-up offer and its result.
// The rows are made when the view opens, and stand in the panel in which fish are handed over.
#pragma once

#include "data/master/FishData.h"

class Label;
class UIAquaFishObject;
struct KeptFish;

class UIBuildingPop : public Component {
public:
    Template m_SimpleListObject;
    Ref<Node> m_Content, m_AddFishEnter, m_AddFishEnterOff;
    Ref<Label> m_AddFishCountLabel, m_AddFishMoneyLabel;
    std::vector<Ref<UIAquaFishObject>> m_SimpleListItems; // each named after its fish's own id

    Ref<Node> m_AddMoney, m_AddMoneyButtonEnter, m_AddMoneyButtonEnterOff, m_AddMoneyIcon01;
    Ref<Label> m_AddMoneyLabel, m_AddMoneyRankLabel, m_AddMoneyMoneyLabel, m_AddMoneyPaidMoneyLabel;
    Ref<Label> m_AddMoneyNowLevelLabel, m_AddMoneyNowMoneyLabel, m_AddMoneyAfterLevelLabel, m_AddMoneyAfterMoneyLabel;

    Ref<Node> m_AddEnter, m_AddEnterIcon;
    Ref<Label> m_AddEnterLabel, m_AddEnterRankLabel, m_AddEnterCountLabel, m_AddEnterLevelLabel, m_AddEnterMoneyLabel;

    void BuildingOpen();

    void SetAddFishListObject(const KeptFish& fish);
    void toggleRow(UIAquaFishObject& row); // one fish of a species at most is selected
    void clearSelection();
    void AddFishButtonActive(bool _Active);
    int CheckListSelect() const;

    void showRankUpOffer();
    void showRankUpResult();

    void declare(Fields& fields) override;

private:
    void select(UIAquaFishObject& row, bool selected);
    void AddFishListActive(const std::string& _FishID, bool _Active);
};
