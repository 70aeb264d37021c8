// The icon of a theme, back, floor or accessory; its node is named after the item.
// The template "decoration-icon" carries one.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

class UIAquaCustomizeObject : public Component {
public:
    Ref<Button> m_Button;
    Ref<Image> m_Icon; // the ground behind the picture
    Ref<Node> m_Frame;
    Ref<Node> m_Select;                 // the item is in use
    Ref<Node> m_Lock;                   // not owned, or the tank holds no more accessories
    Ref<Node> m_LockCoin, m_LockReward; // to be had for diamonds; for nothing
    Ref<Label> m_Count;

    void declare(Fields& fields) override;
};
