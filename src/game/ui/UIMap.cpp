#include "game/ui/UIMap.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/master/AreaData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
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
