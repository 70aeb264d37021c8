// One row of the quest board. Its right end shows the accept button, the progress or the claim button.
#pragma once

#include "engine/scene/Component.h"

class Button;
class ClipPlayer;
class Image;
class Label;
class Slider;

class UIQuestListObject : public Component {
public:
    Ref<ClipPlayer> m_Base;
    Ref<Image> m_Icon, m_RewordIcon;
    Ref<Label> m_Title, m_Purpose, m_Level, m_QuestCount;
    Ref<Button> m_DetailButton, m_EnterButton, m_GetButton;
    Ref<Slider> m_QuestGauge;

    void showOnly(const Component& part); // one of the three

    void declare(Fields& fields) override;
};
