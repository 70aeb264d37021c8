/*
 * Handles that write settings into a shared TweenState, which the runner reads as it steps. Each
 * setter returns a copy of the handle, so calls chain, and on an empty handle it changes nothing.
 * Sequences lay tweens out on a time line: insert places an entry, while append, join, interval
 * and call work out its time from lastAppendedAt and duration.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"

Object& TweenTarget::object() const
{
    if (!m_object)
        fail("the target of a tween is gone");
    return *m_object;
}

Tween::Tween(std::shared_ptr<TweenState> state) : m_state(std::move(state)) {}

Tween Tween::ease(Ease ease) const
{
    if (m_state)
        m_state->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) const
{
    if (m_state)
        m_state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::loop(int times) const
{
    if (m_state)
        m_state->legs = times < 0 ? forever : std::max(times, 1);
    return *this;
}

Tween Tween::yoyo(int legs) const
{
    if (m_state)
        m_state->yoyo = true;
    return loop(legs);
}

Tween Tween::link(TweenTarget owner) const
{
    if (m_state)
        m_state->links.emplace_back(owner.object());
    return *this;
}

Tween Tween::onComplete(std::function<void()> action) const
{
    // An ended tween has dropped its callback; storing a new one could tie a ring of handles that
    // nothing breaks.
    if (isRunning())
        m_state->onComplete = std::move(action);
    return *this;
}

void Tween::kill() const
{
    if (m_state)
        m_state->end();
}

bool Tween::isRunning() const
{
    return m_state && m_state->isAlive();
}

Wait Tween::operator co_await() const
{
    return until([tween = *this] { return !tween.isRunning(); });
}

Sequence Sequence::insert(float at, const Tween& tween) const
{
    if (!isRunning() || !tween.isRunning())
        return *this;
    if (tween.m_state->isEndless())
        fail("an endless tween cannot be part of a sequence");
    // From now on the runner skips and drops this tween, and the entry keeps it alive.
    tween.m_state->nested = true;
    auto& entries = m_state->entries;
    entries.insert(std::ranges::upper_bound(entries, at, {}, &TweenState::Entry::at), {at, tween.m_state});
    // The span is read here, so set delay and loops before inserting: at 1, with a delay of 0.5
    // and two legs of 2 seconds, it ends at 5.5.
    m_state->duration = std::max(m_state->duration, at + tween.m_state->span());
    return *this;
}

Sequence Sequence::append(const Tween& tween) const
{
    return interval(0).join(tween);
}

Sequence Sequence::join(const Tween& tween) const
{
    return m_state ? insert(m_state->lastAppendedAt, tween) : *this;
}

Sequence Sequence::interval(float seconds) const
{
    if (m_state) {
        m_state->lastAppendedAt = m_state->duration;
        m_state->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::call(std::function<void()> action) const
{
    return m_state ? interval(0).callAt(m_state->duration, std::move(action)) : *this;
}

Sequence Sequence::callAt(float at, std::function<void()> action) const
{
    // Without this check insert would refuse the new tween, and the runner would fire its action
    // by itself.
    if (!isRunning())
        return *this;
    return insert(at, tween::sequence(m_state->target).onComplete(std::move(action)));
}

Sequence tween::sequence(TweenTarget owner)
{
    Sequence sequence(TweenRunner::get().add(owner.object()));
    sequence.ease(Ease::Linear);
    return sequence;
}

void tween::kill(TweenTarget target)
{
    TweenRunner::get().kill(target.object());
}

void tween::killAll()
{
    TweenRunner::get().killAll();
}
