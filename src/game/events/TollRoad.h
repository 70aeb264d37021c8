// Six keepers, "Way001" to "Way006", who each sell one thing and then make way for the next.
// They are numbered from 1, as their ids are.
#pragma once

#include "engine/routine/Routine.h"

#include <string>

class TollRoad {
public:
    static constexpr int keepers = 6;
    // A keeper's talk numbers.
    static constexpr int canPay = 2, declined = 3, asksAgain = 4, tooPoor = 5, soldOut = 6;

    TollRoad() = delete;

    static std::string keeperId(int keeper);
    static int toll(int keeper);
    static void arrange(); // shows the one whose turn it is
    static Routine pay(int keeper);
};
