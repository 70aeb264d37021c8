// The marker that makes something in the world take part in events: a character, a door, a box, a gate, a trigger.
// The stage reads it when the player walks up. It keeps its own icons and speech bubble.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

#include <optional>

class Label;

class EventObject : public Component {
public:
    enum class EventType { None, Area, Unlock, NPC, Shop, Building, ItemBox, Check, Other };
    enum class EventSubType { None, Once, Time }; // used up never, for good, or until the daily reset
    enum class IconModeType { None, Common, Event, Quest, Comment };

    std::string m_ID;
    std::string m_EventName; // as the player sees it
    EventType m_Type = EventType::None;
    EventSubType m_SubType = EventSubType::None;
    Strings m_Value; // by type; GameUtils reads them. A character's are its talk number, then each talk's text group

    // Any of these may be missing.
    Ref<Node> m_Icon;   // of a door, or the price label of an unlock
    Ref<Node> m_Canvas; // its clip plays for each line of the bubble
    Ref<Node> m_QuestIcon, m_EventIcon, m_CommonIcon;
    Ref<Node> m_Comment, m_CommentArrow;
    Ref<Label> m_CommentLabel;

    Strings m_CommentIDList; // a text group for each stage of the character's story
    int m_CommentNum = 0;
    float m_CommentSpan = 4, m_CommentRandom = 1;
    bool m_CommentUse = false;

    std::string m_Counter;      // when its field was last harvested
    bool m_CheckEvent = false;  // it has been used
    bool m_QuestActive = false; // the character may give quests
    std::string m_Gate;         // the unlock flag without which a character cannot be reached from its area's way in
    bool m_IsEvent = false;     // its conversation has just begun

    void OnEventEnter();
    void ResetEvent();

    void NextEventNum();
    void ChangeEventNum(int _EventNum);

    // The event icon yields to nothing, the quest icon only to that, the rest to both.
    // With `_CheckEvent`, None leaves those two alone as well.
    void ChangeIcon(IconModeType _Mode, bool _CheckEvent = false);
    void StartAutoComment();
    void StopAutoComment();

    void declare(Fields& fields) override;

private:
    void onEnabled() override;
    void onStarted() override;
    void onUpdate() override;
    Routine keepingCommentClear(); // at the end of every frame, once the camera and the bubble's size are settled
    void keepCommentClear();       // of the buttons at the sides of the screen, which draw above the world
    void keepMarksSeeThrough();
    bool coversThePlayer(const Rect& drawn, const Affine& worldToStage) const;
    void checkAtStart();
    bool hasComment() const;
    Routine AutoComment();

    RoutineHandle m_AutoComment, m_keepingClear;
    mutable std::optional<bool> m_onThePlayer; // whether the player herself carries it, found when first asked
};

constexpr const char* fieldNames(EventObject::EventType)
{
    return "None Area Unlock NPC Shop Building ItemBox Check Other";
}

constexpr const char* fieldNames(EventObject::EventSubType)
{
    return "None Once Time";
}
