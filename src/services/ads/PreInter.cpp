/*
 * Runs the cover's two animations: a looping sequence swaps two pictures every half second, and
 * the per-frame update scrolls the background. A separate timer decides when the cover counts as
 * completed.
 */
#include "services/ads/PreInter.h"

#include "base/Log.h"
#include "data/master/Pro.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float patternWidth = 180, scrollPerFrame = 2;

} // namespace

void PreInter::declare(Fields& fields)
{
    FIELD(tv);
    FIELD(tvBg);
    FIELD(bg);
    FIELD(pig1);
    FIELD(pig2);
}

void PreInter::_start()
{
    logInfo("[BasePreInter]: _start();");
    node().show();
    m_animation.stop();
    // The empty callback makes this a mere clock: IsCompleted() turns true when it no longer runs.
    m_animation = after(0.7f, [] {});

    const bool plain = Pro::Instance().InterStitialMode;
    bg->setShown(!plain);
    tv->setShown(!plain);
    if (plain)
        return;
    tvBg->setLocalX(-patternWidth);
    showPig(true);
    pigSequence.kill();
    pigSequence = tween::sequence(this)
                      .interval(0.5f)
                      .call([this] { showPig(false); })
                      .interval(0.5f)
                      .call([this] { showPig(true); })
                      .loop();
}

void PreInter::_stop()
{
    logInfo("[BasePreInter]: _stop();");
    pigSequence.kill();
    node().hide();
    node().setParent(&Engine::get().keptRoot(), Node::Keep::LocalPose);
}

void PreInter::showPig(bool first)
{
    pig1->setShown(first);
    pig2->setShown(!first);
}

void PreInter::onUpdate()
{
    const float x = tvBg->localPosition().x + scrollPerFrame;
    // From -180, x gains 2 a frame; on the 90th it reaches 0 and is set back to -180, one pattern
    // width.
    tvBg->setLocalX(x >= 0 ? -patternWidth : x);
}
