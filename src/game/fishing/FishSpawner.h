// The fish of one fishing place: it draws them from the spawn group that its node is named after, and lets them roam.
// Each child with a circle collider is a spawn area; fish use the whole square round the circle.
#pragma once

#include "data/master/AreaData.h"
#include "data/master/FishData.h"

class FishControl;

class FishSpawner : public Component {
public:
    struct MarkPlaces {
        Vec2 sign, level;
    };
    struct SpawnFish {
        Ref<FishControl> m_FishControl;
        int m_SpawnAreaNum = -1;
    };

    std::vector<Ref<Node>> m_SpawnAreaList;
    int m_DeepSpawnMax = 0;
    bool m_SpawnLock = false; // for the fishing core and the story: the spawner itself ignores it
    Template m_EventObject{"fish-event-mark"}, m_QuestObject{"fish-quest-mark"}, m_LevelObject{"fish-level-mark"};

    Shared<AreaData::AreaParam> m_AreaParam; // the table's own row, so the story can change its limit
    std::vector<SpawnFish> m_SpawnFishList, m_SpawnDeepFishList;

    void Init();
    Routine FishSpawn(bool setEvent); // tops up both lists; `setEvent` shows the new fishes' event marks
    void FishDestroy();               // forgets the fish that have been destroyed
    Routine FishAllDestroy();         // the deep fish stay

    std::vector<FishControl*> normalFish() const; // those that still exist
    std::vector<FishControl*> allFish() const;    // the normal ones, then the deep

    static Shared<FishData::FishParam> SelectSpawnFish(const AreaData::AreaParam& group, float sprinkle);

    void declare(Fields& fields) override;

private:
    SpawnFish create(const AreaData::AreaParam& group, MarkPlaces marks, bool setEvent);
    void addMarks(FishControl& fish, MarkPlaces marks, bool setEvent) const;
    Vec2 pointIn(int area) const;
    Routine FreeMove();

    RoutineHandle m_SpawnFreeMove;
};
