// The popups round a cast: too little life, no room in the tanks, a lost battle, and a video that would not play.
#include "base/Number.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/ui/UIPop.h"
#include "game/ui/Widgets.h"
#include "shell/SoundManager.h"

// Fills the popups around a cast from the player's present state: the portrait and boat for a
// retry, the life and diamonds for a recharge. The values are read once on opening, so LifePop
// must be called again to show a later change.
void UIPop::RetryPop(bool _Active)
{
    m_Retry->setShown(_Active);
    if (!_Active)
        return;
    showPicture(*m_RetryChara, playerPortrait());
    showPlayerBoat(*m_RetryBoat);
}

void UIPop::LifePop(bool _Active)
{
    m_Recharge->setShown(_Active);
    if (!_Active)
        return;
    const PlayerData& data = playerData();
    m_RechargeTimer->setText("HP  " + number::toText(data.GetLife()) + "/" + number::toText(data.GetMaxLife()));
    // Exactly halfLifeDiamonds is enough: with 10 the button shows, with 9 its Off twin.
    showTwin(*m_LifeHalfButton, *m_LifeHalfButtonOff, data.CheckItemState("Dia") >= halfLifeDiamonds);
}

void UIPop::dismiss(Node& notice)
{
    playSound("cancel");
    notice.hide();
}

void UIPop::declareFishing(Fields& fields)
{
    OPTIONAL_FIELD(m_Retry);
    OPTIONAL_FIELD(m_RetryChara);
    OPTIONAL_FIELD(m_RetryBoat);
    OPTIONAL_FIELD(m_Recharge);
    OPTIONAL_FIELD(m_RechargeTimer);
    OPTIONAL_FIELD(m_LifeHalfButton);
    OPTIONAL_FIELD(m_LifeHalfButtonOff);
    OPTIONAL_FIELD(m_FishLimit);
    OPTIONAL_FIELD(m_LastBossItemCancelPop);
    OPTIONAL_FIELD(m_VideoNgPop);
    HANDLER(dismiss);
}
