/*
 * Shows one help book at a time and turns its pages, and shows or hides the small hints and the
 * clear notice. ShowMainTutorial chooses the book and sets the page state that ChangePage and
 * CheckButton work on, so it has to come before them. The opening clips are started apart from
 * that, and closing rewinds them and sets the opacity back to 0 for the next opening.
 */
#include "game/ui/UITutorial.h"

#include "data/master/SkinData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIMainTutorialObject.h"
#include "game/ui/UIManager.h"
#include "game/ui/Widgets.h"

#include <fmt/format.h>

namespace {

void setOpacity(Image& backdrop, OpacityGroup& frame, float alpha)
{
    backdrop.setColor(Color::white(alpha));
    frame.setAlpha(alpha);
}

} // namespace

void UITutorial::onCreated()
{
    setOpacity(*m_MainBase, *m_MainFrame, 0);
}

// The hints move outwards with the bars, and the window may be resized while one is up.
void UITutorial::onUpdate()
{
    // The distance comes from m_adjY and the direction from the side on which the hint's Tap lies.
    // With 40 and a Tap at -300 the hint moves to -40.
    for (const Ref<Node>& hint : m_SubTutorials)
        hint->setLocalY(std::copysign(ui().m_adjY, hint->child("Tap").localPosition().y));
}

void UITutorial::ShowMainTutorial(int _Num)
{
    const UIMainTutorialObject& book = *m_MainTutorials.at(_Num);
    for (const Ref<UIMainTutorialObject>& other : m_MainTutorials)
        other->node().setShown(other == &book);
    dressAsPlayer(book.node(), *gameManager().m_Skin, playerData().GetBodySkin());
    m_MainTutorial->show();
    m_SelectNum = _Num;
    // The page state must be set before ChangePage, which reads the book, the page and the page
    // count.
    m_NowPage = 0;
    m_MaxPage = int(book.m_Page.size());
    ChangePage(0);
    // The button may still be shown from the book before, because CheckButton shows it but never
    // hides it.
    m_Close->hide();
}

void UITutorial::PlayMainTutorial()
{
    m_MainTutorial->get<ClipPlayer>().restart();
}

void UITutorial::showAtOnce(int book)
{
    setOpacity(*m_MainBase, *m_MainFrame, 1);
    ShowMainTutorial(book);
    // This has to follow ShowMainTutorial, which hides the button.
    m_Close->show();
}

// The argument is a step, 1 or -1 to turn a page and 0 to draw the present one. The range is not
// checked here: the buttons keep to it, as the next button is hidden on the last page and the back
// button on the first.
void UITutorial::ChangePage(int _Add)
{
    // This call moves m_NowPage, so it comes before the pages and the label are set from it.
    CheckButton(_Add);
    const auto& pages = m_MainTutorials.at(m_SelectNum)->m_Page;
    for (int page = 0; page < m_MaxPage; ++page)
        pages[page]->setShown(page == m_NowPage);
    m_pageLabel->setText(fmt::format("{} / {}", m_NowPage + 1, m_MaxPage));
}

void UITutorial::CheckButton(int _Add)
{
    m_NowPage += _Add;
    const bool last = m_NowPage + 1 == m_MaxPage;
    if (last)
        m_Close->show(); // and it stays when the reader turns back
    m_NextButton->setShown(!last);
    m_BackButton->setShown(m_NowPage != 0);
}

void UITutorial::CloseMainTutorial()
{
    ClipPlayer& opening = m_MainTutorial->get<ClipPlayer>();
    opening.rewind();
    opening.stop();
    setOpacity(*m_MainBase, *m_MainFrame, 0);
    // m_SelectNum still names the open book, so the caller need not pass it.
    m_MainTutorials.at(m_SelectNum)->node().hide();
    m_MainTutorial->hide();
}

void UITutorial::ShowSubTutorial(int _Num)
{
    Node& hint = *m_SubTutorials.at(_Num);
    hint.show();
    hint.get<ClipPlayer>("Tap/Arrow").restart();
}

void UITutorial::CloseSubTutorial(int _Num)
{
    Node& hint = *m_SubTutorials.at(_Num);
    hint.get<ClipPlayer>("Tap/Arrow").stop();
    hint.hide();
}

void UITutorial::ShowClearTutorial()
{
    m_ClearTutorial->show();
}

void UITutorial::CloseClearTutorial()
{
    ClipPlayer& opening = m_ClearTutorial->get<ClipPlayer>();
    opening.rewind();
    opening.stop();
    m_ClearTutorial->hide();
    setOpacity(*m_ClearBase, *m_ClearFrame, 0);
}

void UITutorial::declare(Fields& fields)
{
    FIELD(m_MainTutorial);
    FIELD(m_MainBase);
    FIELD(m_MainFrame);
    FIELD(m_MainTutorials);
    FIELD(m_Close);
    FIELD(m_NextButton);
    FIELD(m_BackButton);
    FIELD(m_pageLabel);
    FIELD(m_SubTutorials);
    FIELD(m_ClearTutorial);
    FIELD(m_ClearBase);
    FIELD(m_ClearFrame);
}
