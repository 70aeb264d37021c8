/*
 * Hands the sound manager a volume factor for each listed clip, which it multiplies with the
 * player's volume: 0.8 at a volume of 0.5 gives 0.4.
 */
#include "shell/VolumePreset.h"

#include "base/Log.h"
#include "shell/SoundManager.h"

void VolumePreset::init(SoundManager& sound)
{
    static constexpr std::pair<const char*, float> factors[] = {
        {"BGM_4", 0.8f},    {"BGM_0", 1.2f},       {"get", 1.5f},          {"NewSE1", 0.8f},  {"NewSE2", 5},
        {"ExpSE", 0.8f},    {"FLevelSE", 0.8f},    {"MoveSE", 0.75f},      {"LogboSE", 1.5f}, {"StampSE", 6},
        {"TextSE", 1.5f},   {"OPSE1", 4},          {"TapSE", 0.7f},        {"NGSE", 0.7f},    {"MiyageE", 6},
        {"TrainingSE1", 6}, {"TrainingSE2", 0.5f}, {"TrainingSE3", 0.75f}, {"ShowSE2", 2},    {"CompSE1", 3},
        {"CompSE2", 2},     {"ObjeSE5", 10},
    };
    logInfo("VolumePreset.init");
    // The music rows must stay at the top, and this number must grow with them. Both setters write
    // to one table keyed by clip name, so names must differ between music and effects to have
    // factors of their own.
    constexpr size_t musicRows = 2;
    for (size_t row = 0; row < std::size(factors); ++row) {
        const auto& [clip, factor] = factors[row];
        row < musicRows ? sound.setDefaultVolumeBGM(clip, factor) : sound.setDefaultVolumeSE(clip, factor);
    }
}
