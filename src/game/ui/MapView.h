// What the world map and the mini map share: a picture of the whole outdoors, the pins that appear on it as areas are
// discovered, and the marks that events and quests add and remove, each named after what it marks.
#pragma once

#include "engine/scene/Component.h"

class MapPin;

class MapView : public Component {
public:
    Ref<Node> m_MapBase, m_Mark;
    std::vector<Ref<MapPin>> m_ShopIcons, m_DiaCoinIcons, m_VegiIcons;
    std::vector<Ref<Node>> m_MapIcons;

    Vec2 GetMarkPosition(Vec2 _Position) const; // from the world to the picture
    void CreateIcon(const std::string& _TargetID, const std::string& _IconID, Vec2 _Position);
    Routine DeleteIcon(std::string _ID);
    void CheckMapIcons();

    void declare(Fields& fields) override;

protected:
    explicit MapView(Vec2 pictureSize) : m_pictureSize(pictureSize) {}

    Node* addIcon(const std::string& id, const std::string& kind, Vec2 position); // null for an unknown kind
    void forEachPin(const std::function<void(MapPin&)>& visit) const;
    void GetCheck() const;
    void showHome(Node& house, Node& aquarium) const; // whichever of the two stands in the cove now

private:
    Vec2 m_pictureSize;
    std::vector<Ref<Node>> m_MapIconObjects;
};
