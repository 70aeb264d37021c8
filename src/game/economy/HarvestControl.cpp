/*
 * Plays the harvest of a field: its vegetables scatter at random, fly to the player while fading
 * out, and only then is the item given. InitHarvest and AlreadyHarvest set the two resting states,
 * grown and picked. The places stored at creation let the same nodes be used again, since a
 * harvest moves and hides them but doesn't destroy them.
 */
#include "game/economy/HarvestControl.h"

#include "base/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Mask.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/CharaControl.h"
#include "game/stage/PlayerControl.h"

void HarvestControl::declare(Fields& fields)
{
    FIELD(m_HarvestObjects);
    FIELD(m_Mask);
}

void HarvestControl::onCreated()
{
    for (const Ref<Node>& vegetable : m_HarvestObjects)
        m_HarvestPositions.push_back(vegetable->localPosition());
}

void HarvestControl::InitHarvest()
{
    m_Mask->setEnabled(true);
    for (size_t i = 0; i < m_HarvestObjects.size(); ++i) {
        Node& vegetable = *m_HarvestObjects[i];
        vegetable.show();
        // StartHarvest leaves the sprites faded to 0, so showing the nodes alone would not make
        // them visible again.
        vegetable.get<Sprite>().setColor(Color::white());
        vegetable.setLocalPosition(m_HarvestPositions.at(i));
    }
}

void HarvestControl::AlreadyHarvest()
{
    for (const Ref<Node>& vegetable : m_HarvestObjects)
        vegetable->hide();
}

Routine HarvestControl::StartHarvest(std::string _ItemID, int _Count)
{
    const float reach = node().get<CircleCollider>().radius();
    m_Mask->setEnabled(false);
    for (const Ref<Node>& vegetable : m_HarvestObjects) {
        const Vec2 offset{Random::range(-reach, reach), Random::range(-reach, reach)};
        tween::move(vegetable, node().position() + offset, 0.25f);
    }
    // The tweens aren't awaited; this pause outlasts the 0.25 s scatter, so the flight to the
    // player starts from rest.
    co_await seconds(1);

    for (const Ref<Node>& vegetable : m_HarvestObjects) {
        tween::move(vegetable, player().m_Chara->node().position(), 0.5f);
        tween::fade(vegetable->get<Sprite>(), 0, 0.5f);
    }
    co_await seconds(1);

    gameManager().giveItem(_ItemID, _Count);
    AlreadyHarvest();
}
