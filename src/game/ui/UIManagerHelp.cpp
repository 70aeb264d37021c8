// The buttons of the help books, and of the offer to restore the save.
#include "game/ui/UIManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/fishing/UIFishing.h"
#include "game/save/SaveDataControl.h"
#include "game/ui/UIPop.h"
#include "game/ui/UIRecovery.h"
#include "game/ui/UITutorial.h"
#include "shell/MainEngine.h"
#include "shell/SceneController.h"
#include "shell/SoundManager.h"

namespace {

// The step that opened a book, and the one that waits for it to be closed.
constexpr std::pair<std::string_view, const char*> followUps[] = {
    {"TutorialEvent004g", "TutorialEvent004gg"},
    {"AquaTutorial001b", "AquaTutorial001c"},
    {"BoatEvent001cc", "BoatEvent001d"},
    {"ItemTutorial001h", "ItemTutorial001i"},
    {"QuestTutorial001b", "QuestTutorial001c"},
    {"FoodTutorial001d", "FoodTutorial001e"},
    {"CustomizeTutorial001cccc", "CustomizeTutorial001ccccc"},
    {"BuildingTutorial005h", "BuildingTutorial005i"},
    {"BuildingTutorial005j", "BuildingTutorial005k"},
    {"BuildingTutorial005kk", "BuildingTutorial005l"},
};

} // namespace

void UIManager::OnShowMainTutorial(int _Num)
{
    m_Tutorial->ShowMainTutorial(_Num);
}

void UIManager::OnCloseMainTutorial()
{
    playSound("cancel");
    m_Tutorial->CloseMainTutorial();
    // A copy, because CheckEvent may change m_NowEvent while the loop below still compares against
    // it.
    const std::string running = eventControl().m_NowEvent;
    // This step has no entry in followUps: closing the book only sets the pointer moving and lets
    // taps through again.
    if (running == "TutorialEvent001z") { // the first battle stood still for its book
        m_Fishing->m_Pointer->get<ClipPlayer>().play();
        m_Fishing->m_Tap->setInteractable(true);
    }
    // Openers are unique in the table, so one event at most is started; for "AquaTutorial001b"
    // that is "AquaTutorial001c". A book opened outside these steps just closes.
    for (const auto& [opener, next] : followUps) {
        if (running == opener)
            eventControl().CheckEvent(next);
    }
}

void UIManager::OnNextTutorial()
{
    playSound("enter");
    m_Tutorial->ChangePage(1);
}

void UIManager::OnBackTutorial()
{
    playSound("enter");
    m_Tutorial->ChangePage(-1);
}

// This book has its own pair of handlers; closing it does not go through followUps, so no event is
// started from here.
void UIManager::OnShowClearTutorial()
{
    m_Tutorial->ShowClearTutorial();
}

void UIManager::OnCloseClearTutorial()
{
    m_Tutorial->CloseClearTutorial();
}

void UIManager::OnShowRecoveryPop()
{
    m_Pop->m_RecoveryPop->ShowRecoveryPop();
}

// Acts at once, without asking again. The backup is loaded before the title scene is entered, so
// the game starts over from the restored state, and music and effects are stopped so that they do
// not play on into it.
void UIManager::OnStartRecovery()
{
    saveData().LoadAllStateBackUp();
    SoundManager::Instance().stopBGM();
    SoundManager::Instance().stopSEAll();
    SceneController::Instance().toScene(MainEngine::TITLE_SCENE_NAME);
}
