/*
 * Binds the parts of a fish's row and gives the row its two shapes: tall with the details, or
 * folded to a short summary. The fish's own values are written by the list that holds the row.
 */
#include "game/aquarium/UIAquaFishObject.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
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
    OPTIONAL_FIELD(m_RankNum);
    OPTIONAL_FIELD(m_Arrow);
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
    OPTIONAL_FIELD(m_timeTitle);
    OPTIONAL_FIELD(m_brief);
    OPTIONAL_FIELD(m_window);
    OPTIONAL_FIELD(m_details);
}

// Call this just on rows whose layout has the window, the details and the brief: they are optional
// fields, used here without a check.
void UIAquaFishObject::setFolded(bool folded)
{
    struct Shape {
        float height, pictureScale, lockScale;
        Vec2 lockPlace;
    };
    // Folding takes the height from 152 to 90 and keeps the width; the lock shrinks too and moves
    // 12 to the right.
    const Shape shape = folded ? Shape{90, 0.68f, 0.6f, {254, -14}} : Shape{152, 1, 1, {242, -14}};
    node().setSize({node().size().x, shape.height});
    m_window->setScale(shape.pictureScale);
    m_Lock->node().setScale(shape.lockScale);
    m_Lock->node().setAnchoredPosition(shape.lockPlace);
    m_details->setShown(!folded);
    m_brief->node().setShown(folded);
}

void UIAquaFishObject::setNameColor(Color color)
{
    m_FishName->setColor(color);
    // Rows without this optional label colour just the name.
    if (m_PriceHelp)
        m_PriceHelp->setColor(color);
}
