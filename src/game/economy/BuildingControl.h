// The aquarium building's till. It fills once a second from the hourly income, up to a limit that grows with the rank.
// The marker at its door mirrors the stored coins.
#pragma once

#include "data/player/PlayerData.h"

class Button;
class EventObject;
class Label;
class Slider;

class BuildingControl : public Component {
public:
    static constexpr int TopRank = 7;

    std::string m_ID;
    Ref<EventObject> m_Event;
    Ref<Node> m_BuildingUI; // the till's display
    Ref<Label> m_MoneyLabel, m_MaxLabel;
    Ref<Slider> m_MoneyGauge;
    Ref<Node> m_MoneyMax;
    Ref<Button> m_MoneyGetButton;
    Ref<Node> m_BuildingMenu; // the hall, with the show tank's AquaControl

    static BuildingControl& aquarium();
    Shared<PlayerData::PlayerBuildingState> record() const;
    bool stands() const;                   // it earns from then on, wherever the player is
    int rank() const;                      // 0 before the building stands, then 1 to 7
    static std::string rankName(int rank); // rank 0 goes by the first one's

    void UpdateBuildingCoin();
    void UpdateBuilding();
    void collect();
    void dressHall();

    void declare(Fields& fields) override;

private:
    float m_MoneyTemp = 0; // the part of a coin that is carried to the next second
};
