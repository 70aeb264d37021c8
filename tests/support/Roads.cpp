/*
 * Keeps the road to each area in one constant table, which is given out whole by roads() or
 * searched by roadTo(). Every row starts from Area01 or from the area of an earlier row, so
 * following "from" again and again ends at home.
 */
#include "support/Roads.h"

#include "base/Fault.h"

namespace {

// The way to AreaEX8, for instance, goes back over Area05 and Area04 to Area01, and its gates in
// walking order are UnlockArea004, UnlockArea001 and UnlockArea005. An empty gate list holds the
// place where a passage alone bars the road.
const Road Roads[]{
    {"Area02", "Area01"},
    {"Area03", "Area02", {"UnlockBridge002-1"}},
    {"Area04", "Area01", {"UnlockArea004"}, {}, {"UnlockArea001"}},
    {"AreaEX1", "Area04"},
    {"Area05", "Area04", {"UnlockArea001"}, {}, {"UnlockArea002"}},
    {"AreaEX8", "Area05", {"UnlockArea005"}},
    {"Area06", "Area01", {"UnlockArea002"}, {}, {"UnlockBridge02"}},
    {"Area07", "Area06", {}, "AreaBlock001b"},
    {"Area08", "Area07", {"UnlockArea008-1"}},
    {"Area09", "Area07", {"UnlockArea009-1"}},
    {"AreaEX2", "Area09", {"UnlockArea009-2"}},
    {"Area10", "Area09"},
    {"AreaEX4", "Area10", {"UnlockArea010"}},
    {"Area11", "Area10"},
    {"Area12", "Area11", {"UnlockArea012"}},
    {"Area13", "Area12", {"UnlockBridge012", "UnlockArea013"}},
    {"Area14", "Area12", {"UnlockBridge012", "UnlockArea014"}},
    {"Area15", "Area14", {"UnlockArea015"}},
    {"Area16", "Area15", {}, "AreaBlock002b"},
    {"AreaEX6", "Area16", {"UnlockArea016"}},
    {"AreaEX5", "Area16"},
    {"Area17", "AreaEX5", {"UnlockArea017"}},
    {"Area18", "AreaEX5", {"UnlockArea018"}},
    {"Area19", "Area18", {"UnlockArea019"}},
    {"Area20", "Area19", {"UnlockArea020"}},
    {"Area21", "Area20", {"UnlockArea021"}},
    {"Area22", "Area21", {"UnlockArea022"}},
    {"Area23", "Area21", {"UnlockArea023"}},
    {"AreaEX9", "Area23", {"UnlockBridge023"}},
    {"Area24", "Area23", {"UnlockArea024"}},
    {"Area25", "Area24", {"UnlockArea025"}},
    {"Area26", "Area24", {}, "AreaBlock003b"},
    {"Area27", "Area26", {"UnlockArea027"}},
    {"AreaEX3", "Area27", {"UnlockArea028"}},
    {"Area28", "Area27"},
    {"Area29", "Area28", {"UnlockArea029"}, "AreaBlock004b"},
    {"Area30", "Area28", {"UnlockArea030"}, "AreaBlock004b"},
    {"AreaEX7", "Area30", {"UnlockArea031"}},
};

} // namespace

std::span<const Road> roads()
{
    return Roads;
}

const Road& roadTo(std::string_view area)
{
    // The result refers into the table, so callers may keep it. Area01 has no row, and asking for
    // it fails like an unknown name.
    const Road* road = std::ranges::find(Roads, area, &Road::area);
    if (road == std::end(Roads))
        fail("no road leads to \"{}\"", area);
    return *road;
}
