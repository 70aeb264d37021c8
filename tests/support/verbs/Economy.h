// Quests, shops, capsule machines and the aquarium building, by their real buttons.
// Each verb starts and ends with the player in control in town, unless it says otherwise.
#pragma once

#include "support/Robot.h"

// Quests go by their record's id.
void openQuestBoard(Robot& robot); // from the header's button; the board stays open
void closeQuestBoard(Robot& robot);
void acceptQuest(Robot& robot, const std::string& quest); // on the open board
void handInQuest(Robot& robot, const std::string& quest); // walks to its giver; ends on the open board
void claimQuest(Robot& robot, const std::string& quest);  // on the open board, which it leaves closed
void resetQuests(Robot& robot);                           // on the open board, for a video

// Gives the first fish or item that the open list takes, as many as it asks for.
void handOverFish(Robot& robot);
void handOverItem(Robot& robot);

void openShop(Robot& robot, const std::string& shop); // a keeper, or the nearest vending machine; it stays open
void buy(Robot& robot, const std::string& item, int count = 1); // in the open shop; a new rod is put to use
void closeShop(Robot& robot);

void openCapsuleMachine(Robot& robot, const std::string& lineUp); // its menu stays open
void drawCapsules(Robot& robot, int count);                       // from the open menu, and leaves the machine

void enterExhibit(Robot& robot); // the next three are done inside
void donateFish(Robot& robot);   // one of every species that it takes; a story scene may follow
void collectCoins(Robot& robot);
void rankUp(Robot& robot);
void leaveExhibit(Robot& robot);
