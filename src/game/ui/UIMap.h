// The world map: a full screen that can be dragged and zoomed, with the player's mark and the places to travel to.
// One button steps through three overlays: trees and fountains, how much of each region is caught, and fields.
#pragma once

#include "game/ui/MapView.h"

class Label;
class MultiDraggable;
class Slider;

class UIMap : public MapView {
public:
    struct Completion {
        float fill;
        int percent;
    };
    static Completion completionOf(int caught, int total);

    Ref<Node> m_MapHome, m_MapAqua;
    std::vector<Ref<Node>> m_AreaName;  // each is named after its area, and has a child "Text"
    std::vector<Ref<Node>> m_CompIcons; // one for each region
    Ref<MultiDraggable> m_MultiDraggable;
    Ref<Slider> m_Slider;
    int m_SelectNo = 0; // the overlay

    UIMap();

    void ShowMap();
    void CloseMap();
    void UpdateMapPosition(Vec2 _Position) { m_Mark->setLocalPosition(GetMarkPosition(_Position)); }
    void CreateIconQuest(const std::string& _TargetID, const std::string& _IconID,
                         Vec2 _Position); // with the giver's face
    void OnChangeButton();

    void declare(Fields& fields) override;

private:
    void onUpdate() override;

    void fitView();
    void showAreaNames();
    void UpdateCompleteData();
    void ChildScale();
    void spreadMarks();

    Ref<Node> m_CoinDia, m_Comp, m_CompOverray, m_Yasai;
    Ref<Node> m_ChangeButtonCoinDiaIcon, m_ChangeButtonCompIcon, m_ChangeButtonYasaiIcon;
    Ref<Label> m_ChangeButtonText;
    float m_SliderValuePrev = 0;
    std::vector<std::pair<Ref<Node>, Vec2>> m_stepsAside; // what spreadMarks moved each mark's picture by
    float m_spreadAtScale = 0;
};
