// One fish, on the stage or in a tank: it fades in and out, swims where it is sent and wears its marks.
// Its picture faces left. On the stage it is a silhouette until it is landed. The template is "fish-actor".
#pragma once

#include "data/master/FishData.h"
#include "engine/tween/Tween.h"

class ClipPlayer;
class OpacityGroup;
class Sprite;

class FishControl : public Component {
public:
    enum class FishType { None, Slow, Active, Floating, Walk, Maguro, Stop }; // how it moves in a tank

    Ref<Node> m_Body;
    std::vector<Ref<Sprite>> m_Sprites, m_Silhouettes;
    FishType m_Type = FishType::Slow;
    Ref<OpacityGroup> m_Canvas;                      // holds the marks, and fades with the fish
    Ref<Node> m_QuestIcon, m_EventIcon, m_LevelIcon; // only stage fish have them
    std::vector<Ref<ClipPlayer>> m_Effects;          // fed with 1.2, 1.5 and 2; then, for a boss, its stage marker

    std::string m_GUID;
    std::string m_SpawnerName;
    Shared<FishData::FishParam> m_FishParams;
    float m_SpawnTime = 0; // the summed durations of its moves
    Vec2 m_BodyPosition{0};
    Tween m_MoveTweener;
    std::function<void()> m_MoveCallback; // when a move or a wait ends
    bool m_IsMoving = false;
    bool m_IsBattle = false;   // called to the line
    bool m_FishActive = false; // faded in

    void FishSpawn(float time);
    void FishDestroy(float time); // only fades it out: its owner destroys the node
    void FishAnimationStart(float beatsPerSecond = 1);
    void FishAnimationStop() { FishAnimationStart(0); }

    void FishMove(Vec2 target, float time, bool lookAt, PathType type); // in its parent's space
    void roamTo(Vec2 target);                                           // at its leisure
    Routine FishWait(float time);
    void stopMove(); // and forgets the callback

    void FishChangeColor(Color color);
    void FishChangeLayer(const std::string& layer, int order);
    void FishChangeSilhouettes(bool enable);
    void FishChangeFlipX(bool enable);
    void turn(bool toTheRight); // the flip as the eye sees it: the picture narrows, and widens the other way round
    void FishChangeFlipY(bool enable);
    void FishCatch() { FishChangeSilhouettes(false); }
    void FishLeave();

    void showMarker(bool shown); // nothing for a fish without one

    void declare(Fields& fields) override;

private:
    void onCreated() override;

    void fade(float from, float to, float time);
    void arrive();

    Tween m_fade, m_turn;
    float m_heading = -1; // from -1, left, to 1, right
};

constexpr const char* fieldNames(FishControl::FishType)
{
    return "None Slow Active Floating Walk Maguro Stop";
}
