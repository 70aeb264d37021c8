/*
 * Swaps the broken bridge for the mended one, as a cross-fade or at once, and turns on the
 * railings' colliders either way. After the fade m_Broken is still shown, with its listed sprites
 * transparent; the instant path hides it.
 */
#include "game/stage/BridgeObject.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

void BridgeObject::declare(Fields& fields)
{
    FIELD(m_Bridge);
    FIELD(m_Broken);
    FIELD(m_BridgeSprite);
    FIELD(m_BrokenSprite);
    FIELD(m_Block);
}

void BridgeObject::fadeToRepaired(float seconds)
{
    m_Broken->child("Canvas").hide();
    raiseRailings();
    m_Bridge->show();
    for (const Ref<Sprite>& sprite : m_BridgeSprite) {
        sprite->setAlpha(0);
        tween::color(sprite, Color::white(), seconds);
    }
    for (const Ref<Sprite>& sprite : m_BrokenSprite)
        tween::fade(sprite, 0, seconds);
}

void BridgeObject::RepairBridge()
{
    raiseRailings();
    // Both sets return to white, so alpha left by a finished fade does not linger.
    for (const auto* sprites : {&m_BridgeSprite, &m_BrokenSprite}) {
        for (const Ref<Sprite>& sprite : *sprites)
            sprite->setColor(Color::white());
    }
    m_Bridge->show();
    m_Broken->hide();
}

void BridgeObject::raiseRailings()
{
    for (const Ref<Node>& railing : m_Block)
        railing->get<BoxCollider>().setEnabled(true);
}
