// The world map: a full screen that can be dragged and zoomed, with the player's mark and the places to go.
// Marks made at run time are named after what they mark.
#pragma once

#include "engine/scene/Component.h"

class UIMap : public Component {
public:
    void ShowMap();
    void CloseMap();
    void UpdateMapPosition(Vec2 _Position);
    void CreateIcon(const std::string& _TargetID, const std::string& _IconID, Vec2 _Position);
    void CreateIconQuest(const std::string& _TargetID, const std::string& _IconID, Vec2 _Position);
    Routine DeleteIcon(std::string _ID);
    void OnChangeButton();

    void declare(Fields& fields) override;
};
