/*
 * Tells whether a pin's area is known, where the pin belongs and how its icon looks. A name that
 * starts with "Area" leads to a respawn point, any other to a box object whose marker is kept for
 * showIfTaken.
 */
#include "game/ui/MapPin.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"

namespace {

Vec2 nearestShop(Vec2 stop)
{
    const auto distance = [stop](const Ref<Node>& shop) { return glm::distance(shop->position(), stop); };
    // The list must not be empty. Of equally near shops the first wins.
    return std::ranges::min(gameMain().m_ShopList, {}, distance)->position();
}

} // namespace

bool MapPin::isDiscovered() const
{
    return hasFlag("Check" + m_area);
}

Vec2 MapPin::locate()
{
    if (name().starts_with("Area")) {
        const Vec2 stop = gameMain().GetPlayerRespawnPoint(name()) + PlayerControl::figureOffset; // the feet
        return m_onShop ? nearestShop(stop) : stop;
    }
    const Node& object = *gameMain().GetBoxObject(name());
    m_spot = GameMain::markerOfBox(object);
    return object.position();
}

void MapPin::showIfTaken()
{
    // Empty for a travel stop, and for other pins until locate has run.
    if (!m_spot)
        return;
    Image& icon = node().get<Image>("Icon");
    icon.setGrey(m_spot->m_CheckEvent);
    icon.setAlpha(m_spot->m_CheckEvent ? 0.6f : 1);
}

void MapPin::declare(Fields& fields)
{
    fields.add("area", m_area);
    fields.add("onShop", m_onShop);
}
