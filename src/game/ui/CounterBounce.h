// Makes a purse's icon hop whenever its number changes, whoever changed it.
// It goes on a node with the children "Icon" and "Label", such as the kit's pill.
#pragma once

#include "engine/scene/Component.h"

class CounterBounce : public Component {
private:
    void onUpdate() override;

    std::optional<std::string> m_seen;
};
