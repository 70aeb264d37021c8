// The buttons along the bottom of the tank view.
// Some stay locked until a tutorial has taught them.
#pragma once

#include "engine/scene/Component.h"

class UIAquaFooter : public Component {
public:
    Ref<Node> m_CustomizeButton;

    void Init();
    void LockAquaFishListButton(bool locked);
    void LockAquaSellFishButton(bool locked);
    void LockAquaCustomizeButton(bool locked);

    void declare(Fields& fields) override;
};
