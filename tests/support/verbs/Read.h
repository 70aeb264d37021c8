// Reading and choosing: the robot taps through conversations, answers questions and pages through help books.
// With HOSHINAGI_SHOTS set, it leaves a picture of every line and page.
#pragma once

#include "support/Robot.h"

std::string shownLine();   // the words in the dialogue window, tags and all; empty when it is closed
std::string shownTextId(); // the group that they belong to

void readLine(Robot& robot);                         // waits for the tap prompt, and taps
void choose(Robot& robot, const std::string& label); // reads on to the question, and gives this answer
void readBook(Robot& robot);                         // to its last page, and closes it

inline const Strings everySecondAnswer{"*"}; // for `answers`: the second button wherever there is one

// Sits through whatever is playing, until the player has the controls back or another screen, such as a shop or a
// battle, is waiting. Of two answers it gives the one in `answers`, else the first. Returns every line that it read.
Strings readOn(Robot& robot, const Strings& answers = {});
Strings speakTo(Robot& robot, std::string_view character, const Strings& answers = {}); // walks up, talks, reads on

void keepsake(Robot& robot, const std::string& name); // a picture, if pictures are wanted; they sort by time
