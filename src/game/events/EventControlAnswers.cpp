// Where the answers to each question lead. A question is known by the id of the step that asked it.
#include "data/player/PlayerData.h"
#include "game/events/EventControl.h"
#include "game/events/TollRoad.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"

using namespace scene;

namespace {

// The step that an answer fires closes the question itself.
struct Route {
    std::string_view question;
    const char* first;
    // Left out, it repeats the first step, so both buttons lead the same way: either answer to
    // "TutorialEvent001a" fires "TutorialEvent001b".
    const char* second = first; // empty where there is no second button
};

// The columns follow the buttons, not the lettering of the ids: the first answer to
// "ItemTutorial001d" fires "ItemTutorial001f" and the second "ItemTutorial001e". The search stops
// at the first matching row, so a question may stand here only once.
constexpr Route routes[]{
    {"TutorialEvent001a", "TutorialEvent001b"},
    {"TutorialEvent002b", "TutorialEvent002c"},
    {"TutorialEvent003aa", "TutorialEvent003aaa"},
    {"TutorialEvent004b", "TutorialEvent004c"},
    {"ItemTutorial001d", "ItemTutorial001f", "ItemTutorial001e"},
    {"FoodTutorial001b", "FoodTutorial001c"},
    {"CustomizeTutorial001ccccc", "CustomizeTutorial001e"},
    {"QuestTutorial003d", "QuestTutorial003e"},
    {"BuildingTutorial001a", "BuildingTutorial001b"},
    {"BuildingTutorial002b", "BuildingTutorial002c"},
    {"BuildingTutorial002d", "BuildingTutorial002e"},
    {"BuildingTutorial002h", "BuildingTutorial002i1", "BuildingTutorial002i2"},
    {"BuildingTutorial003d", "BuildingTutorial003e1", "BuildingTutorial003e2"},
    {"BuildingTutorial004j", "BuildingTutorial004k"},
    {"BuildingTutorial005a", "BuildingTutorial005b1", "BuildingTutorial005b2"},
    {"BuildingTutorial005f", "BuildingTutorial005g"},
    {"BoatEvent001b", "BoatEvent001c"},
    {"AreaBlockEvent001bb", "AreaBlockEvent001bbb"},
    {"MainStoryRyu001d", "MainStoryRyu001e"},
    {"MainStoryRyu005d", "MainStoryRyu005e"},
    {"MainStoryRyu006a", "MainStoryRyu006b"},
    {"MainStoryRyu006gg", "MainStoryRyu006h"},
    {"MainStoryRyu007a", "MainStoryRyu007b", ""},
    {"MainStoryRyu007d", "MainStoryRyu007e"},
    {"MainStoryManbou002c", "MainStoryManbou002cc"},
    {"MainStoryManbou004c", "MainStoryManbou004d"},
    {"MainStoryManbou005dd", "MainStoryManbou005e"},
    {"MainStoryManbou006b", "MainStoryManbou006c"},
    {"MainStoryManbou006d", "MainStoryManbou006e"},
    {"MainStoryManbou007d", "MainStoryManbou007f", "MainStoryManbou007e"},
    {"MainStoryShark001e", "MainStoryShark001f"},
    {"MainStoryShark004b", "MainStoryShark004c"},
    {"MainStoryShark005a", "MainStoryShark005b"},
    {"MainStoryShark005d", "MainStoryShark005e"},
    {"MainStoryShark007a", "MainStoryShark007b"},
    {"MainStoryShark007dd", "MainStoryShark007e"},
    {"MainStorySharkShio001a", "MainStorySharkShio001b", "MainStorySharkShio001c"},
    {"MainStoryPen001b", "MainStoryPen001b1", "MainStoryPen001b2"},
    {"MainStoryPen002c", "MainStoryPen002d"},
    {"MainStoryPen003a", "MainStoryPen003b2", "MainStoryPen003b1"},
    {"MainStoryPen003d", "MainStoryPen003e"},
    {"MainStoryPen004c", "MainStoryPen004d1", "MainStoryPen004d2"},
    {"MainStoryPen004h", "MainStoryPen004i"},
    {"MainStoryPen004j", "MainStoryPen004k"},
    {"MainStoryEnding001aaa", "MainStoryEnding001b"},
    {"MainStoryEnding001bbb", "MainStoryEnding001c"},
    {"MainStoryEnding002aa", "MainStoryEnding002b"},
    {"MainStoryLastBoss001a", "MainStoryLastBoss001b"},
    {"MainStoryLastBoss002a", "MainStoryLastBoss002b1", "MainStoryLastBoss002b2"},
    {"MainStoryLastBoss002bbb", "MainStoryLastBoss002c", ""},
    {"MainStoryLastBoss003d", "MainStoryLastBoss003d1", "MainStoryLastBoss003d2"},
    {"NPCEvent001-Chicken001a", "NPCEvent001-Chicken001b", "NPCEvent001-Chicken001c"},
    {"NPCEvent001-Cow001a", "NPCEvent001-Cow001b", "NPCEvent001-Cow001c"},
    {"NPCEvent001-NPC017a", "NPCEvent001-NPC017b"},
    {"NPCEvent001-NPC066a", "NPCEvent001-NPC066b"},
    {"NPCEvent001-NPC110a", "NPCEvent001-NPC110b"},
    {"NPCEvent001-NPC118a", "NPCEvent001-NPC118b", ""},
    {"NPCEvent001-Pen01a", "NPCEvent001-Pen01b", "NPCEvent001-Pen01c"},
    {"NPCEvent001-Youjo01a", "NPCEvent001-Youjo01b", "NPCEvent001-Youjo01c"},
};

// Questions that need no further step: the answer picks one of the character's talks.
struct TalkRoute {
    std::string_view question;
    const char* who;
    // Numbers of talks that belong to `who`, one for each button.
    int first, second;
};

// The first answer to "NPCEvent001-NPC023a" starts talk 2 of "Mob023", the second talk 3. These
// rows are searched only when the question has no entry in routes, so one listed in both would
// never get here.
constexpr TalkRoute talkRoutes[]{
    {"NPCEvent001-Breeder01c", "Breeder01", 12, 13},
    {"NPCEvent001-NPC023a", "Mob023", 2, 3},
    {"NPCEvent001-NPC023c", "Mob023a", 2, 3},
    {"NPCEvent001-NPC117a", "Mob117", 2, 3},
};

// No further step follows that could close the question, so it is closed here before the talk
// begins. The name is taken by value and moved on, which leaves the talk independent of the
// caller's string.
void replyWithTalk(std::string who, int number)
{
    closeChoice();
    meanwhile(talk(std::move(who), number));
}

// The keeper's reply depends on the money held at the moment of the answer. With a toll of 100, a
// player with 100 gets the canPay talk and one with 99 the tooPoor talk. Refusing gives the
// declined talk whatever the player has. No money is taken here, only the talk is chosen.
void answerKeeper(int keeper, bool buys)
{
    const int offer = playerData().GetMoney() >= TollRoad::toll(keeper) ? TollRoad::canPay : TollRoad::tooPoor;
    replyWithTalk(TollRoad::keeperId(keeper), buys ? offer : TollRoad::declined);
}

} // namespace

// Passes on just the two wordings. Which question they belong to is not recorded here: answer
// takes it from m_NowEvent when a button is pressed, so that id must still be the asking step's.
void EventControl::SelectEvent(const std::string& _Select_01, const std::string& _Select_02)
{
    window().ShowSelect(_Select_01, _Select_02);
}

// Tries the kinds of question in turn: those that fire a step, those that start a talk, the toll
// keepers, and last a few handled on the spot. An id that matches none of them does nothing.
void EventControl::answer(bool first)
{
    // A copy, because CheckEvent can write m_NowEvent while the answer is being carried out.
    const std::string question = m_NowEvent;
    if (const Route* route = std::ranges::find(routes, question, &Route::question); route != std::end(routes))
        return CheckEvent(first ? route->first : route->second);
    for (const TalkRoute& route : talkRoutes) {
        if (route.question == question)
            return replyWithTalk(route.who, first ? route.first : route.second);
    }
    // Keepers count from 1 and their ids have two digits, so keeper 3 asks "NPCEvent001-Way03a".
    for (int keeper = 1; keeper <= TollRoad::keepers; ++keeper) {
        if (question == fmt::format("NPCEvent001-Way{:02}a", keeper))
            return answerKeeper(keeper, first);
    }
    // These answers fire no event id. The first question closes and is followed by one of two
    // lines, while for the two Kurofuku questions it makes no difference which button was pressed.
    if (question == "MainStoryRyu006z") {
        closeChoice();
        start(say(first ? "Shio03a1" : "Shio03a2"));
    } else if (question == "NPCEvent001-Kurofuku05c" || question == "NPCEvent001-Kurofuku05d") {
        answered();
    }
}

// Lists the steps that the routes can fire, for idsFiredByHub and its check. Talks and toll
// keepers are left out, as they fire none.
Strings EventControl::answerIds()
{
    Strings ids;
    for (const Route& route : routes)
        ids.insert(ids.end(), {route.first, route.second});
    return ids;
}
