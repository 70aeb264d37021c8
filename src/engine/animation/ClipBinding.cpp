/*
 * Ties the tracks of a clip to objects found by path below a root, and remembers what each object
 * had at that moment. `pose` writes the values for an elapsed time, `restore` puts the remembered
 * ones back, and `sendEvents` calls the handlers of the cues passed between two times. Relative
 * tracks build on the remembered value, which follows along when other code changes the property.
 * Objects are held by Ref and checked before use, because nodes may go away while a clip is bound
 * to them.
 */
#include "engine/animation/ClipBinding.h"

#include "base/Text.h"
#include "engine/animation/ClipProperty.h"
#include "engine/render/Artwork.h"
#include "engine/scene/Action.h"

namespace {

// Each step of the path collects the matches below all nodes reached so far, so one path can lead
// to several nodes. Empty steps and "." stay in place. A parent reached by ".." from two children
// is listed twice, which `bind` filters out.
std::vector<Node*> nodesAt(Node& root, std::string_view path)
{
    std::vector<Node*> nodes{&root};
    for (const std::string& name : text::split(path, '/')) {
        if (name.empty() || name == ".")
            continue;
        std::vector<Node*> next;
        for (const Node* node : nodes) {
            if (name == ".." && node->parent())
                next.push_back(node->parent());
            std::ranges::copy_if(node->children(), std::back_inserter(next),
                                 [&](const Node* child) { return text::matches(child->name(), name); });
        }
        nodes = std::move(next);
    }
    return nodes;
}

void showSprite(Object& object, const SpriteRef& sprite)
{
    auto& artwork = static_cast<Artwork&>(object);
    if (artwork.sprite() != sprite)
        artwork.setSprite(sprite);
}

// Writing a pose makes everything below the node stale, so an unchanged one is not written.
void write(const ClipProperty& property, Object& object, const ClipValue& value)
{
    if (property.get(object) != value)
        property.set(object, value);
}

// The elapsed times between two others, ascending, at which a clip passes each of its cues.
std::vector<std::pair<double, const Clip::Cue*>> passes(const Clip& clip, double low, double high)
{
    const bool repeats = clip.wrap != Clip::Wrap::Once;
    // A leg is one run through the clip's length, and odd legs of a yoyo run backwards. With a
    // length of 2, a cue at 0.5 is passed at 0.5, 3.5 and 4.5. The extra leg at either side covers
    // cues that lie right on a border.
    const int first = repeats ? int(std::floor(low / clip.length)) - 1 : 0;
    const int last = repeats ? int(std::floor(high / clip.length)) + 1 : 0;
    std::vector<std::pair<double, const Clip::Cue*>> result;
    for (int leg = first; leg <= last; ++leg) {
        const bool returning = clip.wrap == Clip::Wrap::Yoyo && leg % 2 != 0;
        for (const Clip::Cue& cue : clip.cues) {
            // At a turn the legs before and after give the same time, so the returning one leaves
            // the cue out and it is sent once.
            const bool atTurn = cue.time == 0 || cue.time == clip.length;
            const double time = double(leg) * clip.length + (returning ? clip.length - cue.time : cue.time);
            if (time >= low && time <= high && !(returning && atTurn))
                result.emplace_back(time, &cue);
        }
    }
    // Needed because a returning leg yields its cues latest first.
    std::ranges::stable_sort(result, {}, [](const auto& pass) { return pass.first; });
    return result;
}

} // namespace

ClipBinding::ClipBinding(const Clip& clip, Node& root) : m_clip(&clip), m_root(root)
{
    for (const ClipTrack& track : clip.tracks) {
        for (const std::string& path : track.paths) {
            if (bind(track, path) || track.optional)
                continue;
            throw ContentError(clip.file, track.line,
                               fmt::format("the clip \"{}\" finds no {} to drive at \"{}\" from {}", clip.name,
                                           track.property->name, path, root.path()));
        }
    }
}

// True if the path leads to an object with the property, even one bound before. Such an object is
// skipped, because binding it again in the middle of a play would take the clip's pose for its
// rest.
bool ClipBinding::bind(const ClipTrack& track, const std::string& path)
{
    bool found = false;
    for (Node* node : nodesAt(*m_root, path)) {
        Object* object = track.property->find(*node);
        if (!object)
            continue;
        found = true;
        if (std::ranges::any_of(m_targets, [&](const Target& t) { return t.track == &track && t.object == object; }))
            continue;
        Target& target = m_targets.emplace_back(Target{&track, object, {}, {}});
        if (track.property->get)
            target.rest = target.written = track.property->get(*object);
        else
            target.restSprite = static_cast<Artwork*>(object)->sprite();
    }
    return found;
}

void ClipBinding::findLateTargets()
{
    std::erase_if(m_targets, [](const Target& target) { return !target.object; });
    for (const ClipTrack& track : m_clip->tracks) {
        for (size_t i = 0; track.optional && i < track.paths.size(); ++i)
            bind(track, track.paths[i]);
    }
}

ClipValue ClipBinding::offsetFromRest(Target& target, const ClipValue& offset)
{
    const ClipProperty& property = *target.track->property;
    const ClipValue present = property.get(*target.object);
    ClipValue value;
    for (size_t i = 0; i < value.size(); ++i) {
        // Each component is judged alone. Say rest is 10 and an offset of 5 wrote 15: if code then
        // sets 20, rest becomes 20 and an offset of 6 gives 26. Left at 15, it would give 16.
        if (present[i] != target.written[i]) // code has set it since: that is its new rest
            target.rest[i] = present[i];
        const bool adds = property.relative == ClipProperty::Relative::Adds;
        value[i] = adds ? target.rest[i] + offset[i] : target.rest[i] * offset[i];
    }
    return value;
}

void ClipBinding::pose(double elapsed)
{
    const float time = m_clip->wrapped(elapsed);
    // By index: showing a node runs its hooks, which may play this clip again.
    for (size_t i = 0; i < m_targets.size(); ++i) {
        Target& target = m_targets[i];
        if (!target.object)
            continue;
        const ClipTrack& track = *target.track;
        const ClipValue value = track.valueAt(time);
        if (!track.property->set) {
            showSprite(*target.object, track.sprites[size_t(value[0])]);
        } else if (!track.relative) {
            write(*track.property, *target.object, value);
        } else {
            write(*track.property, *target.object, offsetFromRest(target, value));
            // Read back rather than copied from the value, so that the next comparison holds even
            // if the object keeps it in a slightly different form.
            target.written = track.property->get(*target.object);
        }
    }
}

void ClipBinding::restore()
{
    for (size_t i = 0; i < m_targets.size(); ++i) {
        Target& target = m_targets[i];
        if (!target.object)
            continue;
        // Without this, the next relative pose would take the restored value for a change made by
        // code.
        target.written = target.rest;
        if (target.track->property->set)
            write(*target.track->property, *target.object, target.rest);
        else
            showSprite(*target.object, target.restSprite);
    }
}

void ClipBinding::sendEvents(double from, double to, bool includeFrom) const
{
    if (m_clip->cues.empty())
        return;
    // Both ends lean forwards, so that a cue which a sum of steps just misses is sent in that step, and only once.
    const double lean = to < from ? -1e-4 : 1e-4;
    // A step from 0.5 to 0.6 covers 0.5001 to 0.6001, and the next one starts from there. With
    // `includeFrom` it begins at 0.4999, so that a cue at the very start is sent too. Backwards,
    // the signs turn round.
    from += includeFrom ? -lean : lean;
    to += lean;
    auto due = passes(*m_clip, std::min(from, to), std::max(from, to));
    if (to < from)
        std::ranges::reverse(due);

    for (const auto& [time, cue] : due) {
        // Checked before each cue, since the handler of the one before may have destroyed the
        // root.
        if (!m_root || m_root->isDestroyed())
            return;
        Node& receiver = cue->path.empty() ? *m_root : m_root->child(cue->path);
        if (!Action::send(receiver, cue->handler, cue->argument))
            fail("nothing on {} handles {} for the clip \"{}\"", receiver.path(), cue->handler, m_clip->name);
    }
}
