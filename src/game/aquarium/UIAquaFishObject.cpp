#include "game/aquarium/UIAquaFishObject.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

void UIAquaFishObject::declare(Fields& fields)
{
    FIELD(m_Icon);
    FIELD(m_Select);
    FIELD(m_Check);
    FIELD(m_FishName);
    FIELD(m_Lock);
    FIELD(m_LockSign);
    OPTIONAL_FIELD(m_BookIcon);
    OPTIONAL_FIELD(m_MaxSign);
    OPTIONAL_FIELD(m_SizeGaugeMax);
    FIELD(m_Rank);
    OPTIONAL_FIELD(m_SizeGauge);
    OPTIONAL_FIELD(m_SizeGaugeFirst);
    OPTIONAL_FIELD(m_SizeMin);
    OPTIONAL_FIELD(m_SizeMax);
    OPTIONAL_FIELD(m_SizeNow);
    OPTIONAL_FIELD(m_SizeFirst);
    OPTIONAL_FIELD(m_PriceHelp);
    OPTIONAL_FIELD(m_PriceNow);
    OPTIONAL_FIELD(m_PriceFirst);
    OPTIONAL_FIELD(m_Time);
    OPTIONAL_FIELD(m_LastTimeTitle);
    OPTIONAL_FIELD(m_LastTime);
}

void UIAquaFishObject::setNameColor(Color color)
{
    m_FishName->setColor(color);
    if (m_PriceHelp)
        m_PriceHelp->setColor(color);
}
