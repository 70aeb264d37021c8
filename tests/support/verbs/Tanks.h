// The robot at the aquarium. Tanks are numbered from 0, and fish are known by their own ids.
// Each verb opens the tank view if need be, and leaves it open on its main menu; `makeRoom` ends where it began.
#pragma once

#include "base/Math.h"
#include "base/Text.h"

#include <functional>

class Node;
class Robot;
struct KeptFish;

using FishChoice = std::function<bool(const KeptFish&)>;

void openTanks(Robot& robot);
void leaveTanks(Robot& robot);
void showTank(Robot& robot, int tank); // an unlocked one, or the next after them
int unlockTank(Robot& robot);          // the next, for a video; gives its number
void nameTank(Robot& robot, const std::string& name);
void feedTank(Robot& robot, const std::string& foodId); // "Food03" is had for a video when none is held

// Of the tank shown. Locked fish are never chosen, and with no choice given all the others are.
Strings fishInTank(const FishChoice& choice = {});
void selectFish(Robot& robot, const Strings& guids); // in the open list
void sellFish(Robot& robot, const Strings& guids);
void moveFish(Robot& robot, const Strings& guids, int toTank);
void toggleFishLock(Robot& robot, const std::string& guid);
// Sells what may be spared, a tank at a time, then unlocks tanks, until there are that many free places.
void makeRoom(Robot& robot, int places = 1, const FishChoice& spare = {});

void openDecorating(Robot& robot);
void closeDecorating(Robot& robot);
void tapDecoration(Robot& robot, const std::string& itemId);      // finds its tab and its page
void dragAccessory(Robot& robot, const Node& accessory, Vec2 to); // in the tank's units
void tapAccessory(Robot& robot, const Node& accessory);
void placeAccessory(Robot& robot, const std::string& itemId, Vec2 at);
