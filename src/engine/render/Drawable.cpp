/*
 * Exposes the drawing fields and keeps the world index told when the drawable is enabled, changed
 * or disabled; a negative m_indexSlot counts as unlisted, and makes the last two do nothing.
 */
#include "engine/render/Drawable.h"

#include "engine/render/WorldIndex.h"
#include "engine/scene/Fields.h"

void Drawable::declare(Fields& fields)
{
    fields.add("color", m_color);
    fields.add("alpha", m_color.a);
    fields.add("tone", m_tone);
    fields.add("additive", m_additive);
    fields.add("sortLayer", m_sortLayer);
    fields.add("order", m_order);
    fields.add("sortOffset", m_sortOffset);
}

void Drawable::boundsChanged()
{
    if (m_indexSlot >= 0)
        WorldIndex::get().touch(*this);
}

void Drawable::onEnabled()
{
    WorldIndex::get().add(*this);
}

void Drawable::onDisabled()
{
    if (m_indexSlot >= 0)
        WorldIndex::get().remove(*this);
}
