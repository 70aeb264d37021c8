#include "game/events/Indoors.h"

#include "engine/scene/Engine.h"
#include "game/stage/GameMain.h"

void Indoors::onCreated()
{
    // The game's root may not have published itself yet.
    const Ref<Node> interior = Engine::get().findFirst<GameMain>()->GetInside(name());
    if (!interior)
        fail("there is no house \"{}\"", name());
    node().setParent(interior.get());
}
