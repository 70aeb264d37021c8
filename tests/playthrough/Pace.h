// How long the game takes. The record lives in the data folder, so it travels with the checkpoints, and each leg adds
// a row: the last checkpoint's pace.tsv is the table of the whole game (docs/pacing.md).
#pragma once

#include "base/Text.h"

#include <filesystem>
#include <string>

class Pace {
public:
    explicit Pace(const std::filesystem::path& dataFolder);

    void countStep();
    void endLeg(const std::string& name); // adds its row, and prints the table so far

private:
    void lookForNews();
    void addRow(const std::string& milestone) const;

    std::filesystem::path m_file;
    int64_t m_steps = 0;
    bool m_hasCaught = false, m_hasBoat = false;
    // News is a change of story flags (a scene, an area, a gate, a boat) or of the picture book, which donations fill;
    // the longest stretch of a leg without any is its dead stretch.
    Strings m_flags;
    int m_registered = -1;
    std::string m_rod;
    int64_t m_lastNews = 0, m_longestQuiet = 0;
};
