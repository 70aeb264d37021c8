/*
 * Finds pairs of figures that stand inside each other during a scene, by sampling once for each
 * call of look. The figures are gathered once for each scene root, filtered down to those visibly
 * on foot in the view, and then compared two by two. Runs of frames are counted in m_running,
 * while m_cases keeps the longest run, the closest approach and the picture of each pair until
 * cases reports them. Outside an event the running counts are dropped and the cases stay.
 */
#include "Crowding.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/stage/CharaControl.h"
#include "game/stage/UnderpassControl.h"
#include "support/Robot.h"

#include <fmt/format.h>

namespace {

// Groups multiply all the way up to the root, and a node without a group counts as 1: 0.5 within
// 0.5 gives 0.25.
float opacityOf(const Node& node)
{
    const OpacityGroup* group = node.tryGet<OpacityGroup>();
    return (group ? group->alpha() : 1) * (node.parent() ? opacityOf(*node.parent()) : 1);
}

// The body's picture that is drawn, if any; its pivot is between the feet.
const Sprite* bodyShown(const CharaControl& chara)
{
    for (const Ref<Sprite>& frame : chara.m_BodySkin) {
        // A frame faded to 0.05 or less counts as not drawn, whether by its own alpha or by its
        // groups.
        if (frame && frame->node().isVisible() && frame->alpha() > 0.05f && opacityOf(frame->node()) > 0.05f)
            return frame.get();
    }
    return nullptr;
}

} // namespace

void Crowding::gather()
{
    m_figures.clear();
    for (CharaControl* chara : Engine::get().sceneRoot().findAll<CharaControl>(Node::Search::All)) {
        // The underpass's passers-by are known by the control on their root's parent, and are left
        // out here once and for all.
        const Node* holder = chara->root().parent();
        if (!holder || !holder->tryGet<UnderpassControl>())
            m_figures.push_back({chara, chara->root().name()});
    }
}

void Crowding::look(const Robot& robot)
{
    // Clearing the counts keeps a run from carrying over into the next event. The null scene makes
    // the next event gather again, even under the same root.
    if (!EventControl::m_Instance || !eventControl().m_IsEvent || !Camera::main()) {
        m_running.clear();
        m_scene = nullptr;
        return;
    }
    // Scenes show and hide their cast, and bring nobody new.
    if (m_scene != &Engine::get().sceneRoot()) {
        m_scene = &Engine::get().sceneRoot();
        gather();
    }
    timePairs(robot, shownFigures());
}

// Those on foot whose feet are in the view, with their bodies drawn.
std::vector<Crowding::Shown> Crowding::shownFigures() const
{
    const Rect view = Camera::main()->visibleRect();
    // A coarse test on the figure's own node, widened by 2 on every side, spares the search for a
    // drawn body; the exact test on the feet follows.
    const Rect nearView{view.min - Vec2(2), view.max + Vec2(2)};
    std::vector<Shown> shown;
    for (const Figure& figure : m_figures) {
        // The reference is tested first, since a figure may have gone since it was gathered.
        if (!figure.chara || figure.chara->m_IsBoat || figure.chara->m_IsRiding
            || !nearView.contains(figure.chara->node().world().point(Vec2(0))))
            continue;
        if (const Sprite* body = bodyShown(*figure.chara)) {
            const Vec2 feet = body->node().world().point(Vec2(0));
            if (view.contains(feet))
                shown.push_back({&figure, feet});
        }
    }
    return shown;
}

// Counts on, for each pair standing inside each other, the frames in a row that they have; a pair apart starts again.
void Crowding::timePairs(const Robot& robot, const std::vector<Shown>& shown)
{
    // Only pairs met in this frame are entered, and the map then replaces m_running; that is how a
    // pair that has parted loses its count.
    std::map<std::string, int> running;
    for (size_t one = 0; one < shown.size(); ++one) {
        for (size_t other = one + 1; other < shown.size(); ++other) {
            const Vec2 gap = glm::abs(shown[one].feet - shown[other].feet);
            if (gap.x >= across || gap.y >= along)
                continue;
            // Sorted, so that a pair has the same key whichever figure comes first in the list.
            const auto& [first, second] = std::minmax(shown[one].figure->name, shown[other].figure->name);
            const std::string key = first + " and " + second + " in " + eventControl().m_NowEvent;
            // Counts from the last frame's map, so two pairs of equal names in one frame do not
            // add up twice.
            const int frames = running[key] = m_running[key] + 1;
            Case& found = m_cases[key];
            // Equality gives one picture for each run, at the moment it reaches a glance, and not
            // one for every frame after.
            if (frames == Time::stepsIn(glance))
                found.picture = robot.shot(fmt::format("crowded-{}", m_cases.size())).string();
            found.longest = std::max(found.longest, frames);
            // Gaps of 0.1 and 0.15 are shares of 0.25 and 0.5, so the nearness is 0.5. It is below
            // 1 here, where nearest starts, so the first meeting fills in the place.
            if (const float nearness = std::max(gap.x / across, gap.y / along); nearness < found.nearest) {
                found.nearest = nearness;
                found.where =
                    fmt::format("{} at {:.2f} {:.2f}, {} at {:.2f} {:.2f}", shown[one].figure->name, shown[one].feet.x,
                                shown[one].feet.y, shown[other].figure->name, shown[other].feet.x, shown[other].feet.y);
            }
        }
    }
    m_running = std::move(running);
}

Strings Crowding::cases() const
{
    Strings lines;
    for (const auto& [key, found] : m_cases) {
        // Shorter runs are recorded too, and are dropped only here.
        if (found.longest >= Time::stepsIn(glance))
            lines.push_back(fmt::format("{} for {:.1f} s, at the nearest {}; see {}", key,
                                        float(found.longest) / Time::stepsPerSecond, found.where, found.picture));
    }
    return lines;
}
