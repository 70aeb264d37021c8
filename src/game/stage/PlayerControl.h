// The player in the world: the figure and its boat, the pig, the cameras, the weather, and the probes that ask what is
// underfoot and ahead. The camera is centred on this node, and the figure stands figureOffset above it.
#pragma once

#include "engine/render/SpriteRef.h"
#include "game/stage/CharaControl.h"

class Body;
class Camera;
class ClipPlayer;
class FollowerControl;
class MoveControl;

class PlayerControl : public Component {
public:
    static constexpr Vec2 figureOffset{0, 1.5f};
    // From the feet to the middle of m_Talk's circle, across and up or down: a figure stands taller than it is wide.
    static constexpr Vec2 talkAhead{0.6f, 0.92f};
    static constexpr Color m_RainColor = Color::black(0.25f);
    static constexpr Color m_SnowColor = Color::white(0.25f), m_SmokeColor = Color::white(0.45f);

    Ref<Camera> m_CharaCamera, m_LightCamera;
    Ref<MoveControl> m_Move;
    Ref<CharaControl> m_Chara;
    Ref<FollowerControl> m_Pig;
    Ref<Node> m_CastPoint, m_RayPoint;
    Ref<Node> m_Talk; // what the player can talk to is what this meets, so it stays ahead of the feet
    Ref<ClipPlayer> m_UseItem;
    Ref<ClipPlayer> m_Effect;             // plays while a timed item is at work
    Ref<Node> m_EffectRain, m_EffectSnow; // each with a child "Particle"
    Ref<Node> m_EffectSmoke;              // its child "Base" tints the view
    CharaControl::MoveState m_Direction = CharaControl::MoveState::None;

    Vec2 feet() const { return node().position() + figureOffset; }
    Body& body() const;

    void PlayerUpdate(); // boards and lands, by what is underfoot
    void startAfloat();

    bool CheckMoveBase(std::string_view tag, float radius) const;
    bool isOnGround(float radius = 0.01f) const;
    std::vector<Ref<Node>> GetCastPointTag(std::string_view tag, float radius) const;
    bool CheckCastPointTag(std::string_view tag, float radius) const;
    bool CheckCastPointObject(std::string_view name, float radius) const;
    bool CheckCastPointOnlyTag(std::string_view tag, float radius) const; // the only thing there has the tag
    std::vector<Ref<Node>> GetFrontObjects() const;
    Node* talkerAhead(const Node* besides) const; // someone other than that whom the player can talk to now

    void MoveAnimationStart(CharaControl::MoveState facing);
    void MoveAnimationStop();
    void WaitAnimationEnd();

    Routine MoveCamera(Vec2 target, float time);
    void SetResetCameraPostion();
    Routine ResetCamera(float time);

    Routine ItemUseAnimation(SpriteRef sprite);

    void declare(Fields& fields) override;

private:
    void aim(CharaControl::MoveState facing);
    void OnEnterEvent(Node& relay);
    void OnExitEvent(Node& relay);

    RoutineHandle m_CheckMoveAnimationEnd;
    Vec2 m_CameraResetPosition{0};
    bool m_afloat = false;
};
