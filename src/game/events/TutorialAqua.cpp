/*
 * Plays Umi's lesson as steps keyed by id, from her welcome to a goodbye that depends on how far
 * the player has got. explainGrowth opens the book and sets the flags while the scene is still on,
 * and lookUpFromBook takes up the talk again after it. Init restores the look of things already
 * read.
 */
#include "game/events/TutorialAqua.h"

#include "game/aquarium/UIAquaHeader.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"

using namespace scene;

namespace {

constexpr auto umi = "Breeder01a";
constexpr int growthBook = 3;

Routine umiWelcomes()
{
    eventOn();
    removeMapIcon("AquaTutorial001");
    icon(umi, Icon::None);
    stopGuide();
    co_await breakOff();
    co_await fadeIn();
    speaker(umi);
    show(umi);
    warpTo(umi, "Right");
    face("Pig", Left);
    co_await fadeOut();
    co_await zoomIn();
    co_await hop(umi, 2);
    co_await talk(umi, 2);
}

Routine celebrate()
{
    co_await breakOff();
    stopMusic();
    co_await cheer({umi, "Pig"});
    music("bgm_breeder01");
    resume();
}

void faceUmi()
{
    face(umi, Right);
    pairFaces(Left);
}

// The scene stays on while the book is open, so that nothing saves the id that its closing routes on.
Routine explainGrowth()
{
    co_await breakOff();
    co_await book(growthBook);
    ui().m_AquaHeader->LockFoodButtons(false);
    addFlag("LimitGrow");
    addFlag("LimitViewButton");
    addFlag("LimitFood");
}

void lookUpFromBook()
{
    idle();
    pairFaces(Left);
    resume();
}

Routine sayGoodbye()
{
    setTalk(umi, 5);
    // LimitGrow comes from this lesson, LimitItem does not. Once both are set the story goes
    // straight on to ShopTutorial002y; otherwise the text is dropped and the game is saved at this
    // point.
    if (hasFlag("LimitGrow") && hasFlag("LimitItem")) {
        co_await breakOff();
        co_await gameMain().ChangeOutside("BreederHouse", false);
        co_await fadeOut();
        fire("ShopTutorial002y");
    } else {
        dropText();
        notePosition();
        save(false);
    }
}

} // namespace

TutorialAqua::TutorialAqua() : EventScript({STEM(AquaTutorial001)}) {}

void TutorialAqua::Init()
{
    for (const std::string reading : {"FishBook01", "Memo02"}) {
        // "FishBook01" is looked up as the flag "CheckFishBook01"; once that is set, the prop
        // counts as used and its icon is hidden.
        if (!hasFlag("Check" + reading))
            continue;
        EventObject& read = prop(reading).get<EventObject>("Collision");
        read.m_CheckEvent = true;
        read.m_CommonIcon->hide();
    }
}

Steps TutorialAqua::AquaTutorial001()
{
    return {
        {"a", umiWelcomes},
        {"aa", celebrate},
        {"aaa", faceUmi},
        {"b", explainGrowth},
        {"c", lookUpFromBook, Fired::ByGame},
        {"d", sayGoodbye},
    };
}
