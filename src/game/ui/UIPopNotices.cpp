// The certificate at the end of the story, and the developers' play log.
#include "game/ui/UIPop.h"

#include "base/DateTime.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/ui/LogPop.h"
#include "game/ui/UIRecovery.h"
#include "shell/SoundManager.h"

// Presents the ending's certificate and passes the play log's opening and closing on to its own
// class. On opening, the certificate gets the player's name and the date before its clip and
// particle shower start. Closing stops both and may lead on to the next story event.
void UIPop::EndingPop(bool _Active)
{
    m_EndingPop->setShown(_Active);
    if (!_Active) {
        playSound("cancel");
        m_EndingPop->get<ClipPlayer>().stop();
        m_EndingPartyShower->stop();
        // Checked after the popup is hidden, and only with this flag set, so closing the
        // certificate at another time does not trigger the event.
        if (hasFlag("MainStoryEnding001a"))
            eventControl().CheckEvent("MainStoryEnding002c");
        return;
    }
    playSound("result_boss");
    const DateTime today = DateTime::today();
    m_EndingPopPlayerNameText->setText(playerData().GetPlayerName() + "さま");
    m_EndingPopDateText->setText(fmt::format("{}年\n{}月{}日", today.year(), today.month(), today.day()));
    playSound("page");
    m_EndingPop->get<ClipPlayer>().restart();
    m_EndingPartyShower->play();
}

void UIPop::LogPop(bool _Active)
{
    if (_Active)
        m_LogPop->open();
    else
        m_LogPop->close();
}

void UIPop::declareNotices(Fields& fields)
{
    OPTIONAL_FIELD(m_EndingPop);
    OPTIONAL_FIELD(m_EndingPopShareButton);
    OPTIONAL_FIELD(m_EndingPopCloseButton);
    OPTIONAL_FIELD(m_EndingPopPlayerNameText);
    OPTIONAL_FIELD(m_EndingPopDateText);
    OPTIONAL_FIELD(m_EndingPartyShower);
    OPTIONAL_FIELD(m_RecoveryPop);
    OPTIONAL_FIELD(m_LogPop);
    HANDLER(EndingPop);
    HANDLER(LogPop);
}
