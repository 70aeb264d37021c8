// Getting past the title, and past the ads that a player meets.
#pragma once

#include "base/DateTime.h"

class Robot;

void reachTitle(Robot& robot); // waits for it, and closes the promotion
void pressStart(Robot& robot); // from launch until the game scene's cover has lifted

void watchVideo(Robot& robot); // one that has been asked for, until its close has been reported
// Closes the quiz and the promotion, and sits through a video. False if there was nothing in the way.
bool clearAds(Robot& robot);
void takeABreak(Robot& robot, TimeSpan time); // in the background; then clears the greetings
void clearGreetings(Robot& robot);            // the ads, and the aquarium's welcome after a long absence
