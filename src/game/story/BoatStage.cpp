/*
 * Holds the fixed facts of the four boats and answers how far each has come. Nothing is stored but
 * the number: progress is read from the flags at each call, so copies of a stage agree. Number 0
 * is used for a sign and must not reach parts() or talks(), which look up number - 1.
 */
#include "game/story/BoatStage.h"

#include "game/events/Verbs.h"

Strings BoatStage::parts() const
{
    // The order matters: the nth part belongs to the nth hint, and for boat 1 to the nth mark.
    static const std::array<Strings, count> parts{{{"Parts01", "Parts02", "Parts04"},
                                                   {"Parts07", "Parts08", "Parts06", "Parts05"},
                                                   {"Parts10", "Parts11", "Parts09"},
                                                   {"Parts15", "Parts14", "Parts13", "Parts12"}}};
    return parts.at(number - 1);
}

const BoatStage::Talks& BoatStage::talks() const
{
    static constexpr Talks talks[count]{
        {.call = 0, .workshop = 2, .missing = 4, .someLeft = 6, .allIn = 7, .pod = 1, .built = 1},
        {.call = 13, .workshop = 14, .missing = 15, .someLeft = 17, .allIn = 18, .pod = 11, .built = 11},
        {.call = 23, .workshop = 24, .missing = 25, .someLeft = 27, .allIn = 28, .pod = 21, .built = 21},
        {.call = 33, .workshop = 34, .missing = 35, .someLeft = 37, .allIn = 38, .pod = 31, .built = 31},
    };
    return talks[number - 1];
}

bool BoatStage::isCalledFor() const
{
    // Stays true after the launch, when the errand's own flags have been passed.
    return hasAnyFlag({called(), gathering()}) || isBuilt();
}

bool BoatStage::isBuilt() const
{
    // A launched boat counts as built even before its crossing.
    return hasAnyFlag({launched(), complete()});
}

bool BoatStage::needsBuying(const std::string& part) const
{
    return !scene::holds(boat()) && !scene::holds(part) && !hasFlag("Send_" + part);
}

int BoatStage::partsMissing() const
{
    // Counts deliveries, not belongings: a part that the player holds but has not handed over is
    // still missing.
    return int(std::ranges::count_if(parts(), [](const std::string& part) { return !hasFlag("Send_" + part); }));
}
