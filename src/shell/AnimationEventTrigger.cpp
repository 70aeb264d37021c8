/*
 * Lets a clip's events replay an animation, play a sound or remove the node.
 */
#include "shell/AnimationEventTrigger.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "shell/SoundManager.h"

void AnimationEventTrigger::declare(Fields& fields)
{
    OPTIONAL_FIELD(m_Animation);
    HANDLER(OnAnimationPlay);
    HANDLER(OnSoundPlay);
    HANDLER(OnDestroySelf);
}

void AnimationEventTrigger::OnAnimationPlay()
{
    // Stopping first makes a clip that is still running start over.
    m_Animation->stop();
    m_Animation->play();
}

void AnimationEventTrigger::OnSoundPlay(const std::string& sound)
{
    playSound(sound);
}
