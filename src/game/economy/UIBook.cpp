/*
 * Runs the list pages of the picture book: which page is open, what its twelve entries show, and
 * the timed turning of pages. m_BookPage counts from 0, while callers and the page label count
 * from 1. Page changes go through CheckSelectButton, which clamps the page and sets the arrows,
 * and then UpdateList, which refills the entries. The routines put a pause between these two or
 * around them, so that the entries change while a clip is running.
 */
#include "game/economy/UIBook.h"

#include "base/Number.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/UIBookListObject.h"
#include "shell/SoundManager.h"

// An entry's number is its species' row in the fish table. The legend has the last, and is a secret until it appears.
int UIBook::lastEntry()
{
    return hasAnyFlag(
               {"MainStoryLastBoss001", "MainStoryLastBoss001a", "MainStoryLastBoss002", "MainStoryLastBossComplete"})
        ? 303
        : 302;
}

// The detail page's fields are added by declareDetail, so this one override covers both halves of
// the class.
void UIBook::declare(Fields& fields)
{
    FIELD(m_Book);
    FIELD(m_Cover);
    FIELD(m_Frame);
    FIELD(m_Title);
    FIELD(m_Buttons);
    FIELD(m_BookList);
    FIELD(m_NowPageLabel);
    FIELD(m_NextButton);
    FIELD(m_BackButton);
    FIELD(m_NextButton_Ten);
    FIELD(m_BackButton_Ten);
    declareDetail(fields);
}

int UIBook::pageOf(std::string_view fishId)
{
    // Rounds up: species 12 is on page 1, since 23 / 12 = 1, and species 13 on page 2, since 24 /
    // 12 = 2.
    return (fishData().GetFishNum(fishId) + BOOK_LIST_COUNT - 1) / BOOK_LIST_COUNT;
}

void UIBook::setPagesShown(bool shown)
{
    for (const Ref<Node>& part : {m_Book, m_Frame, m_Buttons, m_Title})
        part->setShown(shown);
}

void UIBook::ShowBook()
{
    setPagesShown(true);
    CheckSelectButton(m_BookPage);
    UpdateList();
}

void UIBook::CloseBook()
{
    setPagesShown(false);
}

void UIBook::CheckSelectButton(int page)
{
    // Steps of any size are allowed, because the clamp stops them at the first or last page.
    m_BookPage = std::clamp(page, 0, MAX_BOOK_PAGE - 1);
    for (const Ref<Node>& button : {m_NextButton, m_NextButton_Ten})
        button->setShown(m_BookPage < MAX_BOOK_PAGE - 1);
    for (const Ref<Node>& button : {m_BackButton, m_BackButton_Ten})
        button->setShown(m_BookPage > 0);
}

void UIBook::UpdateList()
{
    hideCelebrations();
    m_NowPageLabel->setText(number::toText(m_BookPage + 1));
    for (int slot = 0; slot < BOOK_LIST_COUNT; ++slot) {
        UIBookListObject& entry = *m_BookList.at(slot);
        // On the last page, m_BookPage 25, slot 0 is number 301, so only two or three entries are
        // shown there. The hidden ones are skipped before the fish table is read.
        const int number = m_BookPage * BOOK_LIST_COUNT + slot + 1;
        entry.node().setShown(number <= lastEntry());
        if (!entry.node().isShown())
            continue;
        const FishData::FishParam& fish = *fishData().m_FishParams.at(number);
        entry.fill(number, fish, playerData().CheckFishState(fish.m_ID) >= 0, playerData().CheckFishReg(fish.m_ID));
        // The celebration copy is filled as caught and registered whatever the player's state, so
        // it is ready when the clip plays.
        entry.node().get<UIBookListObject>("Complete").fill(number, fish, true, true);
    }
}

void UIBook::hideCelebrations()
{
    for (const Ref<UIBookListObject>& entry : m_BookList)
        entry->node().child("Complete").hide();
}

Routine UIBook::ChangePage(int _Add, bool _Buttons, bool _Sound)
{
    return turnTo(m_BookPage + _Add, _Buttons, _Sound);
}

Routine UIBook::SelectPage(int _Num, bool _Buttons, bool _Sound)
{
    if (_Num != m_BookPage + 1)
        co_await turnTo(_Num - 1, _Buttons, _Sound);
}

Routine UIBook::turnTo(int page, bool hideButtons, bool sound)
{
    if (sound)
        playSound("page");
    // m_BookPage is the new page from here on, but the entries keep the old one until UpdateList
    // runs 0.2 seconds later.
    CheckSelectButton(page);
    if (hideButtons)
        m_Buttons->hide();
    ClipPlayer& turning = m_Frame->get<ClipPlayer>();
    turning.restart("UI_BookPage");
    co_await seconds(0.2f);
    UpdateList();
    co_await seconds(0.5f);
    turning.stop();
    // Rewinding after the stop puts the frame back into the clip's first pose.
    turning.rewind("UI_BookPage");
    if (hideButtons)
        m_Buttons->show();
}

Routine UIBook::ShowCover(int _Num)
{
    playSound("page");
    m_Cover->show();
    m_Cover->get<ClipPlayer>().restart();
    co_await seconds(0.5f);
    m_Frame->show();
    // The page is set up half a second in, while the cover is still shown.
    CheckSelectButton(_Num - 1);
    UpdateList();
    co_await seconds(0.5f);
    m_Cover->hide();
}

Routine UIBook::FishListReg(Species _FishParams)
{
    playSound("kira");
    for (const Shared<FishData::FishParam>& fish : _FishParams) {
        // Species 14 gives (14 - 1) % 12 = slot 1. The page is not turned here, so the book must
        // already be open at the page of these fish.
        const int slot = (fishData().GetFishNum(fish->m_ID) - 1) % BOOK_LIST_COUNT;
        m_BookList.at(slot)->node().get<ClipPlayer>().restart();
    }
    co_await seconds(2);
}

void UIBook::ShowComplateFish()
{
    hideCelebrations();
    // While this node is shown, ShowBookFish keeps the map button idle.
    m_CompleteFish->show();
    m_CompleteFish->get<ClipPlayer>().restart();
}
