// A panel that follows a drag anywhere on the screen, as far as its zoom allows, and is zoomed by a slider.
// Its children keep their size on the screen.
#pragma once

#include "engine/scene/Component.h"

class TouchAction : public Component {
public:
    void OnSlideScale(float value);
    void ResetScale();

    void declare(Fields& fields) override;

private:
    void onCreated() override { zoomTo(node().scale().x); }
    void onUpdate() override;

    void follow();
    void zoomTo(float scale);

    Vec2 m_CanvasOffset{0};
    float m_CanvasScaleLimit = 0.19f;           // the least zoom
    Vec2 m_StartPosition{0}, m_DragPosition{0}; // of the panel, in stage units: before this drag, and now
    Vec2 m_MovePosition{0};                     // where the finger came down
    bool m_IsDrag = false;
};
