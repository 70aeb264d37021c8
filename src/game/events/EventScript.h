// The base of a tutorial or chapter: tables of steps, each run by its event id, and a set-up from the flags.
// A script keeps no state of its own. docs/scripts.md says how to write one.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

// What runs a step. The content check wants a line of dialogue for each one of the first kind.
enum class Fired {
    ByLine, // or by an answer or a trigger, which the hub's own tables vouch for
    ByGame, // a hook of the stage, the fishing or a screen, or another step
    Optionally
};

struct Step {
    // `action` takes nothing, and returns nothing or a Routine.
    template <class Function>
    Step(std::string suffix, Function action, Fired fired = Fired::ByLine) : suffix(std::move(suffix))
                                                                           , fired(fired)
    {
        if constexpr (std::is_void_v<decltype(action())>)
            instant = std::move(action);
        else
            timed = std::move(action);
    }

    Routine run() const;

    std::string suffix; // its id is the stem and this
    Fired fired;
    std::function<void()> instant;
    std::function<Routine()> timed;
};
using Steps = std::vector<Step>;

struct Stem {
    std::string name;
    Steps steps;

    const Step* find(std::string_view id) const;
};
using Stems = std::vector<Stem>;

// A stem whose steps come from the function of the same name.
#define STEM(name)                                                                                                     \
    Stem                                                                                                               \
    {                                                                                                                  \
        #name, name()                                                                                                  \
    }

class EventScript : public Component {
public:
    virtual void Init() {} // at every start of the game scene, and again when the opening ends

    // Claims any id that contains one of its stems, whether or not that names a step.
    bool CheckEvent(const std::string& _EventName);
    const Stems& stems() const { return m_stems; }

protected:
    explicit EventScript(Stems stems) : m_stems(std::move(stems)) {}

private:
    const Stems m_stems; // the first that an id contains takes it
};
