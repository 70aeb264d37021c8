#include "game/story/BoatStage.h"

#include "game/Hubs.h"

Strings BoatStage::parts() const
{
    static const std::array<Strings, count> parts{{{"Parts01", "Parts02", "Parts04"},
                                                   {"Parts07", "Parts08", "Parts06", "Parts05"},
                                                   {"Parts10", "Parts11", "Parts09"},
                                                   {"Parts15", "Parts14", "Parts13", "Parts12"}}};
    return parts.at(number - 1);
}

bool BoatStage::isBuilt() const
{
    return hasAnyFlag({launched(), complete()});
}

int BoatStage::partsMissing() const
{
    return int(std::ranges::count_if(parts(), [](const std::string& part) { return !hasFlag("Send_" + part); }));
}
