// A robot that starts from a prepared save, so that a test need not play the opening:
//     BegunGame game({.moreFlags = {"UnlockArea004"}, .coins = 5000, .items = {{"Bait01", 3}}});
#pragma once

#include "support/Robot.h"

class PlayerData;
class SaveCopy;

// Every section of the player model and its flags, as a save writes them; the scene's markers and the event are not
// among them.
void writeModel(SaveCopy& copy, const PlayerData& model, bool keepPosition = false);

struct PreparedSave {
    struct Fish {
        std::string id;
        float size = 0; // cm; at least the species' smallest and at most its largest
    };

    // The first lessons, the shops, items, quests and decorating are behind the player; the boats and the story are
    // not.
    static Strings afterLessons();

    Strings flags = afterLessons();
    Strings moreFlags;
    int coins = 1000;
    int level = 1;
    std::vector<std::pair<std::string, int>> items; // besides the first rod, boat and looks
    std::vector<Fish> fish;                         // in the first tank
    std::string nowEvent;
    std::function<void(PlayerData&)> edit; // anything else, on the model before it is written

    void write(const std::filesystem::path& dataFolder) const; // with a backup; the engine must exist
};

class BegunGame : public Robot {
public:
    // It has been through the title, and stands at home with the cover gone.
    explicit BegunGame(PreparedSave save = {}, Options options = {});

    static Options startingFrom(PreparedSave save, Options options); // the save is written at the first launch
    void comeBack(); // launches again, quitting first if need be, and goes through the title
};

// Presses the title's start button and waits for the game scene's start-up to end, well or badly.
void enterGame(Robot& robot);
// Not something a player can do: it puts the figure there, to spare a test a long walk.
void putPlayerAt(Robot& robot, Vec2 feet);
