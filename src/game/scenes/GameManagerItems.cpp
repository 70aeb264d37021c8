/*
 * Moves items, fish and money in and out of the player's data. Ordinary items come in through
 * AddItem and leave through RemoveItem. A caught fish enters through UpdatePlayerData as an item
 * under its own GUID, and SellFish later removes it by that GUID. Spending and selling also
 * refresh the coin display.
 */
#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/master/FishData.h"
#include "data/master/ItemData.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishingRules.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int topLevel = 999;

} // namespace

void GameManager::AddItem(const std::string& _ID, int _Num, std::optional<Strings> _Value)
{
    playerData().SetItemState(_ID, _Num, std::move(_Value));
    exchangePowerItems();
}

void GameManager::giveItem(const std::string& id, int count)
{
    AddItem(id, count, m_Item->GetItemParam(id)->m_Value);
}

// These two are no longer in use, and turn into radars wherever they come from.
void GameManager::exchangePowerItems()
{
    for (const auto& [power, radar] : {std::pair{"Power01", "Radar01"}, {"Power02", "Radar02"}}) {
        if (const int count = playerData().CheckItemState(power); count > 0) {
            // The removal must come before the gift, because giveItem leads back here through
            // AddItem and would find the same count again, without end. With 3 Power01, the count
            // drops to 0 first, and the inner call then passes over them.
            RemoveItem(power, count);
            giveItem(radar, count);
        }
    }
}

int GameManager::RemoveItem(const std::string& _ID, int _Num)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the caller's may belong to the entry that goes
    const std::string id = _ID;
    // The number is a change, not a total, so a negative one takes away. What is returned is the
    // count still held.
    playerData().SetItemState(id, -_Num);
    return playerData().CheckItemState(id);
}

void GameManager::UseMoney(int _Value)
{
    // Widened before the sign is turned, since negating the lowest int would overflow.
    m_UI->UpdateCoin(playerData().AddMoney(-int64_t(_Value)));
}

void GameManager::refreshMoneyLabels()
{
    m_UI->UpdateCoin(playerData().GetMoney());
}

int GameManager::CheckFishValue(const std::string& _FishID, float _Size) const
{
    const Shared<FishData::FishParam> fish = m_Fish->GetFishParam(_FishID);
    // The size counts from 0 at the smallest to 1 at the largest, so the two limits must differ.
    // For a price of 100 and rank 2, a half-grown fish brings 0.5 * 100 * 2 * 0.8 + 100 = 180, and
    // the smallest brings 100.
    const float growth = (_Size - fish->m_SizeMin) / (fish->m_SizeMax - fish->m_SizeMin);
    return int(growth * float(fish->m_Sell) * float(fish->m_Rank) * 0.8f + float(fish->m_Sell));
}

void GameManager::SellFish(const std::string& _UniqueID, const std::string& _FishID, float _Size)
{
    // Priced and paid before the entry goes, as _FishID may be text that belongs to it.
    playerData().AddMoney(CheckFishValue(_FishID, _Size));
    RemoveItem(_UniqueID, 1);
    refreshMoneyLabels();
}

Strings GameManager::UpdatePlayerData(const FishControl& _Fish, float _FishSize)
{
    const FishData::FishParam& species = *_Fish.m_FishParams;
    if (const int level = playerData().GetLv(); level != topLevel)
        playerData().AddExp(fishing::experienceGain(species.m_Exp, species.m_Lv, level));

    // A size below the species' minimum is raised to it, which keeps the growth in CheckFishValue
    // from turning negative.
    const float size = std::max(_FishSize, species.m_SizeMin);
    const std::string sizeText = number::toText(size), now = DateTime::now().toText();
    // These values are found by position, as UpdateFishLock does, so their order must not change.
    Strings values{species.m_ID, species.m_Name, sizeText, now,   number::toText(species.m_Raise),
                   now,          sizeText,       "false",  "None"};
    playerData().SetFishState(species.m_ID, size);
    AddItemFish(_Fish.m_GUID, values);
    playerData().AddAquaState(_Fish.m_GUID);
    return values;
}

void GameManager::AddItemFish(const std::string& _GUID, Strings _Value)
{
    playerData().AddFishItemState(_GUID, 1, std::move(_Value));
}

void GameManager::UpdateFishLock(const std::string& _GUID, bool _Lock)
{
    playerData().SetItemValue(_GUID, GameUtils::FishItemValue::Lock, number::toText(_Lock));
}

int64_t GameManager::CheckExp(int _NowLv, int64_t _NowExp)
{
    return int64_t(float(GameConstant::NextExp(_NowLv, _NowExp)));
}
