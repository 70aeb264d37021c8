// How long the game takes. The record lives in the data folder, so it travels with the checkpoints, and each leg adds
// a row: the last checkpoint's pace.tsv is the table of the whole game (docs/pacing.md).
#pragma once

#include <filesystem>
#include <string>

class Pace {
public:
    explicit Pace(const std::filesystem::path& dataFolder);

    void countStep();
    void endLeg(const std::string& name) const; // adds its row, and prints the table so far

private:
    void addRow(const std::string& milestone) const;

    std::filesystem::path m_file;
    int64_t m_steps = 0;
    bool m_hasCaught = false;
};
