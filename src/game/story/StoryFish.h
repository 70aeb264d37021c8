// The fish that the story waits for: the boss of each chapter in its own waters, and the three remoras that the shark
// chapter sends the player after before the shark itself. The fishing hooks and the chapters read them from here.
#pragma once

#include <string_view>

namespace story {

struct Boss {
    const char* fish;
    const char* group;   // the spawner group of its waters,
    const char* spawner; // and the one spawner in it that holds it,
    const char* sequel;  // the step that the result of its catch fires,
    const char* caught;  // and the spawner of the group that the catch itself locks. The shark's catch locks the second
                         // remora's spot; its own is emptied and locked by the scene that its result starts.
};
inline constexpr Boss bosses[]{
    {"Fish800", "Boss01", "Boss01a", "BossEvent001d1", "Boss01a"},
    {"Fish801", "Boss02", "Boss02a", "MainStoryRyu005a", "Boss02a"},
    {"Fish802", "Boss03", "Boss03a", "MainStoryManbou005a", "Boss03a"},
    {"Fish803", "Boss04", "Boss04d", "MainStoryShark004a", "Boss04a"},
};

constexpr const Boss* findBoss(std::string_view fish)
{
    for (const Boss& boss : bosses) {
        if (fish == boss.fish)
            return &boss;
    }
    return nullptr;
}

constexpr const Boss& bossOf(std::string_view fish)
{
    return *findBoss(fish);
}

// The remoras, in the order of the hunt. Each swims alone in its spawner of the shark's waters while its stage lasts.
struct Decoy {
    const char* stage;     // the chapter's flag while it is hunted
    const char* spawner;   // where it swims
    const char* mapIcon;   // the mark that leads there
    const char* textAfter; // what is said once it is caught
    const char* caughtOff; // the target mark that its catch takes away
};
inline constexpr Decoy decoys[]{
    {"MainStoryShark002", "Boss04b", "MainStoryShark02", "MainStoryShark02a", "MainStoryShark03"},
    {"MainStoryShark002a", "Boss04a", "MainStoryShark03", "MainStoryShark02aa", "MainStoryShark02"},
    {"MainStoryShark002b", "Boss04c", "MainStoryShark04", "MainStoryShark02b", "MainStoryShark04"},
};

} // namespace story
