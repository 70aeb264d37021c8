/*
 * Plays one clip at a time out of a list, with a slot for each that holds its binding, time and
 * speed. `play` makes a slot the current one and poses it, `advance` moves it on step by step, and
 * `stop` lets go of it and sets its time back to 0. `m_playing` points into the slots, so those
 * must never move.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/ClipLibrary.h"
#include "engine/scene/Fields.h"

void ClipPlayer::declare(Fields& fields)
{
    fields.add("clips", m_clips);
    fields.add("auto", m_playsOnShow);
    fields.add("speed", m_initialSpeed);
    fields.add("phase", m_phase);
    HANDLER(Play);
}

void ClipPlayer::onCreated()
{
    bindClips();
}

void ClipPlayer::onEnabled()
{
    // A clip chosen while the node was hidden goes before the automatic one. The phase is a share
    // of the length: 0.5 starts a clip of 2 s at 1 s.
    if (m_playing) {
        wake();
    } else if (m_playsOnShow) {
        setTime(m_phase * length());
        play();
    }
}

void ClipPlayer::onDisabled()
{
    stop();
}

void ClipPlayer::bindClips() const
{
    // Clips added later get their slot here at the next use. A deque leaves its elements in place
    // when it grows at the end, which keeps `m_playing` valid.
    while (m_slots.size() < m_clips.size())
        m_slots.push_back({ClipBinding(*m_clips[m_slots.size()].clip, node()), 0, m_initialSpeed});
}

ClipPlayer::Slot& ClipPlayer::slot(std::string_view clip) const
{
    bindClips();
    for (Slot& slot : m_slots) {
        if (clip.empty() || slot.binding.clip().name == clip)
            return slot;
    }
    fail("{} has no clip \"{}\"", node().path(), clip);
}

bool ClipPlayer::has(std::string_view clip) const
{
    return std::ranges::any_of(m_clips, [&](const ClipRef& listed) { return listed.clip->name == clip; });
}

void ClipPlayer::addClip(std::string_view clip)
{
    if (!has(clip))
        m_clips.push_back({&ClipLibrary::get().clip(clip)});
}

void ClipPlayer::play(std::string_view clip)
{
    Slot& chosen = slot(clip);
    if (m_playing != &chosen) {
        stop();
        m_playing = &chosen;
        m_atStart = true;
        // Run backwards from 0, the clip would end at once, so it starts from its end instead.
        if (chosen.speed < 0 && chosen.time == 0)
            chosen.time = chosen.binding.clip().length;
        chosen.binding.findLateTargets();
    }
    wake();
    chosen.binding.pose(chosen.time);
}

void ClipPlayer::restart(std::string_view clip)
{
    stop();
    // `stop` resets only the clip that was playing, and the one asked for may be another.
    setTime(0, clip);
    play(clip);
}

void ClipPlayer::playForward(std::string_view clip)
{
    setSpeed(1, clip);
    restart(clip);
}

void ClipPlayer::playBackward(std::string_view clip)
{
    setSpeed(-1, clip);
    restart(clip);
}

void ClipPlayer::stop()
{
    if (m_playing)
        std::exchange(m_playing, nullptr)->time = 0;
}

void ClipPlayer::rewind(std::string_view clip)
{
    // Here an empty name prefers the clip that is playing, and means the first one only when none
    // is.
    Slot& chosen = clip.empty() && m_playing ? *m_playing : slot(clip);
    chosen.time = 0;
    m_atStart |= &chosen == m_playing;
    chosen.binding.pose(0);
}

bool ClipPlayer::isPlaying(std::string_view clip) const
{
    return m_playing == &slot(clip);
}

Wait ClipPlayer::finished()
{
    // The wait ends when nothing plays any more or the player is gone. Changing to another clip
    // does not end it.
    return until([player = Ref<ClipPlayer>(this)] { return !player || !player->isPlaying(); });
}

float ClipPlayer::length(std::string_view clip) const
{
    return slot(clip).binding.clip().length;
}

float ClipPlayer::time(std::string_view clip) const
{
    const Slot& chosen = slot(clip);
    return chosen.binding.clip().wrapped(chosen.time);
}

void ClipPlayer::setTime(float seconds, std::string_view clip)
{
    slot(clip).time = seconds;
}

float ClipPlayer::speed(std::string_view clip) const
{
    return slot(clip).speed;
}

void ClipPlayer::setSpeed(float speed, std::string_view clip)
{
    slot(clip).speed = speed;
    wake();
}

bool ClipPlayer::isBusy() const
{
    return m_playing && m_playing->speed != 0;
}

void ClipPlayer::advance()
{
    Slot& current = *m_playing;
    const double from = current.time;
    const bool atStart = std::exchange(m_atStart, false);
    const bool ended = current.binding.clip().step(current.time, current.speed);
    // Copied because `stop` sets the slot's time to 0, while the final pose and events still need
    // it.
    const double to = current.time;
    // Settled first: the pose and the events may stop or restart this player.
    if (ended)
        stop();
    current.binding.pose(to);
    current.binding.sendEvents(from, to, atStart);
}
