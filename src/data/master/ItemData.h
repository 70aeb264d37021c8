// Everything that the player can hold but fish: tackle, food, boats, story items and tank decorations.
// It is empty until the game scene's start-up calls ItemDataLoad.
#pragma once

#include "base/Text.h"
#include "data/Records.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class ItemData : public Component {
public:
    enum class ItemCategory { None, Fishing, Aqua, Other, Accessory_A, Accessory_B };

    struct ItemParam {
        std::string m_ID;
        ItemCategory m_Category = ItemCategory::None;
        SpriteRef m_Sprite;
        Template m_Icon; // the picture is its child "Sprite_001", or "Icon/Mask/MainImage" for a tank decoration
        std::string m_Name;
        std::string m_Text;
        std::string m_Effect; // no item has one yet
        Strings m_Value;      // seven cells; GameUtils reads them
        int m_Buy = 0;
        int m_Sell = 0;
    };

    Records<ItemParam> m_ItemParams;

    void ItemDataLoad();
    // Absent, with a warning, if there is none.
    Shared<ItemParam> GetItemParam(std::string_view id) const { return lookUpRecord(m_ItemParams, id); }
    Records<ItemParam> GetItemParams(std::string_view partOfId) const;
};
