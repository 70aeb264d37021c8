/*
 * Moves an accessory with the finger and keeps it inside the tank. What a touch does depends on
 * the layer that is up: when arranging, it brings the accessory to the front and starts a drag;
 * when deleting, it has GameAqua hide it. Positions change here only in the scene, and GameAqua
 * writes them to the record.
 */
#include "game/aquarium/UIAquaAccessoryControl.h"

#include "data/GameConstant.h"
#include "engine/render/Camera.h"
#include "engine/render/SortGroup.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Input.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/MainScene.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int frontOrder = 700 + GameConstant::AQUA_ACCESSORY_MAX;

Vec2 finger()
{
    return gameManager().m_CharaCamera->screenToWorld(Input::get().position());
}

float keptWithin(float value, float low, float high)
{
    constexpr float slack = 0.01f;
    return value >= high + slack ? high : value <= low - slack ? low : value;
}

} // namespace

void UIAquaAccessoryControl::declare(Fields& fields)
{
    HANDLER(OnMouseDown);
    HANDLER(OnMouseDrag);
}

Rect UIAquaAccessoryControl::limits() const
{
    // Only the width is scaled. Half the accessory's size then comes off each side: a scaled end
    // of 4 and a size of 1 leave 3.5.
    const Vec2 screenShape{mainScene().m_FixWidth, 1};
    return {Vec2(GameConstant::AQUA_ACCESSORY_POSITIONMIN) * screenShape + m_size / 2.0f,
            Vec2(GameConstant::AQUA_ACCESSORY_POSITIONMAX) * screenShape - m_size / 2.0f};
}

int UIAquaAccessoryControl::order() const
{
    return node().get<SortGroup>().order();
}

void UIAquaAccessoryControl::setOrder(int order)
{
    node().get<SortGroup>().setOrder(order);
}

void UIAquaAccessoryControl::OnMouseDown()
{
    GameAqua& aquarium = *gameManager().m_Aqua;
    if (ui().m_AquaCustomize->isShown()) {
        // Comes before setOrder, because it needs the old layer to know which accessories to
        // lower.
        aquarium.ResetAccessoryLayer(order());
        setOrder(frontOrder);
        offset = node().position() - finger();
    } else if (ui().m_AquaCustomizeDelete->isShown()) {
        start(aquarium.RemoveAccessory(node()));
    }
}

void UIAquaAccessoryControl::OnMouseDrag()
{
    if (!ui().m_AquaCustomize->isShown())
        return;
    // The finger is followed in the world, but limits() is local, so the position is read back as
    // a local one before it is cut.
    node().setPosition(finger() + offset);
    const auto [limit_min, limit_max] = limits();
    const Vec2 wanted = node().localPosition();
    node().setLocalPosition(
        {keptWithin(wanted.x, limit_min.x, limit_max.x), keptWithin(wanted.y, limit_min.y, limit_max.y)});
}
