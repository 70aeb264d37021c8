// A capsule's draw: each of three tiers rolls below its own number, the highest roll wins, and any prize of that tier
// comes out. The tiers 50, 30 and 15 win about 68.5, 27 and 4.5 % of the time.
#pragma once

#include "data/master/CapsuleData.h"

namespace capsule {

using Prize = CapsuleData::CapsuleItemParam;

// A tie goes to the commoner tier, and so does the win of a tier without prizes.
std::vector<Prize> winningTier(const CapsuleData::CapsuleParam& lineUp, int roll50, int roll30, int roll15);
Prize draw(const CapsuleData::CapsuleParam& lineUp);

} // namespace capsule
