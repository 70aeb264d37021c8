// The illustrated help: paged books, opened by number, and the hints that point at a button during the first steps.
// What follows the closing of a book is for UIManager's handler to decide.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class OpacityGroup;
class UIMainTutorialObject;

class UITutorial : public Component {
public:
    Ref<Node> m_MainTutorial;
    Ref<Image> m_MainBase;
    Ref<OpacityGroup> m_MainFrame;
    std::vector<Ref<UIMainTutorialObject>> m_MainTutorials;
    Ref<Node> m_Close, m_NextButton, m_BackButton;
    std::vector<Ref<Node>> m_SubTutorials;
    Ref<Node> m_ClearTutorial;
    Ref<Image> m_ClearBase;
    Ref<OpacityGroup> m_ClearFrame;
    int m_NowPage = 0, m_MaxPage = 0, m_SelectNum = 0;

    void ShowMainTutorial(int _Num); // at its first page, unseen until PlayMainTutorial
    void PlayMainTutorial();
    void showAtOnce(int book); // fully seen, and closable from its first page
    void ChangePage(int _Add);
    void CheckButton(int _Add);
    void CloseMainTutorial();
    void ShowSubTutorial(int _Num);
    void CloseSubTutorial(int _Num);
    void ShowClearTutorial();
    void CloseClearTutorial();

    void declare(Fields& fields) override;

private:
    void onCreated() override;
    void onUpdate() override;

    Ref<Label> m_pageLabel;
};
