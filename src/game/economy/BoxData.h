// What treasure boxes hold and what quests pay: the blocks of the box table, and the draws from them.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

class BoxData : public Component {
public:
    struct BoxItemParam {
        std::string m_ItemID;
        float m_Percent = 0; // not a share: each entry draws up to this, and the highest draw wins
    };
    struct BoxParam {
        std::string m_ID;
        int m_Count = 0; // a box holds fewer items than this
        std::vector<BoxItemParam> m_BoxItem;
    };

    static inline Ref<BoxData> m_Instance;
    std::vector<BoxParam> m_BoxItemParams;

    // Item ids, which may repeat.
    Strings GetNormal(int _Lv) const;
    Strings GetRare(int _Lv) const;
    Strings GetQuest01(int _Lv) const;
    static Strings SelectItemIDs(const BoxParam& _Box, int _Limit);

private:
    void onCreated() override;
};
