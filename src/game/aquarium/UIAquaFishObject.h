// One caught fish as a row of a list; its node is named after the fish's own id.
// The tank's list uses all of it. The delivery and donation lists need only the first group of fields.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Slider;
class Toggle;

class UIAquaFishObject : public Component {
public:
    Ref<Node> m_Icon; // holds the species' icon
    Ref<Node> m_Select;
    Ref<Node> m_Check; // shown while the row can be selected
    Ref<Label> m_FishName;
    Ref<Toggle> m_Lock;
    Ref<Node> m_LockSign;

    Ref<Node> m_BookIcon, m_MaxSign, m_SizeGaugeMax;
    std::vector<Ref<Node>> m_Rank; // one mark for each rank
    Ref<Label> m_RankNum;
    std::vector<Ref<Image>> m_Arrow; // none, or two at the catch size: over it, and at either end of the gauge
    Ref<Slider> m_SizeGauge, m_SizeGaugeFirst;
    Ref<Label> m_SizeMin, m_SizeMax, m_SizeNow, m_SizeFirst;
    Ref<Label> m_PriceHelp, m_PriceNow, m_PriceFirst;
    Ref<Label> m_Time, m_LastTimeTitle, m_LastTime; // since the catch; until full size
    Ref<Label> m_timeTitle;                         // what m_Time counts, shown while it is written
    Ref<Label> m_brief;                             // size and price, in place of the details while the row is folded

    void setNameColor(Color color);
    void setFolded(bool folded);

    void declare(Fields& fields) override;

private:
    Ref<Node> m_window, m_details;
};
