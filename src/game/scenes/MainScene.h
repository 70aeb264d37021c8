// The game scene's life in the app: fitting tall screens, going to the background and coming back.
// It is also the one place where rewarded videos are asked for and paid out.
#pragma once

#include "shell/SceneTemplate.h"

enum class RewardedAdResult;

class MainScene : public SceneTemplate {
public:
    static inline Ref<MainScene> m_Instance;

    std::string m_EventName; // the reward last asked for
    float m_FixWidth = 1;    // the stage's height over width, over the screen's

    void PlayRewardLifeStage();
    void PlayRewardLifeBattle();
    void PlayRewardOpenBox();
    void PlayRewardUnlockAqua();
    void PlayRewardDiaFountain();
    void PlayRewardMoneyTree();
    void PlayRewardQuestReset();
    void PlayRewardAquaFood();

    void HouchiBonus(); // what the aquarium building earned while the player was away

    void _start() override;
    void _remove() override;
    void _active() override;
    void _deactive() override;

private:
    void onCreated() override;
    void onScreenChanged() override { fitWidth(); }
    void onAdjYChanged(float difference) override { AdjustUI(difference); }
    void fitWidth();
    void AdjustUI(float shift);
    void PlayReward(const std::string& _EventName);
    void playLoggedReward(const std::string& name, int& counter, const std::string& label);
    void RewardedAdClosedCallback(RewardedAdResult result);
    void RewardCallback();
};
