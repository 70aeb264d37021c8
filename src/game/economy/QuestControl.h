// The townspeople's jobs: draws them, follows their progress and pays their rewards.
#pragma once

#include "engine/scene/Component.h"

class QuestControl : public Component {
public:
    void Init();
    Routine ReloadQuest();
    void CompleteQuest(const std::string& _ID);

    // The start-up's repairs: they replace the saved quests by a fresh set, or by the tutorial's one.
    void RecoveryQuest();
    Routine RecoveryTutorialQuest();
};
