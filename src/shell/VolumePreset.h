// The clips that play louder or softer than they were baked.
#pragma once

class SoundManager;

struct VolumePreset {
    static void init(SoundManager& sound);
};
