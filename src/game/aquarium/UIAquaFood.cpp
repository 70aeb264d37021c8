/*
 * Fills each food's entry on the food screen from the item data and the player's stock, taking the
 * entry's node name as the item id.
 */
#include "game/aquarium/UIAquaFood.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/aquarium/UIAquaMoveObject.h"
#include "game/ui/Widgets.h"

#include <fmt/format.h>

void UIAquaFood::declare(Fields& fields)
{
    FIELD(m_FoodAqua);
    FIELD(m_FoodItems);
}

void UIAquaFood::SetFoodItem()
{
    for (const Ref<Node>& entry : m_FoodItems) {
        const Shared<ItemData::ItemParam> food = itemData().GetItemParam(entry->name());
        // A negative state counts as none: -1 gives "×00" and the "Off" twin, 7 gives "×07" and
        // "Use".
        const int owned = std::max(playerData().CheckItemState(food->m_ID), 0);
        entry->get<Label>("Name").setText(food->m_Name);
        entry->get<Label>("Help").setText(food->m_Text);
        entry->get<Label>("Count").setText(fmt::format("×{:02}", owned));
        showTwin(entry->child("Use"), entry->child("Off"), owned > 0);
    }
}
