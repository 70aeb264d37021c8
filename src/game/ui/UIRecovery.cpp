/*
 * Puts the stored date of the backup into the text, or nothing where no date is stored, and then
 * shows the pop.
 */
#include "game/ui/UIRecovery.h"

#include "data/store/MySQL.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "shell/MainEngine.h"

void UIRecovery::ShowRecoveryPop()
{
    const auto date = MainEngine::Instance().so->get<std::string>("m_SystemState.m_LastDate_bak");
    m_Text02->setText(text::replace(m_Text02->text(), "@1", date.value_or("")));
    node().show();
}

void UIRecovery::declare(Fields& fields)
{
    FIELD(m_Text02);
}
