/*
 * Grows the fish with the time that has passed and runs the food of the tank shown. FoodEnter
 * writes a food's start, end and effect into the record. FoodTimer, called from AquaUpdate, counts
 * down and, once the end is reached, grows the listed fish before it resets the food, because
 * growth is worked out from that record. CheckAquaFood carries the present food to the header and
 * to the effects on the fish.
 */
#include "base/Number.h"
#include "data/GameUtils.h"
#include "data/master/ItemData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/AquaRules.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/KeptFish.h"
#include "game/aquarium/UIAquaFood.h"
#include "game/aquarium/UIAquaHeader.h"
#include "game/aquarium/UIAquaMove.h"
#include "game/aquarium/UIAquaMoveObject.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"
#include "shell/SoundManager.h"

#include <cmath>

void GameAqua::FishGrowingUp(const std::string& guid)
{
    using Value = GameUtils::FishItemValue;
    const auto fish = KeptFish::find(guid);
    if (!fish)
        return;
    // Without the flag no fish grows, and the stored size stays as it is.
    if (!hasFlag("LimitGrow"))
        return;

    PlayerData& player = playerData();
    const float full = fish->species->m_SizeMax;
    const double gain = aqua::growth(tank(), fish->sizeRange(), fish->raise, DateTime::now());
    // The gain stops at the full size: 48 plus a gain of 5, with a full size of 50, is stored as
    // 50.
    const std::string size = number::toText(std::min(float(fish->size + gain), full));
    player.SetItemValue(guid, Value::Size, size);
    // Makes sure that an early save has the Growth value before at() reads it. Only "None" turns
    // into "Max", so a fish with another mark keeps it.
    addGrowthMark(guid);
    if (number::toFloat(size) >= full && player.GetItemValue(guid)->at(Value::Growth) == "None")
        player.SetItemValue(guid, Value::Growth, "Max");
}

// Early saves have no such value: it starts as "None".
void GameAqua::addGrowthMark(const std::string& guid)
{
    // A size equal to the index means that Growth is exactly the next value to append.
    if (playerData().GetItemValue(guid)->size() == GameUtils::FishItemValue::Growth)
        playerData().AddItemValue(guid, "None");
}

void GameAqua::AllFishGrowingUp()
{
    for (const std::string& guid : playerData().GetAllFishItemGUID())
        FishGrowingUp(guid);
}

void GameAqua::FoodEnter(const std::string& itemId)
{
    playSound("pocha");
    const Strings& food = itemData().GetItemParam(itemId)->m_Value;
    const DateTime now = DateTime::now();
    playerData().SetFoodStartTime(m_AquaNum, now.toText());
    playerData().SetFoodEndTime(m_AquaNum, now.addMinutes(GameUtils::GetItemEffectTime(food)).toText());
    playerData().SetFoodState(m_AquaNum, GameUtils::GetItemEffectNum(food));
    ui().m_AquaMove->UpdateMoveFishFood();
    if (playerData().CheckItemState(itemId) > 0)
        gameManager().RemoveItem(itemId, 1);
    UpdateFishList(true);
    CheckAquaFood();
    m_flakes->play();
}

void GameAqua::FoodTimer()
{
    if (tank().m_FoodEndTime.empty())
        return;
    // When foodEnd gives no time, the food counts as ended.
    if (const auto end = aqua::foodEnd(tank()); end && *end > DateTime::now()) {
        ui().m_AquaHeader->UpdateFoodTimer(*end - DateTime::now());
        return;
    }
    CreateFishList(); // only listed fish grow, and the tank may not have been opened since they came
    UpdateFishList(true);
    CheckAquaFood();
    playerData().SetFoodStartTime(m_AquaNum, "");
    playerData().SetFoodEndTime(m_AquaNum, "");
    playerData().SetFoodState(m_AquaNum, 1);
    ui().m_AquaMove->UpdateMoveFishFood();
    ui().m_AquaHeader->FoodInfoEmpty();
}

void GameAqua::CheckAquaFood()
{
    const auto food = aqua::foodOf(tank());
    ui().m_AquaHeader->FoodInfoChange(food ? aqua::foods[*food].id : "");
    for (const Ref<FishControl>& fish : view().m_SpawnFishList)
        CheckAquaFoodFish(*fish);
}

void GameAqua::CheckAquaFoodFish(FishControl& fish)
{
    constexpr size_t bestFood = std::size(aqua::foods) - 1; // it shows only on fish that can still grow
    const auto food = aqua::foodOf(tank());
    const auto kept = KeptFish::find(fish.m_GUID);
    // With the best food, a fish of size 29.7 and a full size of 30 still shines, as 29 is below
    // 30; at 30 it stops. Without food no index matches, so all effects are hidden.
    const bool shines = kept && (food != bestFood || std::floor(kept->size) < kept->species->m_SizeMax);
    for (size_t i = 0; i < std::size(aqua::foods); ++i)
        fish.m_Effects.at(i)->node().setShown(shines && food == i);
}

void GameAqua::UpdateFoodState()
{
    ui().m_AquaFood->m_FoodAqua->showTank(tank());
    ui().m_AquaFood->SetFoodItem();
}
