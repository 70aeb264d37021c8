// The verbs of a drive script: one to a line, followed by its arguments.
#pragma once

#include "base/Text.h"

#include <span>

class Robot;

// The words after the verb. Asking for one that is not there is a Fault.
struct Arguments {
    Strings words;

    const std::string& word(size_t index) const;
    float number(size_t index) const;
    float numberOr(size_t index, float otherwise) const { return index < words.size() ? number(index) : otherwise; }
    std::string all() const { return text::join(words, " "); }
};

struct Command {
    const char* verb;
    const char* help;
    void (*run)(Robot& robot, const Arguments& arguments);
};

std::span<const Command> commands();
