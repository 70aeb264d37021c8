/*
 * Switches an object's box collider off for a while after a tap, and holds a pair of camera
 * bounds. onUpdate looks for a tap on the component's name and starts wait_off_colider on its own
 * node; other code can do the same for any object through wait_off_colider_fire.
 */
#include "game/stage/StageAids.h"

#include "base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Input.h"

void coliderWait::declare(Fields& fields)
{
    FIELD(f);
}

void coliderWait::onUpdate()
{
    const Camera* camera = Camera::main();
    if (!Input::get().wasPressed() || !camera)
        return;
    // The press is turned into a world point first, because the colliders are queried in world
    // space. Without a main camera taps are ignored.
    const std::vector<Collider*> hits = physics::overlapPoint(camera->screenToWorld(Input::get().position()));
    if (std::ranges::any_of(hits, [this](const Collider* hit) { return hit->node().name() == name(); }))
        start(wait_off_colider(f, node()));
}

void coliderWait::wait_off_colider_fire(Ref<Node> object, float delay)
{
    start(wait_off_colider(delay, std::move(object)));
}

Routine coliderWait::wait_off_colider(float delay, Ref<Node> object)
{
    logInfo("sec ==== {}", delay);
    BoxCollider* collider = object->tryGet<BoxCollider>();
    if (!collider)
        co_return;
    logInfo("{}　の当たり判定を一時的に停止", object->name());
    collider->setEnabled(false);
    co_await seconds(delay);
    // The object may be gone or have lost its collider during the wait, so both are looked up
    // again and the earlier pointer is not reused.
    if (object && (collider = object->tryGet<BoxCollider>())) {
        collider->setEnabled(true);
        logInfo("{}　の当たり判定を復活", object->name());
    }
}

void CameraLimit::declare(Fields& fields)
{
    FIELD(m_LimitMin);
    FIELD(m_LimitMax);
}

void CameraLimit::UpdateCameraLimit()
{
    [[maybe_unused]] const Vec2 position = node().position();
}
