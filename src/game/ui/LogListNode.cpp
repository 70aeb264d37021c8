/*
 * Fills a row from two parallel lists of the play log, by a number counted from 1.
 */
#include "game/ui/LogListNode.h"

#include "data/master/Pro.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

void LogListNode::OnUpdateData(int index, int)
{
    m_index = size_t(index);
    loadData();
}

void LogListNode::loadData()
{
    const Pro& log = Pro::Instance();
    // Row 1 shows entry 0. With five names, rows 0 and 6 are blank, and so is a negative index,
    // which becomes a huge size_t.
    const bool exists = m_index >= 1 && m_index <= log.logEventNames.size();
    eventNameText->setText(exists ? log.logEventNames[m_index - 1] : "");
    eventBattleNumText->setText(exists ? log.logEventBattleNums.at(m_index - 1) : "");
}

void LogListNode::declare(Fields& fields)
{
    FIELD(eventNameText);
    FIELD(eventBattleNumText);
}
