// The rewards of a treasure box and of a quest. While one is open, the rectangle ad takes the banner's turn.
#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/master/Pro.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/economy/QuestControl.h"
#include "game/events/EventControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/CharaControl.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIItemGet.h"
#include "game/ui/UIPop.h"
#include "game/ui/Widgets.h"
#include "services/ads/AdManager.h"
#include "shell/SoundManager.h"

namespace {

constexpr float fadeTime = 0.5f;
constexpr float chestStartY = 720, chestRestY = 320;
// Three cards take 600 of the 620 and keep their full size. A fourth shrinks the row to 620 / 800,
// or 0.775, and from seven cards on the smallest scale applies.
constexpr float prizeSpacing = 200, prizeY = -36, prizeRowWidth = 620, smallestPrizeScale = 0.5f;
constexpr float slideStep = 3, lightStep = 4; // a frame

// Positions in a quest's m_Value: the id of the reward item, and the experience as text.
constexpr size_t questRewardValue = 2, questExpValue = 4;
constexpr int topLevel = 999;
constexpr float gaugeSpeed = 2; // whole levels a second

// Returns at once while the fade runs on, so callers wait for fadeTime themselves before they show
// the ad. The alpha is set to 0 first because an earlier opening has left it at 1.
void fadeInOverBanner(Node& popup)
{
    popup.show();
    popup.get<OpacityGroup>().setAlpha(0);
    tween::fade(popup, 1, fadeTime);
    AdManager::Instance().CloseFooter();
}

// The counterpart of fadeInOverBanner. The rectangle goes before the footer returns, so the two
// are not requested together.
void bringBannerBack()
{
    AdManager::Instance().CloseRectan();
    AdManager::Instance().ShowFooter();
}

ClipPlayer& clipsOf(const Ref<Image>& image)
{
    return image->node().get<ClipPlayer>();
}

// The place is set last, so that rewinding the clip cannot leave the figure somewhere else.
void standStill(const Ref<Image>& figure, Vec2 place)
{
    clipsOf(figure).stop();
    clipsOf(figure).rewind();
    figure->node().setAnchoredPosition(place);
}

} // namespace

void UIPop::ItemGetPop(bool _Active, const std::string& _BoxID, std::optional<Records<ItemData::ItemParam>> _ItemParams)
{
    dressChest(_BoxID);
    // Stopped before either branch. A reveal still waiting would otherwise carry on over the
    // closed popup or run alongside the new one.
    m_boxReveal.stop();
    if (!_Active || !_ItemParams) {
        closeBoxReward(_BoxID);
        return;
    }
    m_GetItemParams = std::move(*_ItemParams);
    layOutBoxItems();
    m_boxReveal = start(revealBox());
}

void UIPop::dressChest(const std::string& boxId)
{
    // With another id the chest keeps the art it had last.
    if (boxId != "Box01" && boxId != "Box02")
        return;
    // Each list needs three sprites in the order body, closed lid, open lid, or at() throws. The
    // detail popup has a chest of its own, without a closed lid, that must match.
    const std::vector<SpriteRef>& art = boxId == "Box01" ? m_Box01Image : m_Box02Image;
    m_TakaraBase->setSprite(art.at(0));
    m_SyousaiBase->setSprite(art.at(0));
    m_TakaraFutaClose->setSprite(art.at(1));
    m_TakaraFutaOpen->setSprite(art.at(2));
    m_SyousaiFutaOpen->setSprite(art.at(2));
}

void UIPop::layOutBoxItems()
{
    m_GetItemWaku->destroyChildren();
    m_GetItems.clear();
    for (const auto& item : m_GetItemParams) {
        // The number of cards made so far, which gives both the card's name and its place: the
        // third has turn 2 and stands at x = 400.
        const size_t turn = m_GetItems.size();
        Node& prize = m_prizeCard.with("turn", number::toText(turn)).instantiate(m_GetItemWaku.get());
        prize.setLocalPosition({prizeSpacing * float(turn), prizeY});
        prize.get<Label>("Frame/Label").setText(item->m_Name);
        placeItemIcon(*item, prize.child("Frame/Icon"));
        m_GetItems.emplace_back(prize);
    }

    // Scale and centre the row for where it will have slid to.
    const float span = prizeSpacing * std::max(float(m_GetItems.size()) - 1, 0.0f);
    // A full card is added for the two outer halves, so five cards need 1000 and get a scale of
    // 0.62.
    const float scale = std::clamp(prizeRowWidth / (span + prizeSpacing), smallestPrizeScale, 1.0f);
    // The part of the row that fits at this scale. Ten cards span 1800, but at the smallest scale
    // of 0.5 there is room for 1240 less one card, or 1040.
    const float shownSpan = std::min(span, prizeRowWidth / scale - prizeSpacing);
    m_GetItemWaku->setScale(scale);
    // animateBoxReward stops with the last card near x = 200, or leaves it at 0 if it is alone,
    // and the offset is chosen for that. Five cards end at -600 to 200, whose middle is -200, so
    // the row is moved by 200 * 0.62 = 124. With ten the offset is 160, which puts the last card's
    // right edge at 310, half of the row width.
    m_GetItemWaku->setLocalX((shownSpan / 2 - std::min(span, prizeSpacing)) * scale);
}

Routine UIPop::revealBox()
{
    const auto setOpen = [this](bool open) {
        m_TakaraFutaClose->node().setShown(!open);
        for (Node* piece : {&m_TakaraFutaOpen->node(), &*m_Light, &*m_ItemGetImage, &*m_GetItemWaku})
            piece->setShown(open);
    };
    // Everything from an earlier reveal is hidden before the popup fades in, or the last open
    // chest and its prizes would show through.
    setOpen(false);
    m_ItemGetPopCloseButton->hide();
    m_Takara->hide();
    m_Takara->setLocalY(chestStartY);
    fadeInOverBanner(*m_ItemGetPop);
    co_await seconds(fadeTime);

    AdManager::Instance().ShowRectan(m_RectanAD);
    playSound("result");
    co_await seconds(1);
    m_Takara->show();
    tween::moveLocalY(m_Takara, chestRestY, 1).ease(Ease::OutBounce);
    // The drop takes one second, and the other second lets the chest rest before the lid opens.
    co_await seconds(2);
    playSound("kira");
    setOpen(true);
    co_await seconds(1);
    // Comes last, so that the button cannot close the reward halfway through its reveal.
    m_ItemGetPopCloseButton->show();
}

void UIPop::animateBoxReward()
{
    // Keeps the angle below 360: from 358 the next step leads to 2.
    if (m_Light->isShown())
        m_Light->setLocalRotation(std::fmod(m_Light->localRotation() + lightStep, 360.0f));
    // The row starts to move once the chest is open and stops when the last card reaches x = 200.
    // One or two cards are there from the start and do not slide. The check for an empty list must
    // come before back().
    if (!m_GetItemWaku->isShown() || m_GetItems.empty() || m_GetItems.back()->localPosition().x <= prizeSpacing)
        return;
    for (const Ref<Node>& prize : m_GetItems)
        prize->setLocalX(prize->localPosition().x - slideStep);
}

void UIPop::closeBoxReward(const std::string& boxId)
{
    m_ItemGetPop->hide();
    m_GetItemParams.clear();
    m_GetItems.clear();
    m_GetItemWaku->destroyChildren();
    if (boxId == "Box01") { // the other kind has had its video
        Pro::Instance().InterStitialMode = false;
        Pro::Instance().ShowInterNow("ItemGet");
    }
    bringBannerBack();
}

void UIPop::ItemGetSyousaiPop(bool _Active)
{
    m_ItemGetSyousaiPop->node().setShown(_Active);
    playSound(_Active ? "enter" : "cancel");
    if (_Active) {
        // Reads the items of the open reward, so this has to be opened before closeBoxReward
        // clears them.
        m_ItemGetSyousaiPop->ShowItem(m_GetItemParams);
        AdManager::Instance().CloseRectan();
    } else {
        m_ItemGetSyousaiPop->DestroyAllItemList();
        AdManager::Instance().ShowRectan(m_RectanAD);
    }
}

Routine UIPop::QuestGetPop(bool _Active, Ref<CharaControl> _Customer, Shared<PlayerData::PlayerQuestState> _Quest)
{
    if (!_Active) {
        closeQuestReward();
        co_return;
    }
    // From here on _Quest and _Customer are used without a check. Their empty defaults are meant
    // for a closing call.
    const auto reward = itemData().GetItemParam(_Quest->m_Value.at(questRewardValue));
    resetQuestReward(*_Customer);
    fadeInOverBanner(*m_QuestGetPop);
    co_await seconds(fadeTime);

    AdManager::Instance().ShowRectan(m_QuestRectanAD);
    playSound("result");
    showPicture(*m_QuestTakara, reward->m_Sprite);
    m_QuestTakara->node().setScale(reward->m_ID == "Money" ? 1.5f : 1);
    m_QuestTakara->node().show();
    clipsOf(m_QuestTakara).restart();
    co_await seconds(1.2f);

    playSound("kira");
    for (const Ref<Node>& piece : {m_QuestLight, m_QuestGet, m_QuestImage})
        piece->show();
    m_QuestLight->get<ClipPlayer>().restart();
    for (const Ref<Image>& figure : {m_QuestCustomer, m_QuestPlayer, m_QuestPig})
        clipsOf(figure).play();
    const int gain = number::toInt(_Quest->m_Value.at(questExpValue));
    // Awaited, so that the close button does not appear before the experience has been stored.
    co_await QuestExpAnimation(playerData().GetLv(), playerData().GetExp(), gain);
    m_QuestGetPopCloseButton->show();
}

void UIPop::resetQuestReward(CharaControl& customer)
{
    for (Node* piece :
         {&*m_QuestGetPopCloseButton, &m_QuestTakara->node(), &*m_QuestLight, &*m_QuestImage, &*m_QuestGet})
        piece->hide();
    showPicture(*m_QuestCustomer, portraitOf(customer));
    showPicture(*m_QuestPlayer, portraitOf(*player().m_Chara));
    showPicture(*m_QuestPig, player().m_Pig->m_Self->m_BodySkin.at(0)->sprite());
    m_QuestGetRod->setSprite(playerRodIcon());
    // Also sets the starting point of the animation, since QuestExpAnimation begins from the
    // gauge's current value.
    UpdateQuestExp();
}

void UIPop::closeQuestReward()
{
    standStill(m_QuestCustomer, {-124, 323});
    standStill(m_QuestPlayer, {128, 323});
    standStill(m_QuestPig, {180, 306});
    m_QuestGetPop->hide();
    Pro::Instance().InterStitialMode = false;
    if (hasFlag("LimitQuest"))
        Pro::Instance().ShowInterNow("MissionClear");
    bringBannerBack();
    // While this flag is set, closing goes on with the tutorial's event instead of the quest list.
    if (hasFlag("QuestTutorial003"))
        eventControl().CheckEvent("QuestTutorial003aa");
    else
        start(gameMain().m_Quest->ShowQuest(true));
}

void UIPop::UpdateQuestExp()
{
    if (showsTopLevel())
        return;
    const int level = playerData().GetLv();
    // This is what the next level still needs, the form that both setters below expect.
    const int64_t needed = GameManager::CheckExp(level, playerData().GetExp());
    SetQuestLevel(level);
    SetQuestExp(needed);
    SetQuestExpGauge(level, needed);
}

bool UIPop::showsTopLevel()
{
    if (playerData().GetLv() < topLevel)
        return false;
    SetQuestLevel(topLevel);
    m_QuestExp->setText("<color=#ff0000>Max</color>");
    m_QuestExpGauge->setValue(0);
    return true;
}

void UIPop::SetQuestLevel(int _Lv)
{
    m_QuestLevel->setText(number::toText(_Lv));
}

void UIPop::SetQuestExp(int64_t _Exp)
{
    m_QuestExp->setText(number::toText(_Exp));
}

void UIPop::SetQuestExpGauge(int _Lv, int64_t _Exp)
{
    const int whole = GameConstant::CalcExp(_Lv);
    // The filled part is what has already been earned: if the level takes 200 and 50 are missing,
    // the gauge stands at 0.75.
    m_QuestExpGauge->setValue(float(whole - _Exp) / float(whole));
}

// Fills the gauge once for each level gained, then up to where the last one stands.
Routine UIPop::QuestExpAnimation(int _Lv, int64_t _Exp, int _GetExp)
{
    // At the top level nothing is counted, and AddExp below is not reached either.
    if (showsTopLevel())
        co_return;
    // Taken before AddExp, so that the comparison at the end can tell whether the stored level has
    // changed.
    const int levelBefore = playerData().GetLv();
    const int64_t total = _Exp + _GetExp;
    // The level that the new total reaches, but not below _Lv, so the loop runs at least once.
    const int lastLevel = std::max(_Lv, GameConstant::NowLevel(total));
    // Subtracts the experience at which the last level begins. If that is 300, the level takes 200
    // and the total is 350, the gauge ends at 0.25.
    const float lastFill =
        clamp01(float(total - GameConstant::ALLExp(lastLevel - 1)) / float(GameConstant::CalcExp(lastLevel)));

    float fill = m_QuestExpGauge->value();
    // From level 4 to 6 the gauge goes to 1 twice and then to lastFill. Only the first pass starts
    // from the current value; the others start from 0.
    for (int level = _Lv; level <= lastLevel; ++level, fill = 0) {
        const float goal = level < lastLevel ? 1 : lastFill;
        const int whole = GameConstant::CalcExp(level);
        SetQuestLevel(level);
        while (fill < goal) {
            // The speed is scaled by the goal, so a pass from empty takes about half a second
            // whether it ends at 1 or at 0.25. std::min makes the fill land exactly on the goal,
            // which ends the loop.
            fill = std::min(goal, fill + gaugeSpeed * goal * Time::delta);
            m_QuestExpGauge->setValue(fill);
            // Counts down what is missing: with 200 for the level and a fill of 0.25, it shows
            // 150.
            SetQuestExp(whole - int(fill * float(whole)));
            co_await nextFrame();
        }
    }
    // Writes the exact end values. The loop may have run no step for the last level, for instance
    // when lastFill is 0, and its numbers are rounded.
    m_QuestExpGauge->setValue(lastFill);
    SetQuestExp(GameConstant::NextExp(lastLevel, total));

    // The player's data changes here and not earlier, so code that reads it during the animation
    // still sees the old level and experience.
    playerData().AddExp(_GetExp);
    if (const int levelNow = playerData().GetLv(); levelNow != levelBefore) {
        // The ad makes way for the level-up panel, and CloseQuestLevelUp requests it again.
        AdManager::Instance().CloseRectan();
        start(QuestShowLevelUp(levelBefore, levelNow));
        Pro::Instance().addLog("つりテクアップ", number::toText(levelNow));
    }
}

Routine UIPop::QuestShowLevelUp(int _PreLv, int _NowLv)
{
    playSound("stateup");
    m_QuestPrevLevelLabel->setText(number::toText(_PreLv));
    m_QuestNowLevelLabel->setText(number::toText(_NowLv));
    m_QuestRod->setSprite(playerRodIcon());
    m_QuestLevelUp->show();
    m_QuestLevelUp->get<ClipPlayer>().restart();
    co_await seconds(1);
    m_QuestTap->show();
    m_QuestTap->get<ClipPlayer>().restart();
}

void UIPop::CloseQuestLevelUp()
{
    playSound("cancel");
    m_QuestTap->hide();
    m_QuestLevelUp->hide();
    // The quest reward is still open beneath, so its ad returns here and not the footer banner.
    AdManager::Instance().ShowRectan(m_QuestRectanAD);
}

void UIPop::declareRewards(Fields& fields)
{
    OPTIONAL_FIELD(m_ItemGetPop);
    OPTIONAL_FIELD(m_ItemGetPopCloseButton);
    OPTIONAL_FIELD(m_RectanAD);
    OPTIONAL_FIELD(m_Box01Image);
    OPTIONAL_FIELD(m_Box02Image);
    OPTIONAL_FIELD(m_Takara);
    OPTIONAL_FIELD(m_TakaraBase);
    OPTIONAL_FIELD(m_TakaraFutaClose);
    OPTIONAL_FIELD(m_TakaraFutaOpen);
    OPTIONAL_FIELD(m_ItemGetImage);
    OPTIONAL_FIELD(m_GetItemWaku);
    OPTIONAL_FIELD(m_prizeCard);
    OPTIONAL_FIELD(m_Light);
    OPTIONAL_FIELD(m_ItemGetSyousaiPop);
    OPTIONAL_FIELD(m_SyousaiBase);
    OPTIONAL_FIELD(m_SyousaiFutaOpen);
    HANDLER(ItemGetSyousaiPop);

    OPTIONAL_FIELD(m_QuestGetPop);
    OPTIONAL_FIELD(m_QuestGetPopCloseButton);
    OPTIONAL_FIELD(m_QuestRectanAD);
    OPTIONAL_FIELD(m_QuestCustomer);
    OPTIONAL_FIELD(m_QuestPlayer);
    OPTIONAL_FIELD(m_QuestPig);
    OPTIONAL_FIELD(m_QuestGetRod);
    OPTIONAL_FIELD(m_QuestTakara);
    OPTIONAL_FIELD(m_QuestImage);
    OPTIONAL_FIELD(m_QuestGet);
    OPTIONAL_FIELD(m_QuestLight);
    OPTIONAL_FIELD(m_QuestLevel);
    OPTIONAL_FIELD(m_QuestExp);
    OPTIONAL_FIELD(m_QuestExpGauge);
    OPTIONAL_FIELD(m_QuestLevelUp);
    OPTIONAL_FIELD(m_QuestTap);
    OPTIONAL_FIELD(m_QuestRod);
    OPTIONAL_FIELD(m_QuestPrevLevelLabel);
    OPTIONAL_FIELD(m_QuestNowLevelLabel);
}
