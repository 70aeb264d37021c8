// Keeps its node upright while the parent turns, as the marks above a swimming fish must be.
// It acts at the end of each frame, after the tweens that turn the parent.
#pragma once

#include "engine/scene/Component.h"

class FixChildRotation : public Component {
public:
    float m_DefaultRotation = 0; // degrees, kept against the parent's turn

private:
    void onEnabled() override
    {
        m_DefaultRotation = 0;
        start(keepUpright());
    }

    Routine keepUpright()
    {
        while (isActive()) {
            const float parentTurn = node().parent() ? node().parent()->localRotation() : 0;
            if (node().localRotation() != m_DefaultRotation - parentTurn)
                node().setLocalRotation(m_DefaultRotation - parentTurn);
            co_await endOfFrame();
        }
    }
};
