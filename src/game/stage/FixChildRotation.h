// Keeps its node upright in the world while the parent turns, as the marks above a swimming fish must be.
// It acts at the end of each frame, after the tweens that turn the parent.
#pragma once

#include "engine/scene/Component.h"

class FixChildRotation : public Component {
private:
    void onEnabled() override { start(keepUpright()); }

    Routine keepUpright()
    {
        while (isActive()) {
            if (node().rotation() != 0)
                node().setRotation(0);
            co_await endOfFrame();
        }
    }
};
