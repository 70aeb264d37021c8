/*
 * Shows a tween at a leg and a fraction, either by writing an eased value or by moving along the
 * time line of a sequence. The runner calls show directly, while the entries of a sequence are
 * driven by seek, which also rewinds and completes them. The starting value is read at the first
 * showing and kept for later legs.
 */
#include "engine/tween/TweenState.h"

#include "engine/scene/Engine.h"

#include <ranges>

namespace {

constexpr float timeTolerance = 1e-4f; // sums of durations are not exact

} // namespace

TweenState::TweenState(Object& object) : target(object)
{
    auto* component = dynamic_cast<Component*>(&object);
    node = component ? &component->node() : dynamic_cast<Node*>(&object);
}

bool TweenState::isAlive() const
{
    if (ended || !target || !node || node->isDestroyed())
        return false;
    return std::ranges::all_of(links, [](const Ref<Object>& link) { return bool(link); });
}

void TweenState::seek(float time)
{
    if (!isAlive())
        return;
    const float length = span() - delay;
    time -= delay;
    if (time < -timeTolerance) {
        rewind();
        return;
    }

    // A duration of 0 always counts as at the end, so the division below never sees it.
    const bool atEnd = time >= length - timeTolerance;
    time = atEnd ? length : std::max(time, 0.0f);
    // An entry already past its end clamps to the same time, so it neither writes nor completes
    // again.
    if (m_soughtTime == time)
        return;
    m_soughtTime = time;
    if (atEnd) {
        show(std::max(legs, 1) - 1, 1);
        complete();
        return;
    }
    const int leg = int(time / duration);
    show(leg, time / duration - float(leg));
}

void TweenState::show(int leg, float fraction)
{
    // A sequence plays each leg to its end, so that no entry is skipped.
    if (leg > m_leg && !entries.empty()) {
        showLeg(m_leg, 1);
        if (!yoyo)
            rewind();
    }
    m_leg = leg;
    showLeg(leg, fraction);
}

void TweenState::showLeg(int leg, float fraction)
{
    const bool returning = yoyo && leg % 2 == 1;
    // Reversed before easing, so the way back retraces the same curve.
    const float progress = eased(ease, returning ? 1 - fraction : fraction);
    if (!begin) {
        showEntries(progress * duration);
        return;
    }
    if (!m_write)
        m_write = begin();
    if (!overruled)
        m_write(progress);
}

void TweenState::showEntries(float time)
{
    const bool backwards = time < m_lineTime;
    m_lineTime = time;
    // By index and by copy: a call may add to this sequence, or kill it.
    const size_t count = entries.size();
    for (size_t i = 0; i < count && isAlive(); ++i) {
        // Where entries share a value, the later one writes last going forwards, and the earlier
        // one going back.
        const Entry entry = entries[backwards ? count - 1 - i : i];
        entry.tween->seek(time - entry.at);
    }
}

void TweenState::rewind()
{
    if (!isAlive())
        return;
    for (const Entry& entry : entries | std::views::reverse)
        entry.tween->rewind();
    if (m_soughtTime && m_write)
        m_write(0);
    // Lets it be shown and complete again in the next round.
    m_soughtTime.reset();
    m_leg = 0;
    m_lineTime = 0;
}

void TweenState::complete()
{
    // A copy is passed, because the action may lead to end, which clears the original.
    if (onComplete && isAlive())
        Engine::guard("a tween's callback", nullptr, std::function(onComplete));
}

// Callbacks often hold the tween's own handle; dropping them breaks the ring.
void TweenState::end()
{
    ended = true;
    for (const Entry& entry : entries)
        entry.tween->end();
    onComplete = nullptr;
}
