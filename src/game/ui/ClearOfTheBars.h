// The town's bars draw above the world. What the world shows to be read there, a speech bubble or a price tag, slides
// sideways until it is clear of the buttons and the mini map and inside the screen, and is hidden while no slide within
// its reach can clear them.
#pragma once

#include "engine/scene/Component.h"

namespace clearing {

// Stage units kept between what is read and a button, and between it and the edge of the screen.
constexpr float leastGap = 4;

struct Slide {
    float by = 0;       // stage units, to the right
    bool clear = false; // once slid, nothing covers it and it is whole on the screen
};

// What the bars cover, in stage units; empty outside the town view.
std::vector<Rect> coveredByTheBars();
// How far a rectangle drawn at `drawn` on the stage slides, by no more than `reach` either way.
Slide slideClear(const Rect& drawn, float reach);
// The map from a node's own units to the stage, through the camera of the town.
std::optional<Affine> toStage(const Node& node);

} // namespace clearing

// A price tag, or anything else in the world to be read over the bars. It slides along its own x by up to `m_Reach` of
// its parent's units, and its OpacityGroup fades it while it cannot be cleared.
class KeepsClearOfTheBars : public Component {
public:
    float m_Reach = 0;
    Vec2 m_Size{0}, m_Middle{0}; // what is read, in its own units, when not its node's rectangle

    void declare(Fields& fields) override;

private:
    void onEnabled() override;
    Routine keeping();
    void keepClear();

    float m_restingX = 0;
    bool m_rested = false;
};
