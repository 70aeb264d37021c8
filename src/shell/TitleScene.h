// The title: its music and slow pan, the start-up requests of the run, and the way into the game.
#pragma once

#include "shell/SceneTemplate.h"

class LoadingCoverImage;
class RvPushIOS;
class SkinData;
class UIPop;

class TitleScene : public SceneTemplate {
public:
    void _start() override;
    void _remove() override;

    void OnStartButton();
    void OnPrivacy();

    // Its two popups (game/ui/TitleScenePopups.cpp)
    void OnOpenSharePop();
    void OnCloseSharePop();
    void OnEnterShare();
    void OnOpenLinePop();
    void OnCloseLinePop();
    void OnEnterLine();

    void declare(Fields& fields) override;

private:
    void onStarted() override;
    void onAdjYChanged(float difference) override { AdjustUI(difference); }

    void declarePopups(Fields& fields);
    void LoadMuteSettings();
    void AdjustUI(float shift);
    Routine InitialProcess();
    Routine StartBGM();

    Ref<Node> m_HeaderFrame, m_FooterFrame, PrivacyPolicyButton, LineButton, ShareButton, ScreenCamera;
    Ref<LoadingCoverImage> m_cover;
    Ref<RvPushIOS> RvPush;
    Ref<UIPop> m_Pop;
    Ref<SkinData> m_SkinData;
    bool m_hasStarted = false;
};
