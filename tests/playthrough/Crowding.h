// Watches every frame of a scene for two figures standing inside each other: the player, the pig, anyone. Feet closer
// than `across` and `along` put one body in the other's picture; shown so for longer than a glance, the scene has put
// them there, or walked one through the other.
// Those aboard a boat stand together by design, and the passers-by of the underpass set off at random from one spot.
#pragma once

#include "base/Math.h"
#include "base/Text.h"
#include "engine/scene/Ref.h"

#include <map>
#include <string>
#include <vector>

class CharaControl;
class Robot;

class Crowding {
public:
    static constexpr float across = 0.4f, along = 0.3f;
    static constexpr float glance = 0.2f; // seconds

    void look(const Robot& robot); // leaves a picture of each case as it passes a glance
    Strings cases() const;         // one line for each pair and step of a scene: who, where and the picture

private:
    struct Figure {
        Ref<CharaControl> chara;
        std::string name;
    };
    struct Case {
        int longest = 0;   // frames
        float nearest = 1; // the larger of the gaps across and along, as a share of the limit, at its least
        std::string where, picture;
    };
    struct Shown {
        const Figure* figure;
        Vec2 feet;
    };
    void gather();
    std::vector<Shown> shownFigures() const;
    void timePairs(const Robot& robot, const std::vector<Shown>& shown);

    std::vector<Figure> m_figures;
    const void* m_scene = nullptr;        // whose figures were gathered as this scene began
    std::map<std::string, int> m_running; // frames together till now, by pair and step
    std::map<std::string, Case> m_cases;
};
