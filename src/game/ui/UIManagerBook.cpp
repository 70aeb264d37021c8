// The buttons of the picture book, and where the story goes on once a registration has been celebrated.
#include "game/ui/UIManager.h"

#include "base/Number.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/economy/UIBook.h"
#include "game/events/EventControl.h"
#include "game/scenes/GameManager.h"
#include "shell/SoundManager.h"

namespace {

constexpr int speciesForEnding = 302; // all but the last boss

// What follows a celebrated registration. A null event means that no story is due; inTown asks for
// a return to the main scene before the event starts.
struct Sequel {
    const char* event = nullptr;
    bool inTown = false;
};

Sequel sequelOfRegistration()
{
    constexpr std::pair<const char*, const char*> chapters[] = {{"MainStoryRyu005a", "MainStoryRyu005aa"},
                                                                {"MainStoryManbou004c", "MainStoryManbou005aa"},
                                                                {"MainStoryShark003a", "MainStoryShark004aa"},
                                                                {"MainStoryPen002a", "MainStoryPen003ff"}};
    // Chapters come before the counts below, and the first flag found wins, so the order of the
    // table is their priority.
    for (const auto& [flag, event] : chapters) {
        if (hasFlag(flag))
            return {event};
    }
    // Without a chapter flag the count decides: 301 species give nothing, exactly 302 start the
    // ending unless it is complete, and 303 or more lead on only with the last boss flag.
    const int registered = playerData().CheckFishRegCount();
    if (registered == speciesForEnding && !hasFlag("MainStoryEnding001Complete"))
        return {"MainStoryEnding001a", true};
    if (registered > speciesForEnding && hasFlag("MainStoryLastBoss002"))
        return {"MainStoryLastBoss004h", true};
    return {};
}

void putAway(UIBook& book)
{
    // The clip is stopped before the opacity is set, so that an animation still running cannot
    // change it afterwards.
    book.m_Book->get<ClipPlayer>().stop();
    book.m_Book->get<OpacityGroup>().setAlpha(0);
    book.CloseBook();
}

} // namespace

void UIManager::OnShowBook()
{
    playSound("enter");
    m_Book->ShowBook();
    m_Book->m_Book->get<ClipPlayer>().restart();
    OnPopOff();
}

void UIManager::OnCloseBook()
{
    playSound("cancel");
    putAway(*m_Book);
}

// The entry's number is taken from its node name: "Button12" opens fish 12.
void UIManager::OnShowBookFish(Node& _Entry)
{
    playSound("enter");
    m_Book->GetStateList();
    start(m_Book->ShowBookFish(number::toInt(text::replace(_Entry.name(), "Button", "")), true));
}

void UIManager::OnCloseBookFish()
{
    playSound("cancel");
    // Has to be read before the picture is hidden on the next line, or the handler would take each
    // close for an ordinary one and the story would never go on.
    const bool celebrating = m_Book->m_CompleteFish->isShown();
    m_Book->m_CompleteFish->hide();
    m_Book->CloseBookFish();
    if (!celebrating)
        return;

    putAway(*m_Book);
    const Sequel sequel = sequelOfRegistration();
    // The scene is changed before the event is checked, so that the event begins in town.
    if (sequel.inTown)
        gameManager().ChangeMain();
    if (sequel.event)
        eventControl().CheckEvent(sequel.event);
    else
        m_Building->show();
}

void UIManager::OnNextBook()
{
    start(m_Book->ChangePage(1, true, true));
}

void UIManager::OnBackBook()
{
    start(m_Book->ChangePage(-1, true, true));
}

// Same call as for a single page, with a step of ten; the range is not checked here.
void UIManager::OnNextBook10()
{
    start(m_Book->ChangePage(10, true, true));
}

void UIManager::OnBackBook10()
{
    start(m_Book->ChangePage(-10, true, true));
}

// Steps from fish to fish within the open entry, where the handlers above turn the pages of the
// list.
void UIManager::OnNextBookState()
{
    playSound("enter");
    m_Book->ChangeBookFish(1);
}

void UIManager::OnBackBookState()
{
    playSound("enter");
    m_Book->ChangeBookFish(-1);
}
