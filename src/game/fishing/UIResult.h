// The screen that shows a landed fish: its picture, rank and size, the experience counting up, and a level-up.
// The catch is in the player data before any of this is filled in.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

class Button;
class FishControl;
class Image;
class Label;
class Slider;
class Toggle;

class UIResult : public Component {
public:
    static constexpr auto RESULT_SHOW_ANIMATION = "UI_ResultShow";
    static constexpr auto RESULT_CLOSE_ANIMATION = "UI_ResultHide";
    static constexpr auto RESULT_FISHSIZE_UNIT = "cm";

    Ref<Node> m_Fish; // its first child is the picture
    Ref<Node> m_New;
    Ref<Toggle> m_Lock;
    Ref<Label> m_FishName, m_SizeNow, m_Level, m_Exp;
    Ref<Slider> m_SizeGauge, m_ExpGauge;
    Ref<Node> m_LevelUp;
    Ref<Node> m_Tap; // closes the level-up
    Ref<Button> m_Close;
    bool m_ResultClosing = false;

    void UpdateResultExp(); // before the catch's experience is added
    void UpdateResultData(const FishControl& fish, const Strings& values);
    void ResultShow();
    Routine ExpAnimation(int level, int64_t exp, int gain);
    Routine ShowLevelUp();
    void CloseLevelUp();
    Routine ResultClose(bool isAnimation);

    void declare(Fields& fields) override;

private:
    void SetResultRank(int rank);
    void SetResultSize(float min, float max, float now);
    void showProgress(int level, int64_t needed, float share);

    Ref<Label> m_Scientific, m_RankNum, m_SizeMin, m_SizeMax, m_Gain, m_PrevLevelLabel, m_NowLevelLabel;
    std::vector<Ref<Node>> m_Rank; // the lit stars
    Ref<Node> m_FullSize;
    Ref<Node> m_lockHint; // what the lock does, beside it for a species seen the first time
    Ref<Node> m_sizeCut;  // that a size from 10cm on is shown in whole centimetres, when that cut something off
    Ref<Image> m_ExpRodIcon, m_Rod;
    int m_PrevLevel = 1;
};
