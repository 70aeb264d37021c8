// A fixed mark of either map, hidden until the player has been to its area. It finds its own place in the world:
// a travel stop is named after its area, and a tree, fountain or field after its object on the stage.
#pragma once

#include "engine/scene/Component.h"

class EventObject;

class MapPin : public Component {
public:
    bool isDiscovered() const;
    Vec2 locate();      // in the world
    void showIfTaken(); // greys its "Icon" until the spot has something to give again

    void declare(Fields& fields) override;

private:
    std::string m_area;
    bool m_onShop = false; // a stop stands on its shop, rather than where travellers arrive
    Ref<EventObject> m_spot;
};
