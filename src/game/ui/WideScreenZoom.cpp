/*
 * Sets height, and scale when m_Scale is not 1, on each update, measured from where the node
 * rested at its start.
 */
#include "game/ui/WideScreenZoom.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

void WideScreenZoom::onStarted()
{
    m_restingY = node().localPosition().y;
}

void WideScreenZoom::onUpdate()
{
    const float wider = Screen::get().stageSize().x / Screen::designWidth;
    // With m_Widest 1.5, a stage 1.25 times the design width gives 0.25 / 0.5 = 0.5.
    const float growth = m_Widest > 1 ? std::clamp((wider - 1) / (m_Widest - 1), 0.0f, 1.0f) : 0.0f;
    if (m_Scale != 1)
        node().setScale(1 + (m_Scale - 1) * growth);
    node().setLocalY(m_restingY + m_Rise * growth);
}

void WideScreenZoom::declare(Fields& fields)
{
    FIELD(m_Scale);
    FIELD(m_Rise);
    FIELD(m_Widest);
}
