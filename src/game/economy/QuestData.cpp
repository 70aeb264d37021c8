/*
 * Loads the quest definitions from their table at creation and finds them by giver. Reward names
 * come from BoxData instead, by level.
 */
#include "game/economy/QuestData.h"

#include "base/Log.h"
#include "data/master/TextTable.h"
#include "engine/scene/Fields.h"
#include "game/economy/BoxData.h"

void QuestData::onCreated()
{
    // These are column numbers, so their order has to match the table's columns.
    enum Column { Id, Type, Target, Amount, Title, Text, Givers };
    m_Instance = this;
    const TextTable table = TextTable::load("questData");
    for (const TextTable::Row& row : table.body()) {
        QuestParam quest{.m_ID = row.text(Id),
                         .m_Chara = text::words(row.text(Givers)),
                         .m_Title = row.text(Title),
                         .m_Text = row.lines(Text),
                         .m_Value = {row.text(Target), row.text(Amount)}};
        parseField(row.text(Type), quest.m_Type);
        // A row that names no giver is dropped and can't be found by id either.
        if (!quest.m_Chara.empty())
            m_QuestParams.push_back(Shared<QuestParam>::make(std::move(quest)));
    }
}

Shared<QuestData::QuestParam> QuestData::GetQuestParamChara(std::string_view charaId) const
{
    // The first match wins: someone named in several rows gets the earliest.
    for (const Shared<QuestParam>& quest : m_QuestParams) {
        if (contains(quest->m_Chara, charaId))
            return quest;
    }
    logWarning("ID Not Found");
    return nullptr;
}

std::string QuestData::GetRandomReword(int level)
{
    return BoxData::m_Instance->GetQuest01(level).at(0);
}
