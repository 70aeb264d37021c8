// A popup that invites the player to add our messenger account as a friend, with its own opening and closing motion.
#pragma once

#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"

class OpacityGroup;

class LinePop : public Component {
public:
    Event<> StartClose; // once it has faded out

    // Both are ignored while it moves.
    void ShowWindow();
    void CloseWindow();

    void declare(Fields& fields) override;

private:
    void onStarted() override;

    Ref<OpacityGroup> Pop, BG, PopItems;
    Ref<Node> CloseButton, AddButton;
    Tween m_animation;
};
