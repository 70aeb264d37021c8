/*
 * Gathers the rows of Pro's dialogue tables into groups of lines, which GetTexts then finds by id.
 */
#include "data/master/TextData.h"

#include "data/master/Pro.h"

void TextData::onCreated()
{
    m_Instance = this;
    TextDataLoad();
}

void TextData::TextDataLoad()
{
    for (const TextTable* table : Pro::Instance().dialogueTables()) {
        const Records<TextGroup> groups = readGroups(*table);
        m_TextGroup.insert(m_TextGroup.end(), groups.begin(), groups.end());
    }
}

Records<TextData::TextGroup> TextData::readGroups(const TextTable& table)
{
    enum Column { Group = 1, Speaker, Text, Command };
    Records<TextGroup> groups;
    Shared<TextGroup> open;
    for (const TextTable::Row& row : table.body()) {
        const std::string& id = row.text(Group);
        // Runs before the blank check, so a blank row also closes the open group. The exchange
        // empties "open", which makes the next row with an id start a new group.
        if (open && open->m_ID != id)
            groups.push_back(std::exchange(open, nullptr));
        if (id.empty())
            continue;
        if (!open)
            open = Shared<TextGroup>::make({id});
        // These tables write a line break as "@n", not as the default of lines().
        open->m_StateList.push_back({row.text(Speaker), row.lines(Text, "@n"), row.text(Command)});
    }
    return groups;
}

Shared<TextData::Lines> TextData::GetTexts(std::string_view id) const
{
    return findRecord(m_TextGroup, id).field(&TextGroup::m_StateList);
}
