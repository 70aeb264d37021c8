// A caught fish as the aquarium reads it from the inventory, at one moment.
// Finding it checks it, so that a fish that has left or that a save has damaged is simply not there.
#pragma once

#include "base/DateTime.h"
#include "data/master/FishData.h"

struct KeptFish {
    std::string guid, name;
    Shared<FishData::FishParam> species;
    float size = 0, firstSize = 0, raise = 1;
    DateTime caught;
    bool locked = false;
    bool justGrown = false; // at full size, and the player has not yet been told

    static std::optional<KeptFish> find(const std::string& guid);
    static std::vector<KeptFish> inAllTanks(); // tank by tank

    float sizeRange() const { return species->m_SizeMax - species->m_SizeMin; }
    int priceAt(float itsSize) const;
};
