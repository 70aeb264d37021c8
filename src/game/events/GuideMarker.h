// The guide line on the stage, which stretches from the next goal to the player.
// The player's own switch shows or hides m_Active; scripts start and stop the line.
#pragma once

#include "engine/scene/Component.h"

class GuideMarker : public Component {
public:
    Ref<Node> m_Active, m_Base;
    Ref<Node> m_StartTarget; // the goal, if there is one
    Ref<Node> m_EndTarget;
    bool IsMarker = false;

    void StartMarker();
    void StopMarker(); // keeps the goal

    void declare(Fields& fields) override;

private:
    void onUpdate() override;
};
