/*
 * Keeps a flag and mirrors it in two optional nodes. Taps and code both go through setOn, but the
 * handler is called from the tap alone, after the whole group has settled.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

void Toggle::setOn(bool on)
{
    if (on && m_group) {
        // Switching the others off passes false, which skips this search, so the calls do not
        // recurse further.
        for (Toggle* other : m_group->findAll<Toggle>(Node::Search::All)) {
            if (other != this && other->m_group == m_group)
                other->setOn(false);
        }
    }
    m_on = on;
    showState();
}

void Toggle::showState()
{
    if (m_onNode)
        m_onNode->setShown(m_on);
    if (m_offNode)
        m_offNode->setShown(!m_on);
}

void Toggle::onPointerClick(const PointerEvent&)
{
    // A tab that is on ignores taps, so tapping cannot leave its group with none on.
    if (!isUsable() || (m_on && m_group))
        return;
    setOn(!m_on);
    onChange.invoke(node(), m_on ? "True" : "False");
}

void Toggle::declare(Fields& fields)
{
    Control::declare(fields);
    fields.add("on", m_on);
    fields.add("onNode", m_onNode, Fields::Need::Optional);
    fields.add("offNode", m_offNode, Fields::Need::Optional);
    fields.add("group", m_group, Fields::Need::Optional);
    FIELD(onChange);
}
