// Fishing as a player does it: walk to a shadow, cast, and tap with a human's timing.
// `wanted` is a species ("Fish006"), any of several from one water ("Fish006 Fish008"), a spawner ("Area03a"), or empty
// for any fish of the present area.
#pragma once

#include "game/stage/CharaControl.h"
#include "support/Robot.h"

class FishingControl;

struct Angler {
    float error = 0.07f;     // seconds: the standard deviation of its taps
    bool aimsAtLine = false; // else at the middle of the gauge; a gauge without zones leaves no choice
    int retries = 0;         // videos that it will watch in one battle
};

// Caught leaves the result open. Interrupted: something else, such as a lesson, has taken the screen.
enum class BattleEnd { Caught, Lost, Interrupted };

FishingControl& fishingCore();

// Stands and faces so that a cast lands by such a fish. False if none that is shown can be reached.
bool goToFish(Robot& robot, const std::string& wanted = {}, std::optional<CharaControl::MoveState> facing = {});
bool cast(Robot& robot); // true when the battle has begun; with no bite it reels in again
void cancelFishing(Robot& robot);
// Travels to its water, rests if need be, and casts until the wanted one is on the line. Another fish is let go when
// the level that its battle shows gives it away, and landed to see otherwise; with full tanks, it first sells one that
// is in the book already or kept twice.
void hookFish(Robot& robot, const std::string& wanted = {});

void tapGaugeAt(Robot& robot, float x, float error = 0); // as the pointer passes there; waits out the exchange
BattleEnd fight(Robot& robot, const Angler& angler = {});
void closeResult(Robot& robot); // and the level-up, if there is one

// All of it, again and again until one is landed and its result closed. It needs a free place in a tank.
// Gives the species.
std::string catchFish(Robot& robot, const std::string& wanted = {}, const Angler& angler = {});
void recoverLife(Robot& robot, float share = 1); // below that, it takes a break until it is full
