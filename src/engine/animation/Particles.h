// Emits small sprites that fly, spin and fade: rain, snow, spray, confetti. Its fields are in docs/engine-motion.md.
#pragma once

#include "engine/scene/Component.h"

class Particles : public Component {
public:
    // These reach the emitters below this one too.
    void play();
    void stop();  // emits no more; the live ones fade out
    void clear(); // the live ones vanish
    bool isPlaying() const;
};
