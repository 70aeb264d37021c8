// The ids that need no script: the common commands of dialogue lines, and the triggers that the player walks into.
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Template.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"

using namespace scene;

namespace {

// One row per gesture id. The motion decides which numbers count: Jump, Roll and RollInPlace read
// count and measure, Pose reads just the measure, and Shake and Wiggle read neither.
struct Gesture {
    enum Motion { Jump, Roll, RollInPlace, Pose, Shake, Wiggle };

    std::string_view id;
    Motion motion;
    int count = 0;
    float measure = 0; // the height of a jump, the time of a quarter turn or of a pose
    // Null means that the gesture is silent.
    const char* sound = nullptr;
    bool usesUpSpeaker = false;
};

// Ids are matched whole, so "Jump" does not catch "Jump01". The first match wins, so a second row
// with the same id would never be reached.
constexpr Gesture gestures[]{
    {"Jump01", Gesture::Jump, 1, 0.25f, "jump"},
    {"Jump02", Gesture::Jump, 2, 0.25f, "jump"},
    {"Jump", Gesture::Jump, 2, 0.25f},
    {"Jump2", Gesture::Jump, 1, 0.25f, "ok"},
    {"Jump3", Gesture::Jump, 1, 0.25f, "attack"},
    {"OK", Gesture::Jump, 1, 0.25f, "ok"},
    {"Neta", Gesture::Jump, 1, 0.25f, "attack"},
    {"Party", Gesture::Jump, 2, 0.25f, "jump", true},
    {"Roll", Gesture::Roll, 2, 0.05f},
    {"Roll02", Gesture::Roll, 2, 0.05f},
    {"Roll2", Gesture::Roll, 2, 0.05f, "shogeru"},
    {"Shio01", Gesture::Roll, 1, 0.05f, "kira"},
    {"Mofu", Gesture::Roll, 1, 0.15f, nullptr, true},
    {"Roll01", Gesture::RollInPlace, 1, 0.15f},
    {"Roll3", Gesture::RollInPlace, 1, 0.2f},
    {"Roll4", Gesture::RollInPlace, 2, 0.05f},
    {"Kiran", Gesture::RollInPlace, 2, 0.1f, "kiran"},
    {"Shogeru", Gesture::RollInPlace, 2, 0.05f, "shogeru"},
    {"Shio02", Gesture::RollInPlace, 1, 0.05f, "kira"},
    {"Sabo", Gesture::RollInPlace, 1, 0.15f, nullptr, true},
    {"Action", Gesture::Pose, 1, 1},
    {"Shake", Gesture::Shake},
    {"Kune", Gesture::Wiggle},
};

struct Service {
    std::string_view id;
    // A plain function pointer, so the lambdas in the table can capture nothing; the hub comes in
    // as the argument.
    void (*act)(EventControl& hub);
};

constexpr Service services[]{
    {"ShopShow", [](EventControl& hub) { hub.ShopShow(); }},
    {"ShowListPop", [](EventControl& hub) { hub.start(hub.ShowListPop()); }},
    {"ShowItemListPop", [](EventControl& hub) { hub.start(hub.ShowItemListPop()); }},
    {"CompleteQuest", [](EventControl& hub) { hub.CompleteQuest(); }},
    {"CommentOff", [](EventControl& hub) { hub.CommentOff(); }},
    {"CloseImage", [](EventControl& hub) { hub.CloseEventImage(); }},
    {"Flash", [](EventControl& hub) { hub.start(hub.FlashScreen(true, true)); }},
    {"Shutter", [](EventControl& hub) { hub.start(hub.ShutterScreen(true, true)); }},
    {"Neon",
     [](EventControl& hub) {
         // Without a speaker the shop stays shut too, not just the dialogue.
         if (!conversation().m_TextEvent)
             return;
         conversation().TextEvent("NextEvent");
         hub.ShopShow();
     }},
};

struct Trigger {
    // What becomes of the trigger. Hidden takes it away before the step fires, HiddenLast after
    // the call to fire; Disarmed leaves it in sight but switches its collider off; Kept leaves it
    // as it is.
    enum After { Hidden, Disarmed, Kept, HiddenLast };

    std::string_view id;
    const char* step;
    bool stopsGuide = false;
    After after = Hidden;
    const char* twin = nullptr; // the trigger on the other approach, which goes with it
};

// The two Manbou rows name each other as twin and fire the same step, so whichever is touched
// first takes the other away and the scene is not set off again from the other approach.
constexpr Trigger triggers[]{
    {"TutorialBridgeEvent01", "TutorialEvent004a", true},
    {"TutorialShopEvent001", "ShopTutorial001a", true},
    {"TutorialShopEvent002", "ShopTutorial002a", true},
    {"TutorialQuestEvent", "QuestTutorial001a", true, Trigger::Disarmed},
    {"TutorialCustomize01", "CustomizeTutorial001a", false, Trigger::Kept},
    {"TutorialCustomize02", "CustomizeTutorial002g", false, Trigger::HiddenLast},
    {"BossEvent001-1", "BossEvent001a", true},
    {"MainStoryRyu001-1", "MainStoryRyu001a", true},
    {"MainStoryRyu001-3", "MainStoryRyu002a", true},
    {"MainStoryShark01", "MainStoryShark001a"},
    {"MainStoryShark02", "MainStoryShark001b"},
    {"MainStoryShark07", "MainStoryShark007d"},
    {"MainStoryPen01", "MainStoryPen001a"},
    {"MainStoryPen02", "MainStoryPen002a"},
    {"MainStoryPen03", "MainStoryPen004#"},
    {"MainStoryManbou01", "MainStoryManbou004b", false, Trigger::Hidden, "MainStoryManbou02"},
    {"MainStoryManbou02", "MainStoryManbou004b", false, Trigger::Hidden, "MainStoryManbou01"},
};

// A sea passage with a gate at each end. "AreaBlock001" stands for the gates "AreaBlock001a" and
// "AreaBlock001b"; enterSeaGate cuts off the letter to find the row.
struct Passage {
    using Scene = Routine (EventControl::*)();

    std::string_view gates; // + "a" is the near one, + "b" the far one
    const char* openFlag;
    Scene crossing, turningBack;
    // Read when the passage is closed and warningScene is null, so a row needs one of the two:
    // AreaBlock002 has a scene and no text, the others a text and no scene.
    const char* warningText;
    Scene warningScene = nullptr;
};

constexpr Passage passages[]{
    {"AreaBlock001", "BoatEvent001-3", &EventControl::AreaBlockEvent001b, &EventControl::AreaBlockEvent001,
     "AreaBlock001"},
    {"AreaBlock002", "BoatEvent002-4", &EventControl::AreaBlockEvent002b, &EventControl::AreaBlockEvent002, nullptr,
     &EventControl::AreaBlockEvent002a},
    {"AreaBlock003", "BoatEvent003-4", &EventControl::AreaBlockEvent003b, &EventControl::AreaBlockEvent003,
     "BoatEvent03a"},
    {"AreaBlock004", "BoatEvent004-4", &EventControl::AreaBlockEvent004b, &EventControl::AreaBlockEvent004,
     "BoatEvent04a"},
};

// Looks a row up by its exact id, or gives null. The tables live as long as the program, so the
// pointer may be kept. Row can be any type with an id that compares with a string_view.
template <class Row, size_t count>
const Row* rowOf(const Row (&table)[count], std::string_view id)
{
    const Row* row = std::ranges::find(table, id, &Row::id);
    return row == std::end(table) ? nullptr : row;
}

// From now on the speaker has no bubble and no icon.
void useUpSpeaker()
{
    if (EventObject* marker = conversation().m_TextEvent.get()) {
        conversation().TextEvent("CheckEvent");
        marker->ChangeIcon(Icon::None);
    }
}

// The `true` handed to each motion is its _Tap argument: taps are off during the motion and back
// on afterwards. Wiggle leaves the switch for the last line, so that the function returns a
// routine on every path.
Routine motionOf(const Gesture& gesture, EventObject& marker)
{
    EventControl& hub = eventControl();
    switch (gesture.motion) {
    case Gesture::Jump: return hub.CharaJump(marker, true, gesture.count, gesture.measure);
    case Gesture::Roll: return hub.CharaRoll(marker, true, gesture.count, gesture.measure);
    case Gesture::RollInPlace: return hub.CharaRoll03(marker, true, gesture.count, gesture.measure);
    case Gesture::Pose: return hub.CharaAction(marker, gesture.measure, true);
    case Gesture::Shake: return hub.CharaShake(marker, true);
    case Gesture::Wiggle: break;
    }
    return hub.CharaKune(marker, true);
}

void perform(const Gesture& gesture)
{
    // A copy of the reference, so the motion goes to whoever was speaking on entry, whatever
    // useUpSpeaker does to the conversation in between.
    const Ref<EventObject> marker = conversation().m_TextEvent;
    if (!marker)
        return;
    if (gesture.usesUpSpeaker)
        useUpSpeaker();
    if (gesture.sound)
        playSound(gesture.sound);
    meanwhile(motionOf(gesture, *marker));
}

// Stops the player first, then changes the scenery, then fires the step, so that with Hidden or
// Disarmed the trigger can no longer be touched once its step begins.
void spring(const Trigger& trigger)
{
    eventControl().PlayerMoveStop();
    if (trigger.stopsGuide)
        stopGuide();
    if (trigger.after == Trigger::Hidden)
        hideProp(trigger.id);
    if (trigger.after == Trigger::Disarmed)
        prop(trigger.id).get<CircleCollider>().setEnabled(false);
    if (trigger.twin)
        hideProp(trigger.twin);
    fire(trigger.step);
    if (trigger.after == Trigger::HiddenLast)
        hideProp(trigger.id);
}

// Returns whether that completes the set.
bool pickUpLitter(const std::string& id, std::string_view set, int pieces)
{
    // The flag must be set before the count below, which looks for this piece too; otherwise the
    // last piece could not complete the set.
    addFlag(id);
    hideProp(id);
    playSound("punyo");
    for (int piece = 1; piece <= pieces; ++piece) {
        // Numbers are padded to two digits: with 15 pieces the flags run from "MainStoryGomi01" to
        // "MainStoryGomi15". The first one missing settles the answer.
        if (!hasFlag(fmt::format("{}{:02}", set, piece)))
            return false;
    }
    return true;
}

void rewardTidiness()
{
    // Set whether or not the Ryu story is over; the child and her event depend on that story's
    // flag as well.
    addFlag("NonStoryGomiComplete");
    if (hasFlag("MainStoryRyuComplete")) {
        show("Youjo01");
        addFlag("InariYoujoEvent001");
    }
}

} // namespace

// Runs the command that an id stands for. Commands that carry more text, such as an image name
// after the colon, are found by substring, the rest by exact id in the tables. An id that matches
// nothing is ignored.
void EventControl::CheckCommonEvent(const std::string& _EventName)
{
    if (text::contains(_EventName, "NPCEvent001")) {
        start(NPCEvent001(_EventName));
    } else if (text::contains(_EventName, "ShowImage2:")) {
        ShowEventImage2(_EventName);
    } else if (text::contains(_EventName, "ShowImage:")) {
        ShowEventImage(_EventName);
        useUpSpeaker();
    } else if (const Service* service = rowOf(services, _EventName)) {
        service->act(*this);
    } else if (const Gesture* gesture = rowOf(gestures, _EventName)) {
        perform(*gesture);
    }
}

// Tells whether an id is known here without running it. For an image, the part after the first
// colon must pass CheckImage, so "ShowImage:x" asks about "x".
bool EventControl::isCommonEvent(std::string_view id)
{
    if (id.starts_with("ShowImage:") || id.starts_with("ShowImage2:"))
        return bool(CheckImage(id.substr(id.find(':') + 1)));
    return rowOf(services, id) || rowOf(gestures, id) || miniEvents().find(id);
}

// Collects the ids that code fires rather than a dialogue line. A step shared by two triggers,
// like "MainStoryManbou004b", is listed twice.
Strings EventControl::idsFiredByHub()
{
    Strings ids = answerIds();
    for (const Trigger& trigger : triggers)
        ids.push_back(trigger.step);
    // Fired by OtherEvent when the fifteenth piece of MainStoryGomi is picked up; it has no row in
    // the trigger table, so it is added by hand.
    ids.push_back("MainStoryRyu004c");
    return ids;
}

void EventControl::OtherEvent(std::string _EventID)
{
    if (text::contains(_EventID, "MainStoryGomi")) {
        if (pickUpLitter(_EventID, "MainStoryGomi", 15))
            CheckEvent("MainStoryRyu004c");
    } else if (text::contains(_EventID, "NonStoryGomi")) {
        if (pickUpLitter(_EventID, "NonStoryGomi", 4))
            rewardTidiness();
    } else if (const Trigger* trigger = rowOf(triggers, _EventID)) {
        spring(*trigger);
    } else if (_EventID == "BoatEvent001MarkerIcon") {
        DeleteMapMarker();
        SetMapMarker("BoatEvent001");
        hideProp(_EventID);
    } else if (_EventID.starts_with("AreaBlock")) {
        enterSeaGate(_EventID);
    }
}

// m_IsAreaCautionActive says which gate answers: "a" while it is set, "b" while it is not. The
// other gate is ignored, so a player who passes both in one go sets off one scene, not two.
void EventControl::enterSeaGate(const std::string& id)
{
    // Drops the last letter: "AreaBlock003b" becomes "AreaBlock003". The id must not be empty,
    // which OtherEvent ensures by testing its beginning.
    const Passage* passage =
        std::ranges::find(passages, std::string_view(id).substr(0, id.size() - 1), &Passage::gates);
    if (passage == std::end(passages) || id.back() != (m_IsAreaCautionActive ? 'a' : 'b'))
        return;

    // Coming back through the far gate: the caution is set again before the scene starts, so the
    // near gate answers next time.
    if (!m_IsAreaCautionActive) {
        m_IsAreaCautionActive = true;
        start((this->*passage->turningBack)());
    } else if (hasFlag(passage->openFlag)) {
        showBlocks(id, false);
        PlayerMoveStop();
        start((this->*passage->crossing)());
    } else if (passage->warningScene) {
        start((this->*passage->warningScene)());
    } else {
        PlayerMoveStop();
        gameMain().ShowText(passage->warningText);
        // From here the near gate stays quiet, and the warning is not repeated until the far gate
        // has set the caution again.
        m_IsAreaCautionActive = false;
    }
}
