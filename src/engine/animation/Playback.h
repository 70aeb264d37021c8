// A component that is advanced in the clips phase of a step, and costs nothing while it has nothing to play.
#pragma once

#include "engine/scene/Component.h"

class Playback : public Component {
protected:
    void wake(); // advance it from now on, until it is idle or no longer active
    virtual bool isBusy() const = 0;
    virtual void advance() = 0;
    virtual void settle() {} // after the step's routines, so that what they asked for shows in the same frame

private:
    friend class PlaybackClock;
    bool m_listed = false;
};
