// A capsule machine's line-up: every prize, with those not yet won covered over, and how many the player has.
#pragma once

#include "data/master/CapsuleData.h"

class Label;

class UICapsule : public Component {
public:
    using Nodes = std::vector<Ref<Node>>;

    Ref<Label> m_MoneyLabel, m_DiaLabel;
    // A slot has the children "Icon" and "None", the cover.
    Ref<Node> m_SkinFrame, m_AccessoryFrame;
    Nodes m_SkinPickUpList, m_SkinItemList, m_AccessoryPickUpList, m_AccessoryItemList;
    Ref<Label> m_SkinCompleteLabel, m_SkinCompleteMaxLabel, m_AccessoryCompleteLabel, m_AccessoryCompleteMaxLabel;

    void SkinLineUp(bool _Active, Shared<CapsuleData::CapsuleParam> _CapsuleParam = {});
    void AccessoryLineUp(bool _Active, Shared<CapsuleData::CapsuleParam> _CapsuleParam = {});

    void declare(Fields& fields) override;
};
