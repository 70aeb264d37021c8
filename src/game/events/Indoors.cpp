/*
 * Finds the interior with this node's own name and moves the node under it, failing if none
 * exists.
 */
#include "game/events/Indoors.h"

#include "engine/scene/Fields.h"
#include "game/stage/GameMain.h"

void Indoors::declare(Fields& fields)
{
    FIELD(m_Main);
}

void Indoors::onCreated()
{
    const Ref<Node> interior = m_Main->GetInside(name());
    if (!interior)
        fail("there is no house \"{}\"", name());
    node().setParent(interior.get());
}
