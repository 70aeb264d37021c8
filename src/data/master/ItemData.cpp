/*
 * Builds the typed item records from Pro's item table and filters them by part of an id. Tank
 * decorations take their picture path and icon template from the id, other items from the table's
 * picture cell.
 */
#include "data/master/ItemData.h"

#include "data/master/Pro.h"

namespace {

// Columns 0 and 3 are not read.
enum Column { Id = 1, Category, Picture = 4, Name, Text, Buy, Sell, FirstValue, LastValue = 15 };

// A tank decoration is known by a word in its id, and its picture by the id itself.
std::optional<std::string> decorationPicture(const std::string& id)
{
    // The first match wins, so an id with both "Accessory" and "Back" gets the accessory path.
    // "Theme01" would give "tank/Theme01_icon".
    if (text::contains(id, "Accessory"))
        return "accessory/" + id;
    if (text::contains(id, "Theme") || text::contains(id, "Back") || text::contains(id, "Floor"))
        return "tank/" + id + "_icon";
    return std::nullopt;
}

ItemData::ItemParam readItem(const TextTable::Row& row)
{
    const auto decoration = decorationPicture(row.text(Id));
    const std::string picture = decoration ? *decoration : row.text(Picture);
    // The category cell holds the enum's number, so reordering ItemCategory would change what the
    // table means.
    ItemData::ItemParam item{
        .m_ID = row.text(Id),
        .m_Category = ItemData::ItemCategory(row.integer(Category)),
        .m_Sprite = SpriteRef::find(picture),
        .m_Icon = Template(decoration ? "decoration-icon" : "item-icon", {{"item", row.text(Id)}, {"sprite", picture}}),
        .m_Name = row.lines(Name),
        .m_Text = row.lines(Text),
        .m_Buy = row.integer(Buy),
        .m_Sell = row.integer(Sell),
    };
    item.m_Value.reserve(LastValue - FirstValue + 1);
    // Both ends are included: columns 9 to 15 give seven values. Blank cells are kept, so value 0
    // is column 9 in each item.
    for (size_t column = FirstValue; column <= LastValue; ++column)
        item.m_Value.push_back(row.text(column));
    return item;
}

} // namespace

void ItemData::ItemDataLoad()
{
    m_ItemParams.clear();
    m_ItemParams.reserve(Pro::Instance().itemData.body().size());
    for (const TextTable::Row& row : Pro::Instance().itemData.body())
        m_ItemParams.push_back(Shared<ItemParam>::make(readItem(row)));
}

Records<ItemData::ItemParam> ItemData::GetItemParams(std::string_view partOfId) const
{
    // Filters a copy of the list, so the master list stays whole.
    Records<ItemParam> items = m_ItemParams;
    std::erase_if(items, [partOfId](const auto& item) { return !text::contains(item->m_ID, partOfId); });
    return items;
}
