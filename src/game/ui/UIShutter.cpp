/*
 * Plays the blades' clip for half a second, then stops it and sets both blades back to their rest
 * position, wherever the clip left them.
 */
#include "game/ui/UIShutter.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"

Routine UIShutter::EffectShutter()
{
    node().get<ClipPlayer>().play();
    co_await seconds(0.5f);
    node().get<ClipPlayer>().stop();
    m_Top->setAnchoredPosition({0, 0});
    m_Bottom->setAnchoredPosition({0, 0});
}

void UIShutter::declare(Fields& fields)
{
    FIELD(m_Top);
    FIELD(m_Bottom);
}
