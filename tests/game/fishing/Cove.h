// A begun game whose home cove holds one species, of a strength that the test chooses.
#pragma once

#include "data/player/PlayerData.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/FishingControl.h"
#include "game/fishing/UIFishing.h"
#include "game/fishing/UIResult.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "support/BegunGame.h"
#include "support/verbs/Fishing.h"

#include <gmock/gmock.h>

class Cove : public BegunGame {
public:
    static constexpr Angler flawless{.error = 0};

    explicit Cove(PreparedSave save = {}) : BegunGame(std::move(save), {.pictures = "fishing"}) {}

    static FishSpawner& sea() { return *gameMain().GetFishSpawner("Area01a"); }
    static float gauge() { return ui().m_Footer->m_LifeGauge->value(); }

    // At power 50 the wide zone reaches 129 from the middle and the narrow one 38.
    FishData::FishParam& stock(const std::string& id, int level, int hp)
    {
        FishData::FishParam& species = *fishData().GetFishParam(id);
        species.m_Lv = level;
        species.m_HP = hp;
        species.m_Power = 50;
        species.m_Agility = 100;
        sea().m_AreaParam->m_AreaFishes = {{id, 100}};
        for (FishControl* fish : sea().allFish())
            fish->node().destroy();
        fishingCore().AreaFishActive("Area01");
        step();
        return species;
    }

    // Each keeps to the side of the gauge that the critical line is not on.
    void miss() { tapGaugeAt(*this, awayFromLine(190)); }
    void hitWide() { tapGaugeAt(*this, awayFromLine(85)); }
    void hitNarrow() { tapGaugeAt(*this, awayFromLine(25)); }
    void hitLine() { tapGaugeAt(*this, line()); }

private:
    static float line() { return ui().m_Fishing->m_ExceLine->localPosition().x; }
    static float awayFromLine(float x) { return line() > 0 ? -x : x; }
};
