// The hub of scripted scenes. Every event id, from a line, an answer, a trigger or a hook, runs through CheckEvent.
// It also owns event mode and the commands from which scenes are built; scripts use those through Verbs.h.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

class CharaControl;
class EventObject;
class EventScript;
class Template;
struct Stem;

class EventControl : public Component {
public:
    static inline Ref<EventControl> m_Instance;

    std::vector<Ref<EventScript>> m_Scripts; // in the order in which they are set up and asked
    std::string m_NowEvent;                  // the last id that a script claimed: answers, books and menus route on it
    bool m_IsEvent = false;
    bool m_IsAreaCautionActive = true; // at a sea passage: the near gate is armed, else the far one

    void Init(); // arranges the world for the player's flags
    // m_NowEvent is written after the step has run to its first wait, so an outer step overwrites an inner one.
    void CheckEvent(std::string _EventName);
    void CheckCommonEvent(const std::string& _EventName);
    void OtherEvent(std::string _EventID); // the player has walked into a trigger

    // Event mode
    void ChangeEventMode(bool _EventMode);
    void ChangeEventUI(bool _Active);
    void PlayerMoveStop();

    // Questions
    void SelectEvent(const std::string& _Select_01, const std::string& _Select_02);
    void SelectEvent01() { answer(true); }
    void SelectEvent02() { answer(false); }

    // Characters and items
    EventObject& GetCharaEvent(std::string_view _CharaID) const;
    CharaControl& GetCharaObject(std::string_view _CharaID) const;
    void CharaWarp(EventObject& _NPC, std::string_view _Dir); // "Top", "Bottom", "Left" or "Right" of the character
    void GetEventItem(const std::string& _ItemID, int _Num);
    void SwapEventFish();

    // For the conversation that is running
    void ShopShow();
    void CommentOff();
    void CompleteQuest() { start(QuestAnimation()); }
    void ShowEventImage(std::string_view _Target);        // by its name, or the whole command
    void ShowEventImage2(std::string_view _Target);       // the same, for a dialogue line's "ShowImage2:"
    static Template CheckImage(std::string_view _Target); // the template "picture-" + the name in lower case, or none
    void CloseEventImage();

    // Marks on the maps and the guide line. Each stands at the event object named id + "Icon".
    void SetEventMapIcon(const std::string& _EventID);
    void SetTargetMapIcon(const std::string& _EventID);
    Routine DeleteEventMapIcon(std::string _EventID); // marks of either kind
    Routine DeleteTargetMapIcon(std::string _EventID) { return DeleteEventMapIcon(std::move(_EventID)); }
    void SetMapMarker(const std::string& _EventID);
    void DeleteMapMarker();

    // Scene commands. Gestures and screen effects lock the dialogue's tap while they run, then set it to `_Tap`.
    Routine CharaMove(Ref<Node> _CharaObj, Vec2 _Position, float _Speed);
    Routine CharaMoveTarget(std::string _CharaID, Vec2 _Position, float _Speed, std::string _Dir);
    Routine CharaJump(Ref<EventObject> _NPC, bool _Tap, int Jump, float height);
    Routine CharaRoll(Ref<EventObject> _NPC, bool _Tap, int Roll, float _Span);
    Routine CharaRoll03(Ref<EventObject> _NPC, bool _Tap, int Roll, float _Span);
    Routine CharaShake(Ref<EventObject> _NPC, bool _Tap);
    Routine CharaAction(Ref<EventObject> _NPC, float _Time, bool _Tap);
    Routine CharaKune(Ref<EventObject> _NPC, bool _Tap);
    Routine CharaShio(Ref<EventObject> _NPC, bool _Tap);
    Routine EventCameraFocus(Vec2 _Position, float _Time, bool _Reset);
    Routine ResetCameraFocus(float _Time);
    Routine FlashScreen(bool _Sound, bool _Tap);
    Routine ShutterScreen(bool _Sound, bool _Tap);
    Routine ShowTutorial(int _Num, bool _Test); // `_Test` lets the book be closed from its first page

    // Quests and the townspeople's small events
    Routine ShowListPop();
    Routine ShowItemListPop();
    Routine QuestAnimation();
    Routine NPCEvent001(std::string _EventName);

    // The sea passages (game/story): the warning, the turning back and the crossing of each.
    Routine AreaBlockEvent001();
    Routine AreaBlockEvent001b();
    Routine AreaBlockEvent002();
    Routine AreaBlockEvent002a();
    Routine AreaBlockEvent002b();
    Routine AreaBlockEvent003();
    Routine AreaBlockEvent003b();
    Routine AreaBlockEvent004();
    Routine AreaBlockEvent004b();

    // For the content check.
    static bool isCommonEvent(std::string_view id);
    static const Stem& miniEvents();
    static Strings idsFiredByHub(); // by answers and triggers

    void declare(Fields& fields) override;

private:
    void onCreated() override { m_Instance = this; }

    void answer(bool first);
    void enterSeaGate(const std::string& id);
    Routine gesture(Routine motion, bool tap);
    static Strings answerIds();
};
