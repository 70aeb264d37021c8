/*
 * Plays a short scene in which a shopkeeper comes out, talks, gives five of Food01 and leaves. The
 * steps are keyed by id; the last one saves with LimitFood set, a flag that TutorialAqua sets as
 * well.
 */
#include "game/events/TutorialAquaFood.h"

#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"

using namespace scene;

namespace {

constexpr auto keeper = "ZovraShop_02a";
constexpr int feedingBook = 7;

Routine keeperStepsOut()
{
    const Ref<Node> door = gameMain().GetHouseObject("LightHouse")->child("家緑_ドア");
    eventOn();
    // Hidden for half a second to look open; breakOff runs meanwhile, so it does not lengthen the
    // wait.
    door->hide();
    playSound("door01");
    meanwhile(breakOff());
    co_await seconds(0.5f);
    door->show();
    show(keeper);
    co_await walk(keeper, where("Player") + Vec2(0.5f, 0), 1.2f, "Left");
    co_await talkTo(keeper, 1);
}

Routine giveFood()
{
    give("Food01", 5);
    co_await breakOff();
    co_await book(feedingBook, true);
}

Routine keeperLeaves()
{
    co_await begin();
    co_await walk(keeper, prop("TutorialFoodEvent02").position(), 1.2f, "Left");
    hide(keeper);
    eventOff();
    meanwhile(closeText());
    hideProp("TutorialFoodEvent01");
    addFlag("LimitFood");
    save(false);
}

} // namespace

TutorialAquaFood::TutorialAquaFood() : EventScript({STEM(FoodTutorial001)}) {}

Steps TutorialAquaFood::FoodTutorial001()
{
    return {
        {"a", keeperStepsOut}, {"b", [] { ask("確かに", "うん"); }}, {"c", answered},
        {"d", giveFood},       {"e", resume, Fired::ByGame},         {"f", keeperLeaves},
    };
}
