/*
 * Each arrange measures the label at a wrap width, adds the padding and resizes along the chosen
 * axis, while measure repeats its last answer until text, font size or wrap width changes.
 */
#include "engine/ui/FitToText.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

void FitToText::arrange()
{
    if (!m_label)
        m_label = node().findFirst<Label>(Node::Search::All);
    const Vec2 padding = m_padding.total(), present = node().size();
    // Height wraps to the node's present width, the others to m_maxWidth: 300 with 20 of padding
    // measures at 280.
    const float widest = m_axis == Axis::Height ? present.x : m_maxWidth;
    const Vec2 wanted = glm::max(measure(widest > 0 ? widest - padding.x : 0) + padding, m_minSize);
    resize({m_axis == Axis::Height ? present.x : wanted.x, m_axis == Axis::Width ? present.y : wanted.y});
}

Vec2 FitToText::measure(float wrapWidth)
{
    const Label& label = *m_label;
    if (label.text() != m_last.text || label.fontSize() != m_last.fontSize || wrapWidth != m_last.wrapWidth)
        m_last = {label.text(), label.fontSize(), wrapWidth, label.preferredSize(wrapWidth)};
    return m_last.size;
}

void FitToText::declare(Fields& fields)
{
    Layout::declare(fields);
    fields.add("label", m_label, Fields::Need::Optional);
    fields.add("axis", m_axis);
    fields.add("minSize", m_minSize);
    fields.add("maxWidth", m_maxWidth);
}
