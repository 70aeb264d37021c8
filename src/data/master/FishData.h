// The fish species, in the order of the picture book. Row 0 is a placeholder, and the last three are tutorial fish.
// A lookup that finds nothing logs a warning and gives an absent row.
#pragma once

#include "base/Text.h"
#include "data/Records.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class FishData : public Component {
public:
    struct FishParam {
        std::string m_Name;
        std::string m_ID;
        int m_Lv = 0;
        int m_HP = 0;
        float m_Power = 0;     // percent by which it narrows the gauge
        float m_Agility = 100; // percent
        float m_Speed = 1;
        int m_Exp = 0;
        float m_SizeMin = 0; // cm
        float m_SizeMax = 0;
        int m_Sell = 0;
        Template m_Main;   // the actor, on the stage and in a tank
        Template m_Sprite; // the large picture for screens
        Template m_Icon;   // for lists
        std::string m_Scientific;
        std::string m_Comment;
        int m_Rank = 1;
        float m_Raise = 1; // days from the least size to the greatest
    };

    static inline Ref<FishData> m_Instance;
    Records<FishParam> m_FishParams;

    void FishDataLoad();
    Shared<FishParam> GetFishParam(std::string_view id) const { return lookUpRecord(m_FishParams, id); }
    Shared<FishParam> GetFishParamName(std::string_view name) const; // a miss is usual here, and only traced
    int GetFishNum(std::string_view id) const;                       // its row, or -1

    // The fish that a quest may ask for: no bosses and no tutorial fish.
    Strings GetAllLevelFish(int highestLevel) const;
    std::string GetRandomLevelFish(int highestLevel) const;
    Strings GetAllRankFish(int rank) const;
    std::string GetRandomRankFish(int rank) const; // empty if there is none

private:
    void onCreated() override;
};
