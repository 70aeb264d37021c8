// The pig, which trots along a little way behind the player and waits once it has caught up.
// While the player is afloat it is hidden, and a picture of it sits in the boat.
#pragma once

#include "engine/render/SpriteRef.h"
#include "game/stage/CharaControl.h"

class FollowerControl : public Component {
public:
    Ref<CharaControl> m_FollowTarget, m_Self;
    bool m_PauseMove = false;

    // These put it behind the player, as if the player faced that way.
    Routine WarpFollower(bool animate);
    Routine WarpFollower(CharaControl::MoveState facing, bool animate);
    void WarpFollowerNoAnim(); // only moves it

    Routine HideFollower(); // fades out
    void HideFollowerNoAnim();
    void ShowFollowerNoAnim();

    void NormalMode() { wear(m_Normal); }
    void OldMode() { wear(m_Old); }

    void declare(Fields& fields) override;

private:
    void onUpdate() override;
    Vec2 SelectMovePosition(CharaControl::MoveState facing) const;
    void rest(); // looking at the player
    void setOpacity(float alpha);
    Routine fadeTo(float alpha);
    void setColliders(bool on);
    void wear(const std::vector<SpriteRef>& look);

    float m_Offset = 1;
    float m_Speed = 1; // the share of the gap that it closes in a second
    std::vector<SpriteRef> m_Normal, m_Old;
    bool m_following = false;
};
