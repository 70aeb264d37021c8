/*
 * Enabled cameras share one list, from which the drawing camera is picked anew on each call. The
 * view and the visible rectangle are worked out from the node and the screen size when asked for,
 * so no stored transform can go stale.
 */
#include "engine/render/Camera.h"

#include "engine/render/ActiveList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

Camera* Camera::main()
{
    Camera* best = nullptr;
    for (Camera* camera : ActiveList<Camera>::get()) {
        if (camera->m_priority > (best ? best->m_priority : -1))
            best = camera;
    }
    return best;
}

Affine Camera::view() const
{
    const Vec2 half = Screen::get().size() / 2.0f;
    // Half the screen's height shows halfHeight units: with 5 units on a screen 1000 high, zoom is
    // 100.
    const float zoom = half.y / std::max(m_halfHeight, 0.001f);
    return Affine::from(half, -node().rotation(), Vec2(zoom)) * Affine{.origin = -node().position()};
}

Rect Camera::visibleRect() const
{
    return view().inverse().bounds({Vec2(0), Screen::get().size()});
}

void Camera::declare(Fields& fields)
{
    fields.add("halfHeight", m_halfHeight);
    fields.add("tint", m_tint);
    fields.add("background", m_background);
    fields.add("priority", m_priority);
}

void Camera::onEnabled()
{
    ActiveList<Camera>::get().push_back(this);
}

void Camera::onDisabled()
{
    std::erase(ActiveList<Camera>::get(), this);
}
