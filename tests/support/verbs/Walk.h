// Getting about: the robot finds a way over the real colliders, on foot or by boat, and steers the real stick along it.
// Places are where the figure's feet are. It keeps clear of gates, exits and story triggers wherever there is a way
// round.
#pragma once

#include "game/stage/CharaControl.h"
#include "support/Robot.h"

using Place = std::function<bool(Vec2 feet)>;

bool hasControl(); // the stick would move the player now
void waitForControl(Robot& robot, float limitSeconds = 30);

// The corners of the cheapest way to such a place, or none. `near` only speeds the search up.
std::optional<std::vector<Vec2>> findWay(Vec2 from, const Place& isGoal, std::optional<Rect> near = {});

// These give false if the game takes the controls on the way, as a scene or an offer does.
bool goTo(Robot& robot, const Place& isGoal); // the nearest such place; false too if none can be reached
bool tryWalkTo(Robot& robot, Vec2 feet);
bool walkInto(Robot& robot, Node& trigger); // until it is touched; true even if that very touch starts a scene

void walkTo(Robot& robot, Vec2 feet); // fails unless it arrives
void walkUpTo(Robot& robot, std::string_view character);
void face(Robot& robot, CharaControl::MoveState direction);
void faceTowards(Robot& robot, Vec2 point);         // the one of the four ways nearest to it
void steer(Robot& robot, Vec2 tilt, float seconds); // holds the stick, at most 1 long

// A house whose door starts a scene leaves the robot in that scene.
void enterHouse(Robot& robot, std::string_view house);
void leaveHouse(Robot& robot);
void examine(Robot& robot, Node& marker);            // walks up and presses the button
void buyUnlock(Robot& robot, std::string_view name); // and watches it open
