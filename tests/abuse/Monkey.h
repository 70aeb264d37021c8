// Does at random whatever a player could: touches, drags, strolls, casts, pauses, resizes and changes of the clock.
// A fault in the game is a RobotFailure that lists the last things it did.
#pragma once

#include "Rounds.h"

class Monkey {
public:
    Monkey(Robot& robot, uint64_t seed);
    Monkey(const Monkey&) = delete;
    ~Monkey();

    void play(int steps);
    void getBackToWalking(); // by a player's means; fails if there is no way
    int steps() const { return m_steps; }

private:
    struct OutOfSteps {};
    struct GameFault {
        std::string what;
    };

    void run(const std::function<void()>& activity);
    void attempt(int steps, const std::function<void()>& verb);
    void note(std::string deed);
    std::vector<Node*> controls() const;
    Vec2 anyPoint();
    bool isInTown() const;
    bool walks();
    void backOut();

    void misbehave();
    void tap(const Node& control);
    void tapControl();
    void drum();
    void tapAnywhere();
    void swipe();
    void useTwoFingers();
    void visit();
    void fish();
    void idle();
    void pause();
    void resize();
    void type();

    Robot& m_robot;
    Dice m_dice;
    Strings m_deeds;
    int m_steps = 0;
    std::optional<int> m_deadline;
};
