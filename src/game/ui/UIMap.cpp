#include "game/ui/UIMap.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/master/AreaData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/stage/CharaControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/MapPin.h"
#include "game/ui/MultiDraggable.h"
#include "game/ui/Widgets.h"
#include "shell/SoundManager.h"

#include <optional>
#include <set>

namespace {

enum Overlay { CoinsAndDiamonds, Regions, Vegetables, OverlayCount };
constexpr std::array<const char*, OverlayCount> overlayCaptions{"コイン\nダイヤ", "コンプ率", "野菜畑"};

// On a screen of the stage's own shape, from its bottom left. A taller or wider screen keeps it in its middle.
constexpr Rect window{{8, 175}, {632, 945}};
constexpr float overshoot = 100; // how far past the window an edge can be pulled
constexpr float openingZoom = 0.8f, leastZoom = 0.35f;

// The spawn groups that each region adds to those before it.
constexpr std::array regions{
    "Area01 Area02 Area03 Area04 Area05 Area06",
    "Area07 Area08 Area09 Boss01",
    "Area10 Area11 Area12 Area13 Area14 Area15 Boss02",
    "Area16 Area17 Area18 Area19 Boss03",
    "Area20 Area21 Area22 Area23 Boss04",
    "Area24 Area25 Area26 Area27 AreaDeep Boss05",
    "Area28 Area29",
    "Area30 AreaDeep",
};

} // namespace

UIMap::UIMap() : MapView(GameConstant::UI_MAP_SIZE) {}

void UIMap::ShowMap()
{
    fitView();
    m_MultiDraggable->SCALE_MIN = leastZoom;
    m_MultiDraggable->SCALE_MIN_OVER = leastZoom - 0.05f;
    m_MultiDraggable->setScale(openingZoom);
    UpdateMapPosition(player().node().position());
    m_MultiDraggable->setPosition(m_Mark->localPosition());
    showPicture(m_Mark->get<Image>("Icon/Image"), portraitOf(*player().m_Chara));
    showHome(*m_MapHome, *m_MapAqua);
    showAreaNames();
    CheckMapIcons();
    GetCheck();
    if (m_SelectNo == Regions)
        UpdateCompleteData();
    ChildScale();
    node().show();
    spreadMarks();
    node().get<ClipPlayer>().restart();
}

void UIMap::CloseMap()
{
    node().get<ClipPlayer>().stop();
    node().hide();
}

void UIMap::fitView()
{
    const Vec2 margin =
        glm::max((Screen::get().stageSize() - Vec2(Screen::designWidth, Screen::designHeight)) / 2.0f, Vec2(0));
    MultiDraggable& view = *m_MultiDraggable;
    view.VIEW_STAGE_MIN_X = margin.x + window.min.x;
    view.VIEW_STAGE_MIN_X_OVER = view.VIEW_STAGE_MIN_X - overshoot;
    view.VIEW_STAGE_MAX_X = margin.x + window.max.x;
    view.VIEW_STAGE_MAX_X_OVER = view.VIEW_STAGE_MAX_X + overshoot;
    view.VIEW_STAGE_MIN_Y = margin.y + window.min.y;
    view.VIEW_STAGE_MIN_Y_OVER = view.VIEW_STAGE_MIN_Y - overshoot;
    view.VIEW_STAGE_MAX_Y = margin.y + window.max.y;
    view.VIEW_STAGE_MAX_Y_OVER = view.VIEW_STAGE_MAX_Y + overshoot;
}

void UIMap::showAreaNames()
{
    for (const Ref<Node>& slot : m_AreaName) {
        const std::string& area = slot->name();
        slot->setLocalPosition(GetMarkPosition(gameMain().GetPlayerRespawnPoint(area)));
        if (hasFlag("Check" + area))
            slot->get<Label>("Text").setText(gameMain().GetArea(area)->m_EventName);
    }
}

// The slider zooms when it is moved, and otherwise follows a pinch.
void UIMap::onUpdate()
{
    fitView(); // the window may be resized at any time
    MultiDraggable& view = *m_MultiDraggable;
    const float range = view.SCALE_MAX - view.SCALE_MIN;
    if (m_Slider->value() != m_SliderValuePrev)
        view.setScale(view.SCALE_MIN + m_Slider->value() * range);
    else
        m_Slider->setValue((view.scale() - view.SCALE_MIN) / range);
    m_SliderValuePrev = m_Slider->value();
    ChildScale();
    if (view.scale() != m_spreadAtScale)
        spreadMarks();
}

// These keep their size on the screen.
void UIMap::ChildScale()
{
    const float scale = 1 / m_MultiDraggable->scale();
    for (const Ref<Node>& icon : {m_Mark, m_MapHome, m_MapAqua})
        icon->setScale(scale);
    for (const Ref<Node>& badge : m_CompIcons)
        badge->setScale(scale);
    forEachPin([scale](MapPin& pin) { pin.node().setScale(scale); });
}

void UIMap::CreateIconQuest(const std::string& _TargetID, const std::string& _IconID, Vec2 _Position)
{
    constexpr size_t faceRenderer = 10;
    if (Node* icon = addIcon(_TargetID, _IconID, _Position))
        showPicture(icon->get<Image>("Icon/Chara"),
                    eventControl().GetCharaObject(_TargetID).m_BodySkin.at(faceRenderer)->sprite());
}

void UIMap::OnChangeButton()
{
    playSound("enter");
    m_SelectNo = (m_SelectNo + 1) % OverlayCount;
    if (m_SelectNo == Regions)
        UpdateCompleteData();
    m_ChangeButtonText->setText(overlayCaptions.at(m_SelectNo));
    for (const Ref<Node>& part : {m_CoinDia, m_ChangeButtonCoinDiaIcon})
        part->setShown(m_SelectNo == CoinsAndDiamonds);
    for (const Ref<Node>& part : {m_Comp, m_CompOverray, m_ChangeButtonCompIcon})
        part->setShown(m_SelectNo == Regions);
    for (const Ref<Node>& part : {m_Yasai, m_ChangeButtonYasaiIcon})
        part->setShown(m_SelectNo == Vegetables);
    spreadMarks();
}

namespace {

// Where the pictures of the mark lie on the map, with a little room around them for their pulse; none when nothing of
// it is seen.
std::optional<Rect> drawnOn(const Node& picture, const Node& mark)
{
    constexpr float room = 6;
    if (!mark.isVisible())
        return std::nullopt;
    std::optional<Rect> covers;
    for (const Drawable* part : mark.findAll<Drawable>()) {
        if (!part->node().isVisible())
            continue;
        const Image* image = dynamic_cast<const Image*>(part);
        const Rect area = image && image->mode() == Image::Mode::Native ? image->sprite().bounds()
            : image                                                     ? part->node().rect()
                                                                        : part->localBounds();
        const Rect piece = (picture.world().inverse() * part->node().world()).bounds(area);
        covers = covers ? Rect{glm::min(covers->min, piece.min), glm::max(covers->max, piece.max)} : piece;
    }
    if (covers)
        covers = Rect{covers->min - Vec2(room), covers->max + Vec2(room)};
    return covers;
}

// How far a mark seems from its place when its picture is drawn a step aside. A pin keeps its tip level with the place
// where it can: a step up or down costs a little more than one sideways. A name would rather go down, further under
// the place that it names.
float pinCost(Vec2 step)
{
    return glm::length(Vec2(step.x, step.y * 1.1f));
}

float nameCost(Vec2 step)
{
    return glm::length(Vec2(step.x, step.y < 0 ? step.y * 0.5f : step.y));
}

// The least step by which a picture clears everything taken. The nearest clear place touches what it clears, so each
// of its sides lies where it is now or against a side of something nearby; none when nothing near is clear.
std::optional<Vec2> leastStepClear(const Rect& covers, const std::vector<Rect>& taken, float (*cost)(Vec2))
{
    constexpr float gap = 0.5f;
    const auto clearOf = [&covers](const std::vector<Rect>& others, Vec2 step) {
        const Rect moved{covers.min + step, covers.max + step};
        return std::ranges::none_of(others, [&](const Rect& other) { return moved.overlaps(other); });
    };
    if (clearOf(taken, Vec2(0)))
        return Vec2(0);
    const Vec2 size = covers.max - covers.min;
    const float reach = 2 * std::max(size.x, size.y);
    const Rect near{covers.min - Vec2(reach), covers.max + Vec2(reach)};
    std::vector<Rect> nearby;
    std::vector<float> across{0}, along{0};
    for (const Rect& other : taken) {
        if (!other.overlaps(near))
            continue;
        nearby.push_back(other);
        across.insert(across.end(), {other.min.x - covers.max.x - gap, other.max.x - covers.min.x + gap});
        along.insert(along.end(), {other.min.y - covers.max.y - gap, other.max.y - covers.min.y + gap});
    }
    std::vector<std::pair<float, Vec2>> tries;
    for (const float x : across) {
        for (const float y : along)
            tries.emplace_back(cost({x, y}), Vec2(x, y));
    }
    std::ranges::sort(tries, {}, &std::pair<float, Vec2>::first);
    for (const auto& [_, step] : tries) {
        if (clearOf(nearby, step) && clearOf(taken, step))
            return step;
    }
    return std::nullopt;
}

} // namespace

// The house stays where it is. A travel pin, a region's badge, an event's mark, a tree, a field and last a place's name
// that would lie on something placed before it has its picture drawn the least way aside that clears them all,
// at the zoom that the map shows now; the mark itself keeps its place on the map.
void UIMap::spreadMarks()
{
    for (const auto& [mark, step] : m_stepsAside) {
        if (mark) {
            for (Node* part : mark->children())
                part->setLocalPosition(part->localPosition() - step);
        }
    }
    m_stepsAside.clear();
    m_spreadAtScale = m_MultiDraggable->scale();

    // Each picture where it would be drawn with nothing in its way, and the step that it takes aside; the house has no
    // mark here, since it never steps.
    struct Placed {
        Node* mark;
        float (*cost)(Vec2);
        Rect atRest;
        Vec2 step{0};
        Rect covers() const { return {atRest.min + step, atRest.max + step}; }
    };
    const Node& picture = *m_MapBase->parent();
    std::vector<Placed> placed;
    for (const Ref<Node>& home : {m_MapHome, m_MapAqua}) {
        if (const std::optional<Rect> covers = drawnOn(picture, *home))
            placed.push_back({nullptr, pinCost, *covers});
    }

    std::vector<std::pair<Node*, float (*)(Vec2)>> movers;
    for (const Ref<MapPin>& shop : m_ShopIcons)
        movers.emplace_back(&shop->node(), pinCost);
    for (const Ref<Node>& badge : m_CompIcons)
        movers.emplace_back(badge.get(), pinCost);
    for (const Ref<Node>& mark : m_MapIcons) {
        if (mark)
            movers.emplace_back(mark.get(), pinCost);
    }
    for (const auto* pins : {&m_DiaCoinIcons, &m_VegiIcons}) {
        for (const Ref<MapPin>& pin : *pins)
            movers.emplace_back(&pin->node(), pinCost);
    }
    for (const Ref<Node>& name : m_AreaName)
        movers.emplace_back(name.get(), nameCost);
    const auto coversBut = [&placed](std::initializer_list<size_t> left) {
        std::vector<Rect> taken;
        for (size_t i = 0; i < placed.size(); ++i) {
            if (std::ranges::find(left, i) == left.end())
                taken.push_back(placed[i].covers());
        }
        return taken;
    };
    for (const auto& [mark, cost] : movers) {
        const std::optional<Rect> covers = drawnOn(picture, *mark);
        if (!covers)
            continue;
        const Vec2 step = leastStepClear(*covers, coversBut({}), cost).value_or(Vec2(0));
        placed.push_back({mark, cost, *covers, step});
        if (step == Vec2(0))
            continue;
        // When it is only one other mark that is in the way, the two share the step, each going half of it the
        // other way, where that leaves both nearer their places and clear of the rest: two pins on one place stand
        // side by side, with the place between them.
        std::vector<size_t> inTheWay;
        for (size_t i = 0; i + 1 < placed.size(); ++i) {
            if (placed[i].covers().overlaps(*covers))
                inTheWay.push_back(i);
        }
        if (inTheWay.size() != 1 || !placed[inTheWay[0]].mark)
            continue;
        Placed& other = placed[inTheWay[0]];
        const Vec2 half = step / 2.0f, otherStep = other.step - half;
        if (std::max(cost(half), other.cost(otherStep)) >= std::max(cost(step), other.cost(other.step)))
            continue;
        const Placed shared{other.mark, other.cost, other.atRest, otherStep};
        const Rect sharedCovers = shared.covers(), moved{covers->min + half, covers->max + half};
        const std::vector<Rect> rest = coversBut({inTheWay[0], placed.size() - 1});
        const bool clear =
            std::ranges::none_of(rest, [&](const Rect& it) { return it.overlaps(sharedCovers) || it.overlaps(moved); });
        if (clear && !sharedCovers.overlaps(moved)) {
            other.step = otherStep;
            placed.back().step = half;
        }
    }

    for (const Placed& it : placed) {
        if (!it.mark || it.step == Vec2(0))
            continue;
        // The step is along the picture; the mark's own parts may be scaled.
        const Vec2 local = (picture.world().inverse() * it.mark->world()).inverse().direction(it.step);
        for (Node* part : it.mark->children())
            part->setLocalPosition(part->localPosition() + local);
        m_stepsAside.emplace_back(*it.mark, local);
    }
}

UIMap::Completion UIMap::completionOf(int caught, int total)
{
    if (caught == total)
        return {1, 100};
    constexpr float leastSeen = 0.1f;
    return {caught == 0 ? 0 : std::max(float(caught) / float(total), leastSeen), caught * 100 / total};
}

void UIMap::UpdateCompleteData()
{
    std::set<std::string> species;
    for (size_t region = 0; region < regions.size(); ++region) {
        for (const std::string& group : text::words(regions[region])) {
            const Strings fish = AreaData::m_Instance->GetAreaFishes(group);
            species.insert(fish.begin(), fish.end());
        }
        const auto caught =
            std::ranges::count_if(species, [](const std::string& id) { return playerData().CheckFishState(id) != -1; });
        const Completion completion = completionOf(int(caught), int(species.size()));
        const Node& badge = m_CompIcons.at(region)->child("Icon/Comp23");
        badge.get<Image>("Comp2").setFill(completion.fill);
        badge.get<Label>("CompText").setText(number::toText(completion.percent) + "%");
    }
}

void UIMap::declare(Fields& fields)
{
    MapView::declare(fields);
    FIELD(m_MapHome);
    FIELD(m_MapAqua);
    FIELD(m_AreaName);
    FIELD(m_CompIcons);
    FIELD(m_MultiDraggable);
    FIELD(m_Slider);
    FIELD(m_CoinDia);
    FIELD(m_Comp);
    FIELD(m_CompOverray);
    FIELD(m_Yasai);
    FIELD(m_ChangeButtonCoinDiaIcon);
    FIELD(m_ChangeButtonCompIcon);
    FIELD(m_ChangeButtonYasaiIcon);
    FIELD(m_ChangeButtonText);
    HANDLER(OnChangeButton);
}
