#include "game/ui/ClearOfTheBars.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMiniMap.h"

namespace clearing {

std::vector<Rect> coveredByTheBars()
{
    std::vector<Rect> covered;
    const UIHeader* header = ui().m_Header.get();
    if (!header || !header->node().isVisible())
        return covered;
    const Ref<Node> parts[] = {header->m_BookButton,
                               header->m_ProfileButton,
                               header->m_SelfAdsButton,
                               header->m_Quest,
                               header->m_MoneyButton,
                               header->m_SettingButton,
                               header->m_MiniMap ? Ref<Node>(header->m_MiniMap->node()) : Ref<Node>{}};
    for (const Ref<Node>& part : parts) {
        if (part && part->isVisible()) {
            const Rect drawn = part->world().bounds(part->rect());
            covered.push_back({drawn.min - Vec2(leastGap), drawn.max + Vec2(leastGap)});
        }
    }
    return covered;
}

namespace {

// Everything that slides does so at the end of a step, once the bars are laid out: they are measured once for all.
struct BarsThisStep : System {
    int64_t frame = -1;
    std::vector<Rect> covered;
};

} // namespace

Slide slideClear(const Rect& drawn, float reach)
{
    BarsThisStep& bars = Engine::system<BarsThisStep>();
    if (bars.frame != Time::frame()) {
        bars.frame = Time::frame();
        bars.covered = coveredByTheBars();
    }
    const std::vector<Rect>& covered = bars.covered;
    const float edge = Screen::get().stageSize().x / 2 - leastGap;
    const auto moved = [&](float by) { return Rect{drawn.min + Vec2{by, 0}, drawn.max + Vec2{by, 0}}; };
    const auto whole = [&](const Rect& at) { return at.min.x >= -edge - 0.01f && at.max.x <= edge + 0.01f; };
    const auto isClear = [&](const Rect& at) {
        return whole(at) && std::ranges::none_of(covered, [&](const Rect& part) { return at.overlaps(part); });
    };
    if (isClear(drawn))
        return {0, true};
    // Most tags and bubbles of the town are far off the screen, and no slide within reach would bring them whole onto
    // it. The slides that would lie between these two; the margin is well beyond any rounding.
    const float leastWhole = -edge - drawn.min.x, mostWhole = edge - drawn.max.x;
    if (leastWhole > mostWhole + 1 || leastWhole > reach + 1 || mostWhole < -reach - 1)
        return {0, false};
    // Every place where it touches a side of something is a candidate; the nearest clear one wins.
    constexpr float slack = 2; // so that it does not just touch
    std::vector<float> candidates;
    candidates.reserve(2 + 2 * covered.size()); // asked of every tag at every step
    candidates.insert(candidates.end(), {-edge + slack - drawn.min.x, edge - slack - drawn.max.x});
    for (const Rect& part : covered) {
        candidates.push_back(part.min.x - slack - drawn.max.x);
        candidates.push_back(part.max.x + slack - drawn.min.x);
    }
    std::ranges::sort(candidates, {}, [](float by) { return std::abs(by); });
    for (const float by : candidates) {
        if (std::abs(by) <= reach && isClear(moved(by)))
            return {by, true};
    }
    return {0, false};
}

std::optional<Affine> toStage(const Node& node)
{
    const Camera* camera = gameManager().m_CharaCamera.get();
    if (!camera)
        return std::nullopt;
    const Screen& screen = Screen::get();
    const float perPixel = 1 / screen.stageScale();
    return Affine{{perPixel, 0}, {0, perPixel}, -screen.size() / 2.0f * perPixel} * camera->view() * node.world();
}

} // namespace clearing

void KeepsClearOfTheBars::onEnabled()
{
    if (!m_rested) {
        m_restingX = node().localPosition().x;
        m_rested = true;
    }
    start(keeping());
}

Routine KeepsClearOfTheBars::keeping()
{
    while (true) {
        co_await endOfFrame();
        keepClear();
    }
}

void KeepsClearOfTheBars::keepClear()
{
    Node& piece = node();
    const Node* holder = piece.parent();
    const std::optional<Affine> toStage = holder ? clearing::toStage(*holder) : std::nullopt;
    if (!toStage)
        return;
    const float unit = glm::length(toStage->direction({1, 0})); // stage units to one of the holder's
    if (unit <= 0)
        return;
    const Vec2 resting{m_restingX, piece.localPosition().y};
    const Rect rect = m_Size.x > 0 ? Rect::around(m_Middle, m_Size) : piece.rect();
    const Rect drawn = toStage->bounds({resting + rect.min * piece.scale(), resting + rect.max * piece.scale()});
    const clearing::Slide slide = clearing::slideClear(drawn, m_Reach * unit);
    piece.setLocalX(m_restingX + slide.by / unit);
    if (OpacityGroup* fade = piece.tryGet<OpacityGroup>()) {
        constexpr float fadeSeconds = 0.2f;
        fade->setAlpha(slide.clear ? std::min(1.0f, fade->alpha() + Time::delta / fadeSeconds) : 0);
    }
}

void KeepsClearOfTheBars::declare(Fields& fields)
{
    FIELD(m_Reach);
    FIELD(m_Size);
    FIELD(m_Middle);
}
