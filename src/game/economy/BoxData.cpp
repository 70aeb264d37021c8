/*
 * Turns the box table into boxes and draws item ids from them. On creation each block of rows
 * becomes one box, and the getters later pick a box by its place in that list, so the blocks must
 * keep their order in the table. The level chooses the box within its group, and SelectItemIDs
 * then makes independent draws from it.
 */
#include "game/economy/BoxData.h"

#include "base/Random.h"
#include "data/master/Pro.h"
#include "game/Hubs.h"

namespace {

constexpr size_t RowsPerBox = 50;
enum Column { BoxId = 1, ItemId = 3, Weight = 4 };
constexpr int FirstNormalBox = 0, FirstRareBox = 5, FirstQuestBox = 10;

int bandOf(int level, std::initializer_list<int> highestLevels)
{
    // Each bound still belongs to the lower band: with 20, 40, 60, 80, level 20 gives 0, level 21
    // gives 1 and level 81 gives 4.
    return int(std::ranges::count_if(highestLevels, [&](int highest) { return level > highest; }));
}

const std::string& drawItem(const BoxData::BoxParam& box)
{
    const std::string* winner = &box.m_BoxItem.at(0).m_ItemID;
    float highest = -1;
    for (const BoxData::BoxItemParam& entry : box.m_BoxItem) {
        // Weights of 10 and 5 win 75 and 25 % of the draws, not two thirds and one third.
        if (const float roll = Random::range(0.f, entry.m_Percent); roll > highest) {
            highest = roll;
            winner = &entry.m_ItemID;
        }
    }
    return *winner;
}

} // namespace

void BoxData::onCreated()
{
    m_Instance = this;
    for (const auto& rows : Pro::Instance().boxData.blocks(RowsPerBox)) {
        BoxParam& box = m_BoxItemParams.emplace_back();
        box.m_ID = rows.front().text(BoxId);
        box.m_Count = text::contains(box.m_ID, "NormalBox") ? 15 : 30;
        for (const TextTable::Row& row : rows) {
            if (!row.text(ItemId).empty())
                box.m_BoxItem.push_back({row.text(ItemId), row.real(Weight)});
        }
    }
}

Strings BoxData::GetNormal(int _Lv) const
{
    return SelectItemIDs(m_BoxItemParams.at(FirstNormalBox + bandOf(_Lv, {20, 40, 60, 80})), 5);
}

Strings BoxData::GetRare(int _Lv) const
{
    return SelectItemIDs(m_BoxItemParams.at(FirstRareBox + bandOf(_Lv, {20, 40, 60, 80})), 10);
}

Strings BoxData::GetQuest01(int _Lv) const
{
    return SelectItemIDs(m_BoxItemParams.at(FirstQuestBox + bandOf(_Lv, {20, 40, 70})), 1);
}

Strings BoxData::SelectItemIDs(const BoxParam& _Box, int _Limit)
{
    Strings ids(Random::range(_Limit, _Box.m_Count));
    for (std::string& id : ids) {
        id = drawItem(_Box);
        if ((id == "Power01" || id == "Power02") && !hasFlag("LimitRadar"))
            id = "Dia";
    }
    return ids;
}
