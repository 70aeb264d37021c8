/*
 * Turns a <clip> element into tracks of keys and a list of timed events, and answers questions of
 * time about the result. Reading goes from the clip to its tracks and on to their keys, and a
 * fault on the way is reported at the element that caused it. In play, `step` moves an elapsed
 * time on, `wrapped` folds that into the clip's length, and `valueAt` blends a track's keys at the
 * folded time. Elapsed time itself belongs to the caller, so one clip can serve many players.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/ClipProperty.h"
#include "engine/assets/Markup.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

constexpr const char* fieldNames(Clip::Wrap)
{
    return "once loop yoyo";
}

namespace {

constexpr float tolerance = 1e-4f; // seconds by which a sum of steps may fall short of a key

template <class T>
T parsed(std::string_view text)
{
    T value{};
    parseField(text::trim(text), value);
    return value;
}

template <class T>
T attribute(const Markup& element, std::string_view name, T otherwise)
{
    const std::string* text = element.find(name);
    return text ? parsed<T>(*text) : otherwise;
}

ClipValue readValue(std::string_view text, ClipTrack& track)
{
    switch (track.property->type) {
    case ClipProperty::Type::Number: return {parsed<float>(text)};
    case ClipProperty::Type::Pair: {
        const auto pair = parsed<Vec2>(text);
        return {pair.x, pair.y};
    }
    case ClipProperty::Type::Color: {
        const auto color = parsed<Color>(text);
        return {color.r, color.g, color.b, color.a};
    }
    // The words stand in pairs of off and on, so the remainder turns positions 0 to 3 into 0, 1,
    // 0, 1.
    case ClipProperty::Type::Flag: return {float(parseEnum(text::trim(text), "0 1 false true") % 2)};
    case ClipProperty::Type::Sprite:
        // The value is only the index into the track's sprites, so their order must not change
        // afterwards.
        track.sprites.push_back(parsed<SpriteRef>(text));
        return {float(track.sprites.size() - 1)};
    }
    return {};
}

// "0.3 OutBack: 1 1"
void readKey(std::string_view key, Ease usualEase, ClipTrack& track)
{
    const Strings halves = text::split(key, ':');
    const Strings when = text::words(halves[0]);
    if (halves.size() != 2 || when.empty() || when.size() > 2)
        fail("\"{}\" is not a key: write \"time: value\" or \"time ease: value\"", text::trim(key));

    const auto time = parsed<float>(when[0]);
    // The first key may not lie before 0. Two keys may share a time, which makes a sudden change:
    // from that time on the later one counts.
    if (time < (track.keys.empty() ? 0 : track.keys.back().time))
        fail("the key at {} is out of order", time);
    const Ease ease = when.size() == 2 ? parsed<Ease>(when[1]) : usualEase;
    // A property that jumps gets the step ease whatever the key or track asked for, since there is
    // nothing between its values.
    track.keys.push_back({time, readValue(halves[1], track), track.property->jumps() ? Ease::Step : ease});
}

ClipTrack readTrack(const Markup& element)
{
    ClipTrack track;
    track.property = ClipProperty::named(element.name);
    if (!track.property)
        fail("a clip has no track <{}>", element.name);
    element.allowOnly({"path", "keys", "ease", "relative", "optional"});
    track.line = element.line;
    track.optional = attribute(element, "optional", false);
    track.relative = attribute(element, "relative", false);
    if (track.relative && track.property->relative == ClipProperty::Relative::Never)
        fail("<{}> cannot be relative", element.name);
    for (const std::string& path : text::split(element.get("path", "."), ','))
        track.paths.emplace_back(text::trim(path));
    const Ease ease = attribute(element, "ease", Ease::Linear);
    for (const std::string& key : text::split(element.require("keys"), ','))
        readKey(key, ease, track);
    return track;
}

Clip::Cue readCue(const Markup& element)
{
    element.allowOnly({"at", "call", "with", "path"});
    return {parsed<float>(element.require("at")), element.get("path"), element.require("call"), element.get("with")};
}

// Gives a fault the element's file and line.
template <class Read>
void reading(const Markup& element, Read read)
{
    try {
        read();
    } catch (const Fault& fault) {
        element.reject(fault.what());
    }
}

} // namespace

ClipValue ClipTrack::valueAt(float time) const
{
    // `next` is the first key still ahead. Before the first key and after the last one the nearest
    // value holds. In between, linear keys of 0 at 0 s and 10 at 1 s give 2.5 at 0.25 s. The times
    // of `last` and `next` differ here even if other keys share a time, so the division below is
    // never by zero.
    const auto next = std::ranges::upper_bound(keys, time + tolerance, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;

    const float t = eased(next->ease, (time - last.time) / (next->time - last.time));
    ClipValue value;
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = last.value[i] + (next->value[i] - last.value[i]) * t;
    return value;
}

Clip Clip::read(const Markup& element)
{
    element.allowOnly({"name", "wrap", "length"});
    Clip clip{element.require("name"), *element.file};
    for (const Markup& child : element.children) {
        reading(child, [&] {
            const float end = child.name == "event" ? clip.cues.emplace_back(readCue(child)).time
                                                    : clip.tracks.emplace_back(readTrack(child)).keys.back().time;
            clip.length = std::max(clip.length, end);
        });
    }
    // Stable, so events at the same time keep the order they have in the file.
    std::ranges::stable_sort(clip.cues, {}, &Cue::time);
    reading(element, [&] {
        clip.wrap = attribute(element, "wrap", Wrap::Once);
        // A written length can only extend the clip: with the last key at 0.8, a length of 1 holds
        // the final pose for 0.2 s, and 0.5 is a fault.
        const float length = attribute(element, "length", clip.length);
        if (length < clip.length)
            fail("the clip goes on to {}, past its length", clip.length);
        clip.length = length;
        // `wrapped` divides by the period, which must not be 0.
        if (clip.wrap != Wrap::Once && length == 0)
            fail("a clip that repeats needs a length");
    });
    return clip;
}

float Clip::wrapped(double elapsed) const
{
    if (wrap == Wrap::Once)
        return std::clamp(float(elapsed), 0.0f, length);
    const double period = wrap == Wrap::Yoyo ? 2 * length : length;
    // Rounding down also folds negative times, as met when playing backwards: in a loop of 2 s,
    // -0.5 becomes 1.5. A yoyo of 2 s has a period of 4, so 3 lies on the way back and becomes 1.
    const auto time = float(elapsed - std::floor(elapsed / period) * period);
    return time > length ? 2 * length - time : time;
}

bool Clip::step(double& elapsed, float speed) const
{
    elapsed += double(speed) / Time::stepsPerSecond;
    // A repeating clip never ends, and its elapsed time runs on past the length or below 0. A
    // single play ends within the tolerance of its goal and is then set exactly onto it: 0.49995
    // of 0.5 becomes 0.5.
    if (wrap != Wrap::Once || (speed > 0 ? elapsed < length - tolerance : elapsed > tolerance))
        return false;
    elapsed = speed > 0 ? length : 0;
    return true;
}
