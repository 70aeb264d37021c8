// What must hold of a section before it may replace the saved one.
// Each check gives its first complaint, worded for the crash report, or none.
#pragma once

#include "data/player/PlayerData.h"

namespace saveChecks {

using Complaint = std::optional<std::string>;

Complaint system(const PlayerData& player);
Complaint items(const PlayerData& player);
Complaint flags(const PlayerData& player);
Complaint tanks(const PlayerData& player);
Complaint bosses(const PlayerData& player);
Complaint buildings(const PlayerData& player); // a bad building is an empty complaint, which is not reported

} // namespace saveChecks
