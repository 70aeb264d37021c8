/*
 * Counts whole steps for each tween outside a sequence and turns them into a leg and a fraction
 * for it to show. Tweens are only marked as ended while the list is walked and are erased after
 * the loop, so callbacks may add or kill without shifting an index.
 */
#include "engine/tween/TweenRunner.h"

namespace {

int stepsFor(float seconds)
{
    return seconds > 0 ? Time::stepsIn(seconds) : 0;
}

void endIfOf(TweenState& tween, const Object& target)
{
    if (tween.target.object() == &target || tween.node.object() == &target)
        tween.end();
    // Nested tweens leave the runner's list, so they are reached through their sequence.
    for (const TweenState::Entry& entry : tween.entries)
        endIfOf(*entry.tween, target);
}

} // namespace

std::shared_ptr<TweenState> TweenRunner::add(Object& target)
{
    return m_tweens.emplace_back(std::make_shared<TweenState>(target));
}

void TweenRunner::kill(const Object& target)
{
    for (const auto& tween : m_tweens)
        endIfOf(*tween, target);
}

void TweenRunner::killAll()
{
    for (const auto& tween : m_tweens)
        tween->end();
}

void TweenRunner::step(Phase phase)
{
    if (phase != Phase::Tweens)
        return;
    // One that a callback makes takes its first step next time.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& tween = *m_tweens[i];
        if (tween.nested)
            continue;
        // Stays false if the step breaks off; the tween is then ended rather than tried again.
        bool sound = false;
        Engine::guard("a tween", nullptr, [&] {
            if (tween.isAlive())
                advance(i);
            sound = true;
        });
        if (!sound || !tween.isAlive())
            tween.end();
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->ended || tween->nested; });
}

void TweenRunner::advance(size_t index)
{
    TweenState& tween = *m_tweens[index];
    const int step = ++tween.steps - stepsFor(tween.delay);
    if (step < 1)
        return;
    if (step == 1)
        overruleEarlier(index);

    // At least 1, so a duration of 0 shows its end at once. With 10 steps per leg, step 10 is leg
    // 0 at 1.0 and step 11 is leg 1 at 0.1.
    const int stepsPerLeg = std::max(stepsFor(tween.duration), 1);
    const int leg = (step - 1) / stepsPerLeg;
    tween.show(leg, float(step - leg * stepsPerLeg) / float(stepsPerLeg));
    if (tween.isEndless() || step < stepsPerLeg * tween.legs || !tween.isAlive())
        return;

    // Taken out first, since end clears it; the callback then sees the tween as no longer running.
    const std::function<void()> onComplete = std::move(tween.onComplete);
    tween.end();
    if (onComplete)
        onComplete();
}

// Otherwise a longer, earlier tween would snatch the value back when this one ends.
void TweenRunner::overruleEarlier(size_t index)
{
    const TweenState& later = *m_tweens[index];
    for (size_t i = 0; i < index; ++i) {
        TweenState& earlier = *m_tweens[i];
        // An earlier X|Y under a later X is not covered (3 & ~1 = 2), so it goes on.
        const bool covered = earlier.channels != 0 && (earlier.channels & ~later.channels) == 0;
        const bool waiting = earlier.steps <= stepsFor(earlier.delay);
        if (!covered || waiting || earlier.nested || earlier.target.object() != later.target.object())
            continue;
        // A finite one falls silent but still completes on time. An endless one gives way only to
        // another endless one; under a finite one it goes on and shows again afterwards.
        if (!earlier.isEndless())
            earlier.overruled = true;
        else if (later.isEndless())
            earlier.end();
    }
}
