/*
 * Binds the parts of a quest row and swaps the one at its right end when UIQuest asks for the
 * gauge or the claim button.
 */
#include "game/economy/UIQuestListObject.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

void UIQuestListObject::declare(Fields& fields)
{
    FIELD(m_Base);
    FIELD(m_Icon);
    FIELD(m_RewordIcon);
    FIELD(m_Title);
    FIELD(m_Purpose);
    FIELD(m_Level);
    FIELD(m_QuestCount);
    FIELD(m_DetailButton);
    FIELD(m_EnterButton);
    FIELD(m_GetButton);
    FIELD(m_QuestGauge);
}

void UIQuestListObject::showOnly(const Component& part)
{
    // Nodes are compared by address; a part outside these three would hide them all.
    for (Node* each : {&m_EnterButton->node(), &m_QuestGauge->node(), &m_GetButton->node()})
        each->setShown(each == &part.node());
}
