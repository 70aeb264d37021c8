// The battle screen: the timing gauge, both sides' bars, the pops and the buttons. It decides nothing.
// Its own node is shown for the whole attempt; FishingUIShow opens the gauge once a fish is on.
#pragma once

#include "engine/scene/Component.h"
#include "game/fishing/FishingRules.h"

class Button;
class ClipPlayer;
class Image;
class Label;
class Slider;

class UIFishing : public Component {
public:
    Ref<Node> m_Gauge;
    std::vector<Ref<Node>> m_Range; // the base, the wide zone, the narrow zone
    Ref<Node> m_ExceLine;           // the critical line
    Ref<Node> m_Pointer;            // its anchored x is what a tap is judged by; it has the ClipPlayer
    Ref<Button> m_Tap;
    Ref<Node> m_CancelButton; // holds the next
    Ref<Button> m_FishingCancelButton;
    Ref<Button> m_QuickButton;
    std::vector<Ref<Slider>> m_PlayerGauge, m_EnemyGauge; // the bar, then the trail that follows it down
    Ref<Node> m_New;
    Ref<Node> m_EnemyCommentFrame;
    float m_Speed = 1; // of the pointer

    void FishingUIShow();
    void FishingUIClose(bool gaugeReset);
    void ChangeFishingButton(bool hidden);
    void LockFishingQuickButton(bool lock);
    void showCancel(bool shown); // with the hint, while the gauge is closed
    void FishingHitPop(bool active);

    void PlayerHPShow();
    void PlayerHPReset();
    void PlayerHPClose();
    void UpdatePlayerName(const std::string& name);
    void UpdatePlayerLv(int level);
    void EnemyHPShow(int levelsAbove); // the player's level less the fish's
    void EnemyHPClose();
    void UpdateEnemyLv(int level);
    void InitEnemyDamage(float share);

    void setPointerSpeed(float speed);
    Routine SetFishRangeSize(float width, float time, bool placeLine);
    void showOnlyLine(); // the last boss: no zones, and the line in the middle
    fishing::Zone zoneAt(float x) const;

    // One exchange. The pointer stands still until one of the two bars has settled.
    void beginExchange();
    void FishingDamageSlider(fishing::Zone zone);
    void FishingFailedPop();
    void PlayerDamageAnimation(float shareLeft);
    void EnemyDamageAnimation(float shareLost);
    void ShowPlayerDamagePop(float damage);
    void ShowEnemyDamagePop(float damage);
    void endExchange();

    void ShowOnigiriEffect(int count);
    void UseOnigiriEffect();
    void CloseOnigiriEffect();

    static const char* taunt(int levelsAbove);

    void declare(Fields& fields) override;

private:
    void drain(const std::vector<Ref<Slider>>& bars, Node& warning, float share);
    void showDamage(Node& numbers, float damage) const;

    Ref<Node> m_Battle;  // the gauge and the buttons round it
    Ref<Node> m_Waiting; // the hint that stands in for them until the bite
    Ref<Node> m_Spark;   // bursts where the pointer was stopped
    Ref<Node> m_Block;   // the pop of a miss that a rice ball took
    Ref<Node> m_FishingHit;
    Ref<Node> m_PlayerHP, m_PlayerHPLimit, m_PlayerDamage;
    Ref<Node> m_EnemyHP, m_EnemyHPLimit, m_EnemyDamage;
    Ref<Image> m_PlayerIcon;
    Ref<Label> m_PlayerNameLabel, m_PlayerLvLabel, m_EnemyLvLabel, m_EnemyComment;
    std::vector<Ref<Node>> m_OnigiriList;
    std::vector<Ref<Node>> m_DamagePop; // by zone
    fishing::Zone m_zone = fishing::Zone::Miss;
};
