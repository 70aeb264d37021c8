// Repairs the player model right after a load, so that an old or incomplete save still starts as a playable game.
// Each repair returns whether it changed anything. None writes the store.
#pragma once

#include "engine/scene/Component.h"

class SaveDataRecovery : public Component {
public:
    // The start-up keeps the repairs' results here, for SendEvent.
    bool m_RecoveryCheckItem = false, m_RecoveryCheckBoat = false, m_RecoveryCheckQuest = false;
    bool m_RecoveryCheckDefault = false, m_RecoveryCheckEvent = false, m_RecoveryCheckAqua = false;

    // Fills whichever of the two lists is empty. A new game needs this too: it cannot be saved without them.
    static bool seedBossesAndBuilding();

    bool DefaultRecovery();
    bool SaveQuestRecovery();
    bool SaveAquaRecovery();

    // For a save that has no backup to fall back on.
    bool SaveItemRecovery();
    bool SaveBoatRecovery();
    bool SaveEventRecovery();

    void SendEvent();
};
