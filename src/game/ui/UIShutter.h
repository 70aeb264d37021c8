// A camera's shutter: two blades that snap together over the screen and part again.
// They rest just outside it.
#pragma once

#include "engine/scene/Component.h"

class UIShutter : public Component {
public:
    Ref<Node> m_Top, m_Bottom;

    Routine EffectShutter();

    void declare(Fields& fields) override;
};
