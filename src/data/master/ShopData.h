// What each shop sells.
#pragma once

#include "base/Text.h"
#include "data/Records.h"
#include "engine/scene/Component.h"

class ShopData : public Component {
public:
    struct ShopParam {
        std::string m_ID;
        Strings m_ItemIDList;
    };

    static inline Ref<ShopData> m_Instance;
    Records<ShopParam> m_ShopParams;

    void ShopDataLoad();
    // Absent, with a warning, if there is none.
    Shared<ShopParam> GetShopParam(std::string_view id) const { return lookUpRecord(m_ShopParams, id); }

private:
    void onCreated() override;
};
