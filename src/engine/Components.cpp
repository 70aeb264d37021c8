#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/physics/AreaCollider.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Registry.h"

void registerEngineComponents(Registry& registry)
{
    registry.add<Animator, ClipPlayer, Particles>();
    registry.add<AreaCollider, Body, BoxCollider, CapsuleCollider, CircleCollider>();
}
