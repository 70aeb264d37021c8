/*
 * Lays one end of a line on the goal, then on each update while it runs stretches and turns it
 * towards the end target.
 */
#include "game/events/GuideMarker.h"

#include "engine/scene/Fields.h"

void GuideMarker::declare(Fields& fields)
{
    FIELD(m_Active);
    FIELD(m_Base);
    FIELD(m_EndTarget);
}

void GuideMarker::StartMarker()
{
    m_Base->setPosition(m_StartTarget->position());
    m_Base->show();
    IsMarker = true;
}

void GuideMarker::StopMarker()
{
    m_Base->hide();
    IsMarker = false;
}

void GuideMarker::onUpdate()
{
    if (!IsMarker || !m_StartTarget)
        return;
    const Vec2 way = m_EndTarget->position() - m_Base->position();
    m_Base->setHeight(glm::distance(m_StartTarget->position(), m_EndTarget->position()));
    // Counted from straight up: a way of (1, 0) gives -90 degrees.
    m_Base->setRotation(toDegrees(std::atan2(-way.x, way.y)));
}
