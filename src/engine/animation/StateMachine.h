// The states of an Animator and the triggers that lead between them, as read from content/scenes/clips.
#pragma once

#include <string>
#include <vector>

struct Clip;
struct Markup;

struct StateMachine {
    static constexpr int none = -1;
    struct State {
        std::string name;
        const Clip* clip = nullptr;
        int next = none;        // where it goes when its clip has ended
        bool keepsPose = false; // entering it does not undo what the state before did
    };
    struct Transition {
        std::string trigger;
        std::vector<int> from; // empty: from any state
        int to = 0;
    };

    std::string name;
    std::vector<State> states; // it starts in the first
    std::vector<Transition> transitions;

    static StateMachine read(const Markup& element);
    int destination(int from, std::string_view trigger) const;
    bool knows(std::string_view trigger) const;
};

struct StateMachineRef {
    const StateMachine* machine = nullptr;
};
void parseField(std::string_view text, StateMachineRef& value);
