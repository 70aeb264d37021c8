/*
 * Prepares a level 30 save whose 200 fish run through Fish001 to Fish060 in turn, so the first
 * twenty species come four times and the others three.
 */
#include "support/FullTanks.h"

#include "data/GameConstant.h"
#include "data/player/PlayerData.h"

PreparedSave fullTanks()
{
    constexpr int fishKept = 200, species = 60;
    PreparedSave save{.coins = 500'000, .level = 30, .items = {{"Dia", 300}, {"Bait01", 5}, {"Food01", 5}}};
    for (int i = 0; i < fishKept; ++i)
        save.fish.push_back({fmt::format("Fish{:03}", 1 + i % species)});
    save.edit = [](PlayerData& model) {
        for (int tank = 0; tank < GameConstant::AQUA_MAX_COUNT; ++tank)
            model.SetAquaUnlock(tank);
        // AddMaxAqua takes an increase, hence the subtraction.
        model.AddMaxAqua(GameConstant::AQUA_MAX_COUNT - model.GetMaxAqua());
    };
    return save;
}
