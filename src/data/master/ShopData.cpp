/*
 * Cuts Pro's shop table into blocks of 15 rows and makes one shop from each.
 */
#include "data/master/ShopData.h"

#include "data/master/Pro.h"

namespace {

enum Column { Shop = 1, Item = 3 };
constexpr size_t RowsPerShop = 15;

} // namespace

void ShopData::onCreated()
{
    m_Instance = this;
    ShopDataLoad();
}

void ShopData::ShopDataLoad()
{
    m_ShopParams.clear();
    for (const auto block : Pro::Instance().shopData.blocks(RowsPerShop)) {
        // The shop's id is read from the block's first row only.
        const auto shop = Shared<ShopParam>::make({block.front().text(Shop)});
        for (const TextTable::Row& row : block) {
            // Shops with fewer than 15 items leave cells blank.
            if (!row.text(Item).empty())
                shop->m_ItemIDList.push_back(row.text(Item));
        }
        m_ShopParams.push_back(shop);
    }
}
