// The small map in the header, which slides along under the player's mark.
// Marks made at run time are named after what they mark.
#pragma once

#include "engine/scene/Component.h"

class UIMiniMap : public Component {
public:
    void Init();
    void UpdateMapPosition(Vec2 _Position);
    void UpdateAreaName(const std::string& _Name);
    void CheckMapIcons();
    void CreateIcon(const std::string& _TargetID, const std::string& _IconID, Vec2 _Position);
    Routine DeleteIcon(std::string _ID);

    void declare(Fields& fields) override;
};
