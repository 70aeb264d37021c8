/*
 * Pays out boxes, harvests, the money tree and the fountain. The routines work on m_RewardTarget,
 * which the examining or trigger code has to set before they start. Each marks that target as used
 * through m_CheckEvent, gives the reward and ends by saving, so that the mark and the reward are
 * both stored. The target is read before the first wait, because it may change during one.
 */
#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "game/Hubs.h"
#include "game/economy/BoxData.h"
#include "game/economy/HarvestControl.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/UIText.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFade.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"
#include "shell/SoundManager.h"

namespace {

// The mark set here makes enterItemBox show the second popup next time instead of the offer.
void useUp(Node& marker)
{
    GameMain::showYield(marker, false);
    GameMain::setInMotion(marker, false);
    marker.get<EventObject>().m_CheckEvent = true;
    playSound("shop");
}

} // namespace

// Level 7 gives 700. The offer and the payout both ask here, so they follow the same rule.
int GameMain::moneyTreeCoins()
{
    return playerData().GetLv() * 100;
}

// Switches only the children whose names mark them as yield; the rest of the marker stays as it
// is.
void GameMain::showYield(Node& marker, bool shown)
{
    for (Node* child : marker.children()) {
        if (text::containsAny(child->name(), {"Coin_", "Dia_", "Kira"}))
            child->setShown(shown);
    }
}

// A marker may have a clip, a particle child, both or neither.
void GameMain::setInMotion(Node& marker, bool moving)
{
    if (ClipPlayer* clip = marker.tryGet<ClipPlayer>())
        moving ? clip->play() : clip->stop();
    if (Node* spray = marker.find("Particle System")) {
        spray->setShown(moving);
        moving ? spray->get<Particles>().play() : spray->get<Particles>().stop();
    }
}

Routine GameMain::OpenBox()
{
    // Held locally, so the steps after the waits still reach this box if m_RewardTarget has moved
    // on.
    const Ref<EventObject> box = m_RewardTarget->get<EventObject>();
    const Ref<ClipPlayer> lid = box->node().get<ClipPlayer>("Main");
    const Ref<UIFade> fade = ui().m_Fade;
    m_CheckTarget = box->node();
    box->m_CheckEvent = true;
    eventControl().PlayerMoveStop();
    eventControl().ChangeEventUI(false);
    lid->restart("OpenBox");
    co_await seconds(1.5f);

    fade->ChangeColor(Color::white());
    co_await fade->FadeIn(1);
    // Given while the white screen hides the stage, so the popup is already open when the fade
    // lifts.
    Records<ItemData::ItemParam> items = takeBoxReward(*box);
    gameManager().refreshMoneyLabels();
    popups().ItemGetPop(true, box->m_ID, std::move(items));
    co_await fade->FadeOut(0.5f);

    // The house doors use the same fade without setting a colour, so it has to go back to black.
    fade->ChangeColor(Color::black());
    lid->stop();
    lid->rewind("OpenBox");
    box->node().hide();
    gameManager().ScreenTouchStart();
    eventControl().ChangeEventUI(true);
    ui().m_Footer->ChangeFishingButton();
    saveData().SaveAllState();
}

// Money is added here and returns an empty list, so the popup gets no items. A random box gives
// one of each id that BoxData returns for the player's level, whatever count the box carries:
// three ids mean three items. Any other reward is a single id, given count times.
Records<ItemData::ItemParam> GameMain::takeBoxReward(const EventObject& box)
{
    const std::string reward = GameUtils::GetBoxEventItem(box.m_Value);
    int count = GameUtils::GetBoxEventCount(box.m_Value);
    if (reward == "Money") {
        playerData().AddMoney(count);
        return {};
    }
    Strings ids{reward};
    if (reward == "Random01" || reward == "Random02") {
        const int level = playerData().GetLv();
        ids = reward == "Random01" ? BoxData::m_Instance->GetNormal(level) : BoxData::m_Instance->GetRare(level);
        count = 1;
    }
    Records<ItemData::ItemParam> items;
    for (const std::string& id : ids) {
        gameManager().giveItem(id, count);
        items.push_back(itemData().GetItemParam(id));
    }
    return items;
}

Routine GameMain::GetHarvest()
{
    const Ref<EventObject> field = m_RewardTarget->get<EventObject>();
    // The mark and the time are set before the harvest is awaited, and the save at the end covers
    // both.
    field->m_CheckEvent = true;
    field->m_Counter = DateTime::now().toText();
    ui().m_Text->CloseSelect();
    eventControl().ChangeEventMode(true);
    co_await field->node().parent()->get<HarvestControl>().StartHarvest(GameUtils::GetBoxEventItem(field->m_Value),
                                                                        GameUtils::GetBoxEventCount(field->m_Value));
    eventControl().ChangeEventMode(false);
    saveData().SaveAllState(true);
}

Routine GameMain::GetMoneyTree()
{
    // Worked out once, so the amount paid and the amount shown can't differ.
    const int coins = moneyTreeCoins();
    playerData().AddMoney(coins);
    popups().OpenMoneyTree03(true, coins);
    saveData().SaveAllState(true); // with the coins; the second save holds the tree's used mark too
    useUp(*m_RewardTarget);
    co_await seconds(1);
    gameManager().refreshMoneyLabels();
    saveData().SaveAllState(true);
}

Routine GameMain::GetDiaFountain()
{
    popups().OpenDiaFountain03(true, fountainDiamonds);
    gameManager().giveItem("Dia", fountainDiamonds);
    // Has to come before the wait, while m_RewardTarget is still this fountain.
    useUp(*m_RewardTarget);
    co_await seconds(1);
    gameManager().refreshMoneyLabels();
    saveData().SaveAllState(true);
}
