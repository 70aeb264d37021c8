/*
 * Lays the line's node between the first visible rod tip and the float, again on each frame.
 */
#include "game/stage/FishingLine.h"

#include "engine/scene/Fields.h"

void FishingLine::declare(Fields& fields)
{
    fields.add("tips", m_tips);
    fields.add("float", m_float);
}

// A routine, because those run after the clips have posed the rod.
Routine FishingLine::follow()
{
    for (;; co_await nextFrame()) {
        const auto tip = std::ranges::find_if(m_tips, [](const Ref<Node>& node) { return node->isVisible(); });
        // With no tip visible, the line keeps its last placement.
        if (tip == m_tips.end())
            continue;
        const Affine toLocal = node().parent()->world().inverse();
        const Vec2 from = toLocal.point((*tip)->position());
        const Vec2 span = toLocal.point(m_float->position()) - from;
        node().setLocalPosition(from);
        // A float straight below gives span (0, -d) and atan2(0, d) = 0, so the hanging picture
        // needs no turn.
        node().setLocalRotation(toDegrees(std::atan2(span.x, -span.y)));
        node().setScale({1, glm::length(span)});
    }
}
