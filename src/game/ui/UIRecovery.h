// The offer to go back to the backup when the save would not load.
// It can only be accepted, since there is no game to go on with.
#pragma once

#include "engine/scene/Component.h"

class Label;

class UIRecovery : public Component {
public:
    Ref<Label> m_Text02; // its "@1" is the backup's date

    void ShowRecoveryPop();

    void declare(Fields& fields) override;
};
