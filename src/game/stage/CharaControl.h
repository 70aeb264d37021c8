// The figure of one character: the player, the pig, a townsperson. It faces, walks, wanders, sits in a boat, fishes
// and makes gestures. It lives on the child "Chara" of the character's root, and walking moves that root.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

class Animator;
class EventObject;
class Sprite;

class CharaControl : public Component {
public:
    enum class MoveState { None, Wait, Up, Down, Left, Right };
    using Nodes = std::vector<Ref<Node>>;

    static bool isFacing(MoveState state) { return state > MoveState::Wait; }
    static Vec2 heading(MoveState facing); // a unit vector; zero for None and Wait
    // Up for no movement at all; nothing on the two upward diagonals, where a figure keeps the facing that it has.
    static std::optional<MoveState> facingOf(Vec2 movement);

    Ref<EventObject> m_Event;
    Ref<Animator> m_WalkAnime;                           // its node has the walking sprites and colliders
    Nodes m_Walk;                                        // up, down, left, right
    Nodes m_WalkUp, m_WalkDown, m_WalkLeft, m_WalkRight; // stand, step, step
    std::vector<Ref<Sprite>> m_BodySkin;                 // left, right, up, down (3 each; 9 is the portrait), fishing
    // Only the player has these.
    std::vector<Ref<Sprite>> m_RodSkin; // 10 is the rod's picture
    Nodes m_Boat;                       // up, down, left, right
    Ref<Animator> m_BoatRideAnime;
    Ref<Node> m_FishingAnime;
    Nodes m_Accessory, m_Pig, m_Light;

    MoveState m_MoveState = MoveState::None; // Wait holds a wanderer, and any other state releases it
    MoveState m_Direction = MoveState::None;
    MoveState m_DefaultDirection = MoveState::Down;
    MoveState m_IsTextDirectionLimit = MoveState::None; // the side from which one talks to a figure that never turns
    bool m_IsMove = false;                              // it wanders
    bool m_IsDirectionLimit = false;                    // it never turns
    bool m_IsBoat = false, m_IsRiding = false, m_IsFishing = false;
    float m_MoveSpeed = 0.5f;
    Vec2 m_MovePosition{0};

    Node& root() const { return *node().parent(); }

    // On foot (CharaControl.cpp)
    void WalkDirection(MoveState state); // stands facing that way; None and Wait show nothing
    void SetDefaultDirection() { WalkDirection(m_DefaultDirection); }
    void WalkAnimation(MoveState state);
    void WalkAnimationStop();
    Routine CheckWalkAnimationEnd(std::function<void()> callback); // calls it once both feet are down
    void WaitNPCAnimationEnd();
    void MoveNPCAnimationStart(MoveState state);
    void MoveNPCAnimationStop();
    void walkFacing(Vec2 movement);
    void holdWanderer(bool held); // nothing, for one who does not wander
    void CharaUpdate();
    void NPCRandomMoveStop();

    void ChangeAccessory(bool active);
    void ChangePig(bool active);
    void ChangeLight(bool active);

    // The boat and the fishing poses (CharaControlBoat.cpp)
    void BoatDirection(MoveState state, bool animate);
    void SelectBoatDirection(MoveState state, bool animate);
    void BoatAnimation(MoveState state);
    void BoatAnimationStop();
    // Hops into the boat, or out of it. The caller sets m_IsRiding before and m_IsBoat after.
    Routine BoatRideOn();
    Routine BoatRideOff();
    Routine FixedBoatPosition(); // puts the boat back under the figure, a frame later
    void BoatRideOnNoAnim();
    void BoatRideOffNoAnim();
    void FishingAnimationStart();
    void FishingAnimationBattle();
    void FishingAnimationCatch();
    void FishingAnimationStop();

    // Gestures and scripted walks (CharaControlGestures.cpp)
    Routine NPCSelectMove(Vec2 target, float time, bool turning);
    Routine NPCSelectMove(Vec2 target, Vec2 speed, bool turning);
    Routine CharaJump(float height, int count, float span);
    Routine CharaShake(float width, int count, float span);
    Routine CharaRoll(int count, float span);
    Routine CharaRoll03(int count, float span);
    Routine CharaKune(int count, float span);
    Routine CharaAction(float time);
    Routine BoatRoll(int count, float span);
    Routine BoatRoll03(int count, float span);

    void declare(Fields& fields) override;

private:
    static int sideOf(MoveState facing) { return int(facing) - int(MoveState::Up); } // in m_Walk and m_Boat
    static const char* triggerOf(MoveState facing);

    void onCreated() override;
    void onStarted() override;
    const Nodes& framesOf(MoveState facing) const;
    void showFrame(MoveState facing, int frame);
    void showSide(MoveState state);
    void NPCRandomMoveStart();
    void AutoMove();
    Vec2 stepFrom(Vec2 position, Vec2 speed);
    bool hasArrived(Vec2 position) const;
    bool wouldWalkInto(Vec2 from) const;
    void keepClearBehind();
    MoveState CharaRollDirection();

    void stillWaves();
    void board();
    void leaveBoat();
    Routine hop(float distance, float settle);
    void attachBoat();
    Animator& angler() const;

    MoveState m_PrevMoveState = MoveState::None; // the boat that BoatDirection last showed
    Vec2 m_FirstPosition{0};
    float m_NPCWait = 0, m_Counter = 0; // the length of this leg of the wandering, and how much of it has passed
    float m_ExtraBehind = 0; // how much further behind its feet than its solid was made this figure keeps others
    RoutineHandle m_CheckMoveAnimationEnd;
};

constexpr const char* fieldNames(CharaControl::MoveState)
{
    return "None Wait Up Down Left Right";
}
