// The small map in the header, which slides along under the player's mark.
// The mark is drawn pointing down, and turns with the player.
#pragma once

#include "game/ui/MapView.h"

class Label;

class UIMiniMap : public MapView {
public:
    Ref<Label> m_AreaName;
    Ref<Node> m_HomeIcon, m_AquaIcon;

    UIMiniMap();

    void Init() { showHome(*m_HomeIcon, *m_AquaIcon); }
    void UpdateMapPosition(Vec2 _Position); // each frame
    void UpdateAreaName(const std::string& _Name);

    void declare(Fields& fields) override;

private:
    void CheckMarkDir();
};
