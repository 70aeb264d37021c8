// The cover before a video interstitial: the pig on a television, for 0.7 s. On a fast travel it is a plain layer.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class PreInter : public Component {
public:
    void _start();
    void _stop();
    bool IsCompleted() const { return !m_animation.isRunning(); }

    void declare(Fields& fields) override;

private:
    void onUpdate() override;
    void showPig(bool first);

    Ref<Node> tv, tvBg, bg, pig1, pig2;
    Tween pigSequence;
    RoutineHandle m_animation;
};
