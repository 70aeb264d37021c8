// What the fishing items do, and the radar's display.
#include "game/fishing/FishingControl.h"

#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/fishing/EffectControl.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/UIFishing.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "shell/SoundManager.h"

namespace {

// The bait in use is known only by its size factor.
constexpr std::pair<float, const char*> Baits[] = {{1.2f, "Bait01"}, {1.5f, "Bait02"}, {2.0f, "Bait03"}};

} // namespace

Routine FishingControl::holdUp(Item item)
{
    ui().m_Fishing->ChangeFishingButton(true);
    co_await player().ItemUseAnimation(item->m_Sprite);
    ui().m_Fishing->ChangeFishingButton(false);
}

Routine FishingControl::UseDrink(float addPower, Item item)
{
    UIFishing& screen = *ui().m_Fishing;
    co_await holdUp(item);
    m_DrinkEffect = addPower;
    playSound("stateup");
    const float width = m_GaugeSize * addPower;
    screen.ChangeFishingButton(true);
    co_await screen.SetFishRangeSize(width <= 1 ? 0 : width, 1, false);
    screen.ChangeFishingButton(false);
}

Routine FishingControl::UseOnigiri(int addPower, Item item)
{
    co_await holdUp(item);
    m_OnigiriEffect = addPower;
    ui().m_Fishing->ShowOnigiriEffect(addPower);
}

Routine FishingControl::UseEat(int addPower, Item item)
{
    eventControl().ChangeEventMode(true);
    co_await player().ItemUseAnimation(item->m_Sprite);
    eventControl().ChangeEventMode(false);
    RechargeSelectLife(addPower);
}

Routine FishingControl::UseBait(float addPower, Item item)
{
    const int held = playerData().CheckItemState(item->m_ID);
    co_await holdUp(item);
    ui().m_Header->ShowBaitEffectInfo(item->m_Name, held, item->m_Icon);
    m_BaitEffect = addPower;
}

void FishingControl::CancelBait()
{
    ui().m_Header->CloseBaitEffectInfo();
    m_BaitEffect = 1;
}

void FishingControl::CheckItemEffect()
{
    m_DrinkEffect = 1;
    m_OnigiriEffect = -1;
    int left = 0;
    for (const auto& [factor, id] : Baits) {
        if (m_BaitEffect == factor)
            left = gameManager().RemoveItem(id, 1);
    }
    if (left == -1)
        CancelBait();
    else
        ui().m_Header->CountBaitEffectInfo(left);
}

Routine FishingControl::startTimedEffect(Item item)
{
    co_await holdUp(item);
    const DateTime now = DateTime::now(), end = now.addMinutes(GameUtils::GetItemEffectTime(item->m_Value));
    playerData().SetEffectState(item->m_ID, now.toText(), end.toText(), GameUtils::GetItemEffectNum(item->m_Value));
    EffectControl::showPanel(item->m_ID);
}

Routine FishingControl::UseSprinkle(float addPower, Item item)
{
    co_await startTimedEffect(item);
    m_SprinkleEffect = addPower;
    co_await until([this] { return isIdle(); }); // a quick cast may have hooked one of the fish meanwhile
    co_await AllFishDestroy();
    gameMain().ChangeAreaFish(); // a boss that the story is waiting for comes back too
}

Routine FishingControl::UseRader(float addPower, Item item)
{
    co_await startTimedEffect(item);
    m_RadarEffect = addPower;
    RadarMode(true);
    RaderNew();
}

Routine FishingControl::UseStamina(float addPower, Item item)
{
    co_await startTimedEffect(item);
    m_StaminaEffect = addPower;
}

Routine FishingControl::UseBox(int addPower, Item item)
{
    co_await startTimedEffect(item);
    m_BoxEffect = addPower;
}

void FishingControl::RadarMode(bool active)
{
    for (const FishSpawner* spawner : stageSpawners()) {
        for (const FishControl* fish : spawner->allFish())
            fish->m_LevelIcon->setShown(active);
    }
}

void FishingControl::RaderNew()
{
    for (const FishSpawner* spawner : stageSpawners()) {
        for (const FishControl* fish : spawner->allFish())
            fish->m_LevelIcon->child(0).setShown(playerData().CheckFishState(fish->m_FishParams->m_ID) == -1);
    }
}

namespace {

constexpr float LabelGap = 0.04f;  // world units between two labels, one over the other
constexpr float LabelEase = 0.25f; // of the way to its place, each frame
constexpr float LabelInk = 0.7f;   // of a label's width that its text takes

// A label and the badge over it, in the world, narrowed to the width of its text.
Rect drawnBounds(const Node& label)
{
    Rect bounds = label.world().bounds(label.rect());
    const Node& badge = label.child(0);
    if (badge.isShown()) {
        const Rect above = badge.world().bounds(badge.rect());
        bounds = {glm::min(bounds.min, above.min), glm::max(bounds.max, above.max)};
    }
    const float inset = bounds.size().x * (1 - LabelInk) / 2;
    return {bounds.min + Vec2(inset, 0), bounds.max - Vec2(inset, 0)};
}

} // namespace

// In a tight shoal the radar's labels would lie on top of one another: from the lowest up, each that would cover
// one already placed is lifted clear of it, and each eases back over its fish once the way is free.
void FishingControl::spreadRadarLabels()
{
    std::erase_if(m_labelRests, [](const auto& entry) { return !entry.first; });
    if (!isRadarOn())
        return;
    struct Placed {
        Node* node;
        Vec2 rest;
        Rect box;     // where it would be drawn at its own place
        size_t known; // labels at one height keep the order in which they were first seen, so that none swap places
    };
    std::vector<Placed> labels;
    for (const FishSpawner* spawner : stageSpawners()) {
        for (const FishControl* fish : spawner->allFish()) {
            Node& label = *fish->m_LevelIcon;
            if (!fish->m_FishActive || !label.isVisible())
                continue;
            auto known = std::ranges::find_if(m_labelRests, [&](const auto& entry) { return entry.first == &label; });
            if (known == m_labelRests.end())
                known = m_labelRests.insert(m_labelRests.end(), {Ref<Node>(label), label.anchoredPosition()});
            const Vec2 restInWorld =
                label.parent()->world().point(known->second + label.localPosition() - label.anchoredPosition());
            Rect box = drawnBounds(label);
            const Vec2 back = restInWorld - label.position();
            labels.push_back(
                {&label, known->second, {box.min + back, box.max + back}, size_t(known - m_labelRests.begin())});
        }
    }
    std::ranges::sort(
        labels, {}, [](const Placed& label) { return std::pair(std::round(label.box.min.y / LabelGap), label.known); });
    for (size_t i = 0; i < labels.size(); ++i) {
        Rect& box = labels[i].box;
        const float rest = box.min.y;
        for (size_t pass = 0; pass < i; ++pass) { // each pass lifts it over one more
            bool lifted = false;
            for (size_t j = 0; j < i; ++j) {
                if (box.overlaps(labels[j].box)) {
                    const float up = labels[j].box.max.y + LabelGap - box.min.y;
                    box = {box.min + Vec2(0, up), box.max + Vec2(0, up)};
                    lifted = true;
                }
            }
            if (!lifted)
                break;
        }
        Node& label = *labels[i].node;
        const float unitsPerWorld = 1 / glm::length(label.parent()->world().y);
        const float target = labels[i].rest.y + (box.min.y - rest) * unitsPerWorld;
        const Vec2 now = label.anchoredPosition();
        label.setAnchoredPosition({labels[i].rest.x, now.y + (target - now.y) * LabelEase});
    }
}

void FishingControl::refreshRadar()
{
    if (!isRadarOn())
        return;
    RadarMode(true);
    RaderNew();
}
