// Which fish live where: the spawn groups, the groups that are active in each area, and the maps shown with it.
// A lookup that finds nothing logs a warning and gives an absent result.
#pragma once

#include "base/Text.h"
#include "data/Records.h"
#include "engine/scene/Component.h"

class AreaData : public Component {
public:
    struct AreaFish {
        std::string m_FishID; // or the fish's name
        float m_Percent = 0;  // not a share: each entry draws between this and 100, and the highest draw spawns
    };
    struct AreaParam {
        std::string m_ID; // also the name of its spawner
        std::string m_Place;
        int m_MaxSpawn = 0; // story scripts change it
        std::vector<AreaFish> m_AreaFishes;
    };
    struct AreaSpawnSetting {
        std::string m_AreaID;
        Strings m_AreaParamID;
    };
    struct AreaLoadSetting {
        std::string m_AreaID;
        Strings m_AreaNumList;
    };

    static inline Ref<AreaData> m_Instance;
    Records<AreaParam> m_AreaParams;
    Records<AreaSpawnSetting> m_AreaSpawn;
    Records<AreaLoadSetting> m_AreaLoad;

    Shared<AreaParam> GetAreaParam(std::string_view id) const { return lookUpRecord(m_AreaParams, id); }
    Strings GetAreaFishes(std::string_view partOfGroupId) const;  // fish ids, each once
    Shared<AreaParam> GetAreaFish(std::string_view fishId) const; // the first group that holds it
    Shared<Strings> GetAreaSpawnList(std::string_view areaId) const;
    Shared<Strings> GetAreaLoad(std::string_view areaId) const;

private:
    void onCreated() override;
};
