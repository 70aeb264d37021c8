/*
 * Folds the group into the state it is given: tints and alphas multiply, grey once on stays on,
 * and either touch flag once off stays off.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/scene/Fields.h"

void OpacityGroup::apply(DrawState& state) const
{
    state.tint = state.tint * m_tint * Color::white(m_alpha);
    state.grey |= m_grey;
    state.interactable &= m_interactable;
    state.touchable &= m_hit;
}

void OpacityGroup::declare(Fields& fields)
{
    fields.add("alpha", m_alpha);
    fields.add("tint", m_tint);
    fields.add("grey", m_grey);
    fields.add("interactable", m_interactable);
    fields.add("hit", m_hit);
}
