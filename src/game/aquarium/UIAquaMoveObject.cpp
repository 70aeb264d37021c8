/*
 * Draws a tank as a row from its saved state: water and theme pictures, food and, if asked, name
 * and fill. showFood can be called alone to refresh the food without touching the rest.
 */
#include "game/aquarium/UIAquaMoveObject.h"

#include "data/master/ItemData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaRules.h"

namespace {

constexpr auto noTheme = "Theme00";

SpriteRef pictureOf(std::string_view itemId)
{
    // An id without item data gives an empty sprite instead of failing.
    const auto item = itemData().GetItemParam(itemId);
    return item ? item->m_Sprite : SpriteRef();
}

} // namespace

void UIAquaMoveObject::declare(Fields& fields)
{
    FIELD(m_IconTheme);
    FIELD(m_IconWater);
    FIELD(m_IconFood);
    FIELD(m_Select);
    FIELD(m_Selected);
    FIELD(m_Lock);
    FIELD(m_Full);
    FIELD(m_AquaName);
    FIELD(m_Count);
    FIELD(m_SelectedCount);
}

void UIAquaMoveObject::showTank(const aqua::Tank& tank, bool labels)
{
    if (labels) {
        m_AquaName->setText(tank.m_Name);
        m_Count->setText(aqua::fillText(tank.m_GUID.size(), tank.m_FishMax));
    }
    m_IconWater->setSprite(pictureOf(tank.m_BackID));
    // This one theme id stands for having no theme, so its picture is never looked up.
    m_IconTheme->setSprite(tank.m_ThemeID == noTheme ? SpriteRef() : pictureOf(tank.m_ThemeID));
    showFood(tank);
}

void UIAquaMoveObject::showFood(const aqua::Tank& tank)
{
    // foodOf gives an index into aqua::foods, or nothing for a tank without food; the icon is then
    // hidden and keeps its old sprite.
    const auto food = aqua::foodOf(tank);
    m_IconFood->node().setShown(food.has_value());
    if (food)
        m_IconFood->setSprite(pictureOf(aqua::foods[*food].id));
}
