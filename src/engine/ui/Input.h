// The fingers on the screen. The platform feeds it at any time; the game sees one state for a whole step, and the
// first finger drives the widgets. Positions are screen pixels from the bottom left (Screen converts them).
#pragma once

#include "engine/scene/Engine.h"

#include <deque>

class PointerRouter;

struct Touch {
    enum class Phase { Began, Moved, Still, Ended, Cancelled };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0}, delta{0};

    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

class Input : public System {
public:
    Input();
    ~Input() override;
    static Input& get() { return Engine::system<Input>(); }

    // For the platform. A finger changes phase once a step, so a press and release that come together take two.
    void press(Vec2 position, int finger = 0);
    void move(Vec2 position, int finger = 0); // with no such finger down it only moves the pointer
    void release(Vec2 position, int finger = 0);
    void cancel(); // every finger
    void turnWheel(Vec2 position, float notches);

    // For the game.
    const std::vector<Touch>& touches() const { return m_touches; } // oldest first; one that ended is listed that step
    bool wasPressed() const;                                        // the first finger, in this step
    bool isHeld() const;
    bool wasReleased() const;
    Vec2 position() const { return m_position; } // of the first finger, or where it last was
    float wheel() const { return m_wheel; }

    // Every target under the point, front first, transparent ones too.
    static std::vector<Ref<Node>> hitTest(Vec2 screenPoint);
    // The node whose handlers a press there would reach, or null.
    static Node* pressTarget(Vec2 screenPoint);

    void step(Phase phase) override;

private:
    struct Report {
        enum class Kind { Press, Move, Release, Cancel, Wheel } kind;
        int finger = 0;
        Vec2 position{0};
        float notches = 0;
    };
    bool accept(const Report& report);

    std::deque<Report> m_reports;
    std::vector<Touch> m_touches;
    Vec2 m_position{0};
    float m_wheel = 0;
    std::unique_ptr<PointerRouter> m_router;
};
