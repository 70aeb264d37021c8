// The largest save that a player is likely to have: ten open tanks of twenty fish, and money to spend.
#pragma once

#include "support/BegunGame.h"

PreparedSave fullTanks();
