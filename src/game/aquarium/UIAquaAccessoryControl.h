// An accessory in a tank. It follows the finger while the player arranges them, and a touch hides it in delete mode.
// TouchController sends it the two handlers.
#pragma once

#include "engine/scene/Component.h"

class UIAquaAccessoryControl : public Component {
public:
    Vec2 m_size{0};

    Rect limits() const; // of its local position, so that all of it stays inside the tank
    int order() const;
    void setOrder(int order);

    void OnMouseDown();
    void OnMouseDrag();

    void declare(Fields& fields) override;

private:
    Vec2 offset{0}; // from the finger, in the world
};
