/*
 * Matches an event id to a step by stem and suffix, and starts that step without waiting for its
 * end.
 */
#include "game/events/EventScript.h"

Routine Step::run() const
{
    if (instant)
        instant();
    else
        co_await timed();
}

const Step* Stem::find(std::string_view id) const
{
    if (!id.starts_with(name))
        return nullptr;
    // What follows the stem must equal a suffix whole: "TutorialEvent004gg" leaves "gg", which "g"
    // does not match.
    const auto step = std::ranges::find(steps, id.substr(name.size()), &Step::suffix);
    return step == steps.end() ? nullptr : &*step;
}

bool EventScript::CheckEvent(const std::string& _EventName)
{
    for (const Stem& stem : m_stems) {
        if (!text::contains(_EventName, stem.name))
            continue;
        if (const Step* step = stem.find(_EventName))
            start(step->run());
        return true;
    }
    return false;
}
