// The arithmetic of fishing: zones, damage, sizes, experience and the spawn lottery's weights.
// Everything here is a pure function of its arguments.
#pragma once

#include <string_view>

namespace fishing {

// Where a tap landed. The values index the battle screen's lists, in which entry 0 serves a miss.
enum class Zone { Miss, Wide, Narrow, Critical };

// Bosses and the five big fish keep their wounds from one attempt to the next.
bool isBossLike(std::string_view fishId);

float zoneWidth(float power); // of the wide zone, in gauge units
bool isWithin(float x, float centre, float width);

// A negative fish level ("???") counts as 200. `stamina` scales what the player takes.
float playerDamage(Zone zone, int playerLevel, int fishLevel, float stamina);
float fishDamage(Zone zone, int playerLevel, int fishLevel);

float landedSize(float drawn, float bait, float sizeMax); // cm, to a tenth
const char* sizeFanfare(float shareOfRange);              // null for what is not a number
int experienceGain(int exp, int fishLevel, int playerLevel);

float boostedWeight(float weight, float sprinkle);

} // namespace fishing
