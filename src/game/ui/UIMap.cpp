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

constexpr auto unknownPlace = "？？？";

// Where the pictures of the mark lie on the map, with a little room around them for their pulse; none when nothing of
// it is seen.
std::optional<Rect> drawnOn(const Node& picture, const Node& mark)
{
    constexpr float room = 6;
    if (!mark.isVisible())
        return std::nullopt;
    std::optional<Rect> covers;
    for (const Drawable* part : mark.findAll<Drawable>()) {
        const Label* label = dynamic_cast<const Label*>(part);
        if (!part->node().isVisible() || (label && label->text() == unknownPlace))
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

} // namespace

// The house and the travel pins stay where they are. A tree, a field, an event's mark and then a place's name that
// would lie on one of them, or on anything placed before it, has its picture drawn a little aside, the shortest way
// that clears them all, at the zoom that the map opens with; the mark itself keeps its place on the map.
void UIMap::spreadMarks()
{
    for (const auto& [mark, step] : m_stepsAside) {
        if (mark) {
            for (Node* part : mark->children())
                part->setLocalPosition(part->localPosition() - step);
        }
    }
    m_stepsAside.clear();

    const Node& picture = *m_MapBase->parent();
    std::vector<Rect> taken;
    for (const Ref<Node>& home : {m_MapHome, m_MapAqua}) {
        if (const std::optional<Rect> covers = drawnOn(picture, *home))
            taken.push_back(*covers);
    }
    for (const Ref<MapPin>& shop : m_ShopIcons) {
        if (const std::optional<Rect> covers = drawnOn(picture, shop->node()))
            taken.push_back(*covers);
    }

    // A pin steps the shortest way, sideways before up or down at the same distance, so that its tip stays level
    // with the place where it can; a name goes down first, further under the place that it names, at half the cost.
    constexpr float stride = 6, farthest = 240;
    const auto steps = [](float downCost) {
        std::vector<Vec2> tries{Vec2(0)};
        for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            for (float distance = stride; distance <= farthest; distance += stride)
                tries.push_back(way * distance);
        }
        std::ranges::stable_sort(tries, {}, [downCost](Vec2 v) { return v.y < 0 ? -v.y * downCost : glm::length(v); });
        return tries;
    };
    const std::vector<Vec2> pinTries = steps(1), nameTries = steps(0.5f);

    std::vector<std::pair<Node*, const std::vector<Vec2>*>> movers;
    for (const auto* pins : {&m_DiaCoinIcons, &m_VegiIcons}) {
        for (const Ref<MapPin>& pin : *pins)
            movers.emplace_back(&pin->node(), &pinTries);
    }
    for (const Ref<Node>& mark : m_MapIcons) {
        if (mark)
            movers.emplace_back(mark.get(), &pinTries);
    }
    for (const Ref<Node>& name : m_AreaName)
        movers.emplace_back(name.get(), &nameTries);
    for (const auto& [mark, tries] : movers) {
        const std::optional<Rect> covers = drawnOn(picture, *mark);
        if (!covers)
            continue;
        const auto clear = [&](Vec2 step) {
            const Rect moved{covers->min + step, covers->max + step};
            return std::ranges::none_of(taken, [&](const Rect& other) { return moved.overlaps(other); });
        };
        const auto free = std::ranges::find_if(*tries, clear);
        const Vec2 step = free == tries->end() ? Vec2(0) : *free;
        taken.push_back({covers->min + step, covers->max + step});
        if (step == Vec2(0))
            continue;
        // The step is along the picture; the mark's own parts may be scaled.
        const Vec2 local = (picture.world().inverse() * mark->world()).inverse().direction(step);
        for (Node* part : mark->children())
            part->setLocalPosition(part->localPosition() + local);
        m_stepsAside.emplace_back(*mark, local);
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
