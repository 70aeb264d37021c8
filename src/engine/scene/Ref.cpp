/*
 * Frees the life record with the last of the object and its references.
 */
#include "engine/scene/Ref.h"

#include "base/Fault.h"

Object::~Object()
{
    m_life->alive = false;
    if (--m_life->holders == 0)
        delete m_life;
}

void RefBase::failUse() const
{
    fail("used a reference {}", m_life ? "whose target is gone" : "that was never set");
}
