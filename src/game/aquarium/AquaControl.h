// Brings one tank to life: it makes an actor for each listed fish, up to a limit, and keeps them swimming.
// It serves the player's tanks, which list caught fish by their own ids, and the exhibit, which lists species.
#pragma once

#include "base/Shared.h"
#include "data/GameConstant.h"
#include "game/fishing/FishControl.h"

class UIAquaAccessoryControl;

class AquaControl : public Component {
public:
    enum class AquaState { Play, Stop };
    // In a Free tank fish swim on, and take turns above the limit. In a Fixed one each makes one move and leaves.
    enum class AquaType { None, Free, Fixed };

    int m_FishLimit = 20;
    float m_FadeTime = 0.6f;
    AquaType m_AquaType = AquaType::Free;
    FishControl::FishType m_OnlyMoveType = FishControl::FishType::None; // if set, all but still fish move this way

    AquaState m_AquaState = AquaState::Stop;
    Shared<Strings> m_FishList = Shared<Strings>::make(); // shared with its owner
    std::vector<Ref<FishControl>> m_SpawnFishList;
    std::vector<Ref<UIAquaAccessoryControl>> m_AquaAccessory; // in the order of the tank's record

    void LifeCycle(); // each frame while it is shown
    void StartLifeCycle() { m_AquaState = AquaState::Play; }
    void StopLifeCycle();
    void RemoveFishList(const std::string& id); // only if it is swimming
    void keepInside();                          // after the width has changed: every fish swims on within the new one
    Strings GetSpawnList() const;

    void declare(Fields& fields) override;

private:
    FishControl& FishSpawn(const std::string& id);
    FishControl::FishType moveTypeOf(const FishControl& fish) const;
    void FreeMove(FishControl& fish);
    void FixedMove(FishControl& fish);
    void move(FishControl& fish);
    Routine FishDestroy(Ref<FishControl> fish, float time);

    bool m_SpawnListEmpty = false;
};

constexpr const char* fieldNames(AquaControl::AquaType)
{
    return "None Free Fixed";
}
