/*
 * Cuts the capsule table into blocks of fifteen rows and builds one line-up from each, then
 * answers which of its prizes belong to a tier. The table must therefore keep its fixed block
 * size.
 */
#include "data/master/CapsuleData.h"

#include "data/master/Pro.h"

namespace {

// Starts at 1 because column 0 is not read.
enum Column { LineUp = 1, Prize, Tier, Category };
constexpr size_t RowsPerLineUp = 15;

} // namespace

void CapsuleData::onCreated()
{
    m_Instance = this;
    CapsuleDataLoad();
}

void CapsuleData::CapsuleDataLoad()
{
    // Cleared first, so that loading again does not list each line-up twice.
    m_CapsuleParams.clear();
    for (const auto block : Pro::Instance().capsuleData.blocks(RowsPerLineUp)) {
        // The id comes from the block's first row alone.
        const auto lineUp = Shared<CapsuleParam>::make({block.front().text(LineUp)});
        for (const TextTable::Row& row : block) {
            // Rows without a prize are skipped, so a line-up can hold fewer than fifteen.
            if (!row.text(Prize).empty())
                lineUp->m_CapsuleItem.push_back(
                    {row.text(Prize), row.real(Tier), CapsuleCategory(row.integer(Category))});
        }
        m_CapsuleParams.push_back(lineUp);
    }
}

std::vector<CapsuleData::CapsuleItemParam> CapsuleData::CapsuleParam::GetCapsuleParam(float percent) const
{
    std::vector<CapsuleItemParam> prizes = m_CapsuleItem;
    std::erase_if(prizes, [percent](const CapsuleItemParam& prize) { return prize.m_Percent != percent; });
    return prizes;
}
