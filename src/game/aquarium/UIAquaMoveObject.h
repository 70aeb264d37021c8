// A tank as a row: its name, its picture, how full it is and what it is fed.
// The move screen has one for each tank; the food screen and the unlock offer have one each.
#pragma once

#include "data/player/PlayerData.h"

class Image;
class Label;

class UIAquaMoveObject : public Component {
public:
    Ref<Image> m_IconTheme, m_IconWater, m_IconFood;
    Ref<Node> m_Select;   // chosen as the destination
    Ref<Node> m_Selected; // the selected fish come from here
    Ref<Node> m_Lock, m_Full;
    Ref<Label> m_AquaName, m_Count, m_SelectedCount;

    // The name and the fill are written unless `labels` is false: then the row keeps what it was built with.
    void showTank(const PlayerData::PlayerAquaState& tank, bool labels = true);
    void showFood(const PlayerData::PlayerAquaState& tank);

    void declare(Fields& fields) override;
};
