#include "game/story/BoatStage.h"

#include "game/events/Verbs.h"

Strings BoatStage::parts() const
{
    static const std::array<Strings, count> parts{{{"Parts01", "Parts02", "Parts04"},
                                                   {"Parts07", "Parts08", "Parts06", "Parts05"},
                                                   {"Parts10", "Parts11", "Parts09"},
                                                   {"Parts15", "Parts14", "Parts13", "Parts12"}}};
    return parts.at(number - 1);
}

bool BoatStage::isCalledFor() const
{
    return hasAnyFlag({called(), gathering()}) || isBuilt();
}

bool BoatStage::isBuilt() const
{
    return hasAnyFlag({launched(), complete()});
}

bool BoatStage::needsBuying(const std::string& part) const
{
    return !scene::holds(boat()) && !scene::holds(part) && !hasFlag("Send_" + part);
}

int BoatStage::partsMissing() const
{
    return int(std::ranges::count_if(parts(), [](const std::string& part) { return !hasFlag("Send_" + part); }));
}
