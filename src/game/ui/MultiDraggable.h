// Moves a large picture with one finger and zooms it with two: it glides on, and springs back from edges and zoom
// limits. A touch that begins on the layer "UI" is left to the controls. Lengths are stage units from the screen's
// bottom left.
#pragma once

#include "engine/scene/Component.h"

#include <array>

struct Touch;

class MultiDraggable : public Component {
public:
    enum class State { Default, Swipe, Pinch };

    Ref<Node> MoveTargetObj, ScaleTargetObj; // the second is a parent of the first, in the middle of the screen
    float SCALE_MIN = 0.25f, SCALE_MAX = 3, SCALE_MIN_OVER = 0.2f, SCALE_MAX_OVER = 3.25f;
    // The window that the picture covers, and how far past it an edge may be pulled.
    float VIEW_STAGE_MIN_X = 0, VIEW_STAGE_MAX_X = 640, VIEW_STAGE_MIN_X_OVER = -100, VIEW_STAGE_MAX_X_OVER = 740;
    float VIEW_STAGE_MIN_Y = 0, VIEW_STAGE_MAX_Y = 1120, VIEW_STAGE_MIN_Y_OVER = -100, VIEW_STAGE_MAX_Y_OVER = 1220;

    Rect view() const { return {{VIEW_STAGE_MIN_X, VIEW_STAGE_MIN_Y}, {VIEW_STAGE_MAX_X, VIEW_STAGE_MAX_Y}}; }
    Rect overView() const
    {
        return {{VIEW_STAGE_MIN_X_OVER, VIEW_STAGE_MIN_Y_OVER}, {VIEW_STAGE_MAX_X_OVER, VIEW_STAGE_MAX_Y_OVER}};
    }
    void setPosition(Vec2 targetLocalPosition); // brings that point of the picture to the middle, and to rest
    void setScale(float newScale) { ScaleTargetObj->setScale(newScale); }
    float scale() const { return ScaleTargetObj->scale().x; }
    Rect edges() const;

    void declare(Fields& fields) override;

private:
    void onUpdate() override;

    void swipe(const Touch& finger);
    void pinch(const Touch& first, const Touch& second);
    void glide(int axis);
    void holdWithinLimits(int axis);
    void zoom(bool springs);
    bool isWiderThanView(int axis) const;
    void shift(int axis, float onScreen);

    State nowState = State::Default;
    std::array<Vec2, 2> touchPosition{}; // where each finger was last seen to move
    Vec2 positionControl{0};             // the glide, against the way the picture goes
    Vec2 lastMoved{0};
    float distanceControl = 0; // the zoom's speed
    float lastScale = 1;
};
