// The quest board: the pig finds it, a townsman's quest is done, and its reward points to the boatyard.
// The board holds that one quest until the end, and three from then on.
#pragma once

#include "game/events/EventScript.h"

class TutorialQuest : public EventScript {
public:
    TutorialQuest();
    void Init() override;

private:
    static Steps QuestTutorial001(); // at the board
    static Steps QuestTutorial003(); // from accepting to the reward
};
