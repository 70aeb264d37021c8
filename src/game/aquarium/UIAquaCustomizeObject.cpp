/*
 * Names the icon's parts to Fields; GameAqua reads m_LockCoin and m_LockReward to choose the
 * unlock pop-up.
 */
#include "game/aquarium/UIAquaCustomizeObject.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UIAquaCustomizeObject::declare(Fields& fields)
{
    FIELD(m_Button);
    FIELD(m_Icon);
    FIELD(m_Frame);
    FIELD(m_Select);
    FIELD(m_Lock);
    FIELD(m_LockCoin);
    FIELD(m_LockReward);
    FIELD(m_Count);
}
