// What the events of a clip may call on its node.
#pragma once

#include "engine/scene/Component.h"

class ClipPlayer;

class AnimationEventTrigger : public Component {
public:
    void OnAnimationPlay();
    void OnSoundPlay(const std::string& sound);
    void OnDestroySelf() { node().destroy(); }

    void declare(Fields& fields) override;

private:
    Ref<ClipPlayer> m_Animation;
};
