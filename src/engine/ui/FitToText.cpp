#include "engine/ui/FitToText.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

void FitToText::arrange()
{
    if (!m_label)
        m_label = node().findFirst<Label>(Node::Search::All);
    const Vec2 padding = m_padding.total(), present = node().size();
    const float widest = m_axis == Axis::Height ? present.x : m_maxWidth;
    const Vec2 wanted = glm::max(m_label->preferredSize(widest > 0 ? widest - padding.x : 0) + padding, m_minSize);
    resize({m_axis == Axis::Height ? present.x : wanted.x, m_axis == Axis::Width ? present.y : wanted.y});
}

void FitToText::declare(Fields& fields)
{
    Layout::declare(fields);
    fields.add("label", m_label, Fields::Need::Optional);
    fields.add("axis", m_axis);
    fields.add("minSize", m_minSize);
    fields.add("maxWidth", m_maxWidth);
}
