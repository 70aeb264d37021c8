// The fishing core: the cast, the bite, the gauge battle and its endings, life, items, and which fish are shown.
// It decides; the fish, the spawners and the two screens only carry out what it tells them (docs/fishing.md).
#pragma once

#include "data/master/FishData.h"
#include "data/master/ItemData.h"
#include "engine/tween/Tween.h"
#include "game/fishing/FishingRules.h"

class FishControl;
class FishSpawner;

class FishingControl : public Component {
public:
    using Item = Shared<ItemData::ItemParam>;

    // What is still needed of a hooked fish once its actor is gone.
    struct HookedFish {
        Shared<FishData::FishParam> m_FishParams;
        std::string m_SpawnerName;
        std::string m_GUID;
    };

    Ref<FishSpawner> m_FishSpawner;                  // the one that is refilled after an attempt
    std::vector<Ref<FishSpawner>> m_FishSpawnerList; // of the area that is shown
    Ref<FishControl> m_FishTarget;                   // on the hook now
    std::optional<HookedFish> m_LastHooked;          // outlives the attempt; the result's lock toggle needs its GUID
    std::string m_FishTargetName;                    // the species that last reached the line
    std::vector<Ref<FishControl>> m_FishTargetList;  // every fish called to the line in this attempt
    int m_FishHP = 0;
    float m_GaugeSize = 0;

    bool m_IsChecking = false;  // the float is in the water, and nothing has bitten yet
    bool m_IsFishing = false;   // from the bite to the end of the attempt
    bool m_SpawnPause = false;  // an attempt's end does not refill the spawner
    bool m_ResultLimit = false; // closing the result leaves the header and footer hidden, for the story
    bool m_RetryCancel = true;  // a lost battle offers no retry
    bool m_LevelUp = false;     // by the last catch

    float m_BaitEffect = 1;
    float m_FoodEffect = 1;
    float m_DrinkEffect = 1;
    int m_OnigiriEffect = -1; // misses still to be blocked
    float m_SprinkleEffect = 1;
    float m_RadarEffect = 0;
    float m_StaminaEffect = 1;
    int m_BoxEffect = 0;

    // The cast and the bite
    void Init();
    void CheckCastPointTag(); // each frame
    void CheckFishList();     // each frame
    Routine StartFishing();
    void ChangeFishing(bool change, bool changeUI);

    // The battle and its endings. A cancel or a close that comes at the wrong moment does nothing.
    Routine DamageCheck(Vec2 position);
    Routine RetryFishing();
    Routine FishingRetryCancel();
    Routine CancelFishing();
    Routine FishingResultClose(bool isAnimation);
    bool canCancel() const { return m_phase == Phase::Approach || m_phase == Phase::Battle; }
    bool canCloseResult() const { return m_phase == Phase::Result; }
    bool isIdle() const { return m_phase == Phase::Idle; }

    // Life
    void InitLife();     // credits the time spent away
    void RechargeLife(); // each frame while no fish is hooked
    void RechargeHalfLife() { refillLife(0.5f); }
    void RechargeSelectLife(int percent) { refillLife(float(percent) / 100); }
    void RechargeAllLife() { refillLife(1); }

    // Items
    Routine UseDrink(float addPower, Item item);
    Routine UseOnigiri(int addPower, Item item);
    Routine UseEat(int addPower, Item item);
    Routine UseBait(float addPower, Item item);
    Routine UseSprinkle(float addPower, Item item);
    Routine UseRader(float addPower, Item item);
    Routine UseStamina(float addPower, Item item);
    Routine UseBox(int addPower, Item item);
    void CancelBait();
    void RadarMode(bool active);
    void RaderNew();
    void spreadRadarLabels(); // each frame

    // Which fish are on the stage
    void AreaFishActive(const std::string& areaId);
    void AreaFishAdd(const std::string& areaId); // leaves the fish that are shown already
    void SpawnerFishActive(const std::string& areaId, const std::string& spawnerId);
    Routine AllFishActive(bool active);
    Routine AllFishDestroy();
    std::vector<Ref<FishControl>> GetFishes(const std::string& fishId) const; // of the current spawner
    std::vector<Ref<FishControl>> GetFishes(const std::string& spawnerId, const std::string& fishId) const;
    static std::vector<FishSpawner*> stageSpawners();

    void declare(Fields& fields) override;

private:
    void onUpdate() override { spreadRadarLabels(); }

    // Busy is any stretch that must run to its end: the throw, the bite, an exchange, an item, an ending.
    enum class Phase { Idle, Busy, Approach, Battle, Lost, Result };

    void NGFishing();
    std::vector<FishControl*> fishInReach() const;
    void callToLine(FishControl& fish);
    Routine FishingHit();
    void FixFishDirection();
    Tween zoomTo(float halfHeight);
    void scatterOthers() const;
    const FishData::FishParam& hooked() const { return *m_LastHooked.value().m_FishParams; }

    void FishStateSettings();
    void loseBattle();

    Routine ClearFishing();
    Routine StopFishing(bool clear, bool sound);
    Routine FailedFishing();
    void unhook();
    void leapOut(FishControl& fish) const;
    void dartAway(FishControl& fish) const;
    void splash(const Template& effect) const;
    float GetSizeRandom(float sizeMin, float sizeMax) const;
    void SizeEvent(float shareOfRange);
    static void reelIn();
    void keepBossWounds();
    void removeHookedFish();
    void releaseCalledFish();
    void refill();
    void closeAttempt();

    static void UseHitLife(float cost);
    static void refillLife(float share);
    static void showLife();

    static Routine holdUp(Item item);
    static Routine startTimedEffect(Item item);
    void CheckItemEffect();
    bool isRadarOn() const { return m_RadarEffect == 2; }
    void refreshRadar();

    void FishingEvent();
    void ClearEvent();
    void FaildEvent();
    void CancelEvent(bool isTarget);
    void ResultEvent();
    void catchDecoy();
    void hold(bool held);
    void markFish(const std::string& fishId) const;

    void SetFishSpawner(const FishControl& fish);
    void showArea(const std::string& areaId, bool hideOthers);

    std::vector<float> m_SizeCurve{0, 1}; // evenly spaced samples, from a draw of 0 to one of 1
    Template m_Splash, m_Ripple;
    Phase m_phase = Phase::Idle;
    std::vector<std::pair<Ref<Node>, Vec2>> m_labelRests; // each radar label's own place over its fish
    int m_LifeTimer = 0;                                  // frames
};
