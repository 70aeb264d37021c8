/*
 * Draws the fight and reports which zone the pointer is in, while the caller works out the damage.
 * In an exchange beginExchange stops the pointer and locks the buttons, the pops and bar
 * animations show the outcome, and endExchange clears them away and unlocks the buttons. The
 * pointer moves again when a bar's animation ends, at the speed kept in m_Speed.
 * FishingDamageSlider must come before the damage numbers, because it stores the zone that picks
 * their style.
 */
#include "game/fishing/UIFishing.h"

#include "base/Number.h"
#include "base/Random.h"
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "game/ui/Widgets.h"

using fishing::Zone;

namespace {

constexpr float WidestZone = 512;
constexpr float LineMargin = 50;  // at either end of the gauge
constexpr float DrainBeat = 0.4f; // the trail waits, runs down and waits again, each for this long
constexpr float WarningShare = 0.05f, RedShare = 0.1f;

// By zone: the colour of the spark, and of what the fish's bar is about to lose.
constexpr Color ZoneColours[] = {Color::hex(0xB9C3D9), Color::hex(0x8BEA6B), Color::hex(0xFFD84A),
                                 Color::hex(0xFF6FA0)};

void setBar(Slider& bar, float share)
{
    bar.setValue(share);
    bar.fillImage()->setColor(share >= RedShare ? GameConstant::FISHING_LIFE_BLUE : GameConstant::FISHING_LIFE_RED);
}

// Puts the bar and its trail at the same share at once, with no animation. The warning shows from
// just above 0 up to 5 percent, so an empty bar has none.
void resetBars(const std::vector<Ref<Slider>>& bars, Node& warning, float share)
{
    setBar(*bars.at(0), share);
    bars.at(1)->setValue(share);
    warning.setShown(share > 0 && share <= WarningShare);
}

// Pops play their clips each time that they are shown.
void pop(Node& node)
{
    // Hidden first, so that a node still up from the last pop is shown afresh and its clip plays
    // again.
    node.hide();
    node.show();
}

} // namespace

void UIFishing::declare(Fields& fields)
{
    FIELD(m_Battle);
    FIELD(m_Waiting);
    FIELD(m_Gauge);
    FIELD(m_Range);
    FIELD(m_ExceLine);
    FIELD(m_Pointer);
    FIELD(m_Spark);
    FIELD(m_Tap);
    FIELD(m_CancelButton);
    FIELD(m_FishingCancelButton);
    FIELD(m_QuickButton);
    FIELD(m_FishingHit);
    FIELD(m_DamagePop);
    FIELD(m_Block);
    FIELD(m_OnigiriList);
    FIELD(m_PlayerHP);
    FIELD(m_PlayerHPLimit);
    FIELD(m_PlayerIcon);
    FIELD(m_PlayerNameLabel);
    FIELD(m_PlayerLvLabel);
    FIELD(m_PlayerGauge);
    FIELD(m_PlayerDamage);
    FIELD(m_EnemyHP);
    FIELD(m_EnemyHPLimit);
    FIELD(m_New);
    FIELD(m_EnemyLvLabel);
    FIELD(m_EnemyCommentFrame);
    FIELD(m_EnemyComment);
    FIELD(m_EnemyGauge);
    FIELD(m_EnemyDamage);
}

void UIFishing::FishingUIShow()
{
    node().show();
    m_Battle->show();
    m_Pointer->get<ClipPlayer>().restart();
    // An exchange that was cut short may have left the clip at speed 0, so the kept speed is
    // applied again.
    setPointerSpeed(m_Speed);
}

void UIFishing::FishingUIClose(bool gaugeReset)
{
    m_Battle->hide();
    if (!gaugeReset)
        return;
    // Only the two zones shrink to nothing; the base and the critical line are left as they are.
    for (Zone zone : {Zone::Wide, Zone::Narrow})
        m_Range.at(size_t(zone))->setWidth(0);
}

void UIFishing::ChangeFishingButton(bool hidden)
{
    for (const Ref<Button>& button : {m_Tap, m_FishingCancelButton, m_QuickButton})
        button->node().setShown(!hidden);
}

// Works on the button's parent, so ChangeFishingButton, which shows and hides the button itself,
// cannot undo the lock.
void UIFishing::LockFishingQuickButton(bool lock)
{
    m_QuickButton->node().parent()->setShown(!lock);
}

void UIFishing::showCancel(bool shown)
{
    m_CancelButton->setShown(shown);
    // Depends on whether the gauge is open at this moment, so close the gauge before asking for
    // the hint.
    m_Waiting->setShown(shown && !m_Battle->isShown());
}

void UIFishing::FishingHitPop(bool active)
{
    m_FishingHit->setShown(active);
}

void UIFishing::PlayerHPShow()
{
    m_PlayerHP->show();
    m_PlayerIcon->setSprite(playerPortrait()); // none for a look that no table knows
    PlayerHPReset();
}

void UIFishing::PlayerHPReset()
{
    resetBars(m_PlayerGauge, *m_PlayerHPLimit, playerData().GetLife() / playerData().GetMaxLife());
}

void UIFishing::PlayerHPClose()
{
    m_PlayerHP->hide();
}

void UIFishing::UpdatePlayerName(const std::string& name)
{
    m_PlayerNameLabel->setText(name);
}

void UIFishing::UpdatePlayerLv(int level)
{
    m_PlayerLvLabel->setText("Lv." + number::toText(level));
}

const char* UIFishing::taunt(int levelsAbove)
{
    constexpr std::pair<int, const char*> fromLevels[] = {
        {10, "ひえ～たすけて～"}, {4, "やばい…釣られる…！"}, {-3, "いい勝負"}, {-9, "おれ、強いよ？"}};
    // The rows run from the highest threshold down and the first one reached wins: 5 levels above
    // stops at the row for 4, and -10 passes them all and gets the last line.
    for (const auto& [least, line] : fromLevels) {
        if (levelsAbove >= least)
            return line;
    }
    return "お前には無理";
}

void UIFishing::EnemyHPShow(int levelsAbove)
{
    m_EnemyComment->setText(taunt(levelsAbove));
    m_EnemyLvLabel->setColor(levelsAbove <= -10 ? GameConstant::FISHING_LIFE_RED : GameConstant::FISHING_LIFE_DEEPBLUE);
    m_EnemyHP->show();
}

void UIFishing::EnemyHPClose()
{
    m_EnemyHP->hide();
}

void UIFishing::UpdateEnemyLv(int level)
{
    m_EnemyLvLabel->setText(level == -1 ? "???" : "Lv." + number::toText(level));
}

void UIFishing::InitEnemyDamage(float share)
{
    resetBars(m_EnemyGauge, *m_EnemyHPLimit, share);
}

void UIFishing::setPointerSpeed(float speed)
{
    m_Speed = speed;
    m_Pointer->get<ClipPlayer>().setSpeed(speed);
}

// Starts both zones growing or shrinking together and finishes when they are done. With placeLine
// the critical line also jumps to a random spot: on a gauge 600 wide it lands between -250 and
// 250. A width of 1 or less, which is the least that zoneWidth returns, gets no line.
Routine UIFishing::SetFishRangeSize(float width, float time, bool placeLine)
{
    if (placeLine) {
        const float reach = m_Gauge->size().x / 2 - LineMargin;
        m_ExceLine->setShown(width > 1);
        m_ExceLine->setLocalX(Random::range(-reach, reach));
    }
    const auto resize = [&](Zone zone, float share) {
        Node& range = *m_Range.at(size_t(zone));
        // The cap applies after the zone's share is taken, so a very large width can bring both
        // zones to the same 512.
        tween::size(range, {std::min(width * share, WidestZone), range.size().y}, time);
    };
    resize(Zone::Wide, GameConstant::FISHING_GAUGE_NICE);
    resize(Zone::Narrow, GameConstant::FISHING_GAUGE_GREAT);
    co_await seconds(time);
}

// This also hides the gauge, so FishingUIShow has to come after it for the line to be played.
void UIFishing::showOnlyLine()
{
    FishingUIClose(true);
    m_ExceLine->show();
    m_ExceLine->setLocalX(0);
}

// Tests the smallest target first. Both zones are centred on 0, so a tap in the narrow one lies in
// the wide one as well and would count as wide if the order were turned round. The line may stand
// outside both zones and still counts as critical.
Zone UIFishing::zoneAt(float x) const
{
    if (m_ExceLine->isShown() && fishing::isWithin(x, m_ExceLine->localPosition().x, m_ExceLine->size().x))
        return Zone::Critical;
    for (Zone zone : {Zone::Narrow, Zone::Wide}) {
        if (fishing::isWithin(x, 0, m_Range.at(size_t(zone))->size().x))
            return zone;
    }
    return Zone::Miss;
}

void UIFishing::beginExchange()
{
    m_Tap->setInteractable(false);
    m_QuickButton->setInteractable(false);
    m_FishingCancelButton->setInteractable(false);
    m_EnemyCommentFrame->hide();
    // Set on the clip directly: setPointerSpeed would store the 0 in m_Speed, and drain would then
    // have no speed to go back to.
    m_Pointer->get<ClipPlayer>().setSpeed(0);
}

void UIFishing::endExchange()
{
    m_Tap->setInteractable(true);
    m_QuickButton->setInteractable(true);
    m_FishingCancelButton->setInteractable(true);
    m_EnemyCommentFrame->show();
    m_Pointer->get<OpacityGroup>().setAlpha(1);
    for (const Ref<Node>& finished : {m_PlayerDamage, m_EnemyDamage, m_Spark, m_Block})
        finished->hide();
    for (const Ref<Node>& finished : m_DamagePop)
        finished->hide();
}

void UIFishing::FishingDamageSlider(Zone zone)
{
    m_zone = zone;
    // The spark takes the pointer's present place, so the pointer must already have been stopped.
    m_Spark->setLocalX(m_Pointer->localPosition().x);
    m_Spark->get<OpacityGroup>().setTint(ZoneColours[size_t(zone)]);
    pop(*m_Spark);
    // A miss ends here with only the spark; its pop and the jolt of the player's bar come from
    // FishingFailedPop.
    if (zone == Zone::Miss)
        return;
    m_EnemyGauge.at(1)->fillImage()->setColor(ZoneColours[size_t(zone)]);
    pop(*m_DamagePop.at(size_t(zone)));
    m_EnemyHP->get<ClipPlayer>().restart("UI_FishingJolt");
}

void UIFishing::FishingFailedPop()
{
    pop(*m_DamagePop.at(size_t(Zone::Miss)));
    m_PlayerHP->get<ClipPlayer>().restart("UI_FishingJolt");
}

void UIFishing::PlayerDamageAnimation(float shareLeft)
{
    drain(m_PlayerGauge, *m_PlayerHPLimit, shareLeft);
}

void UIFishing::EnemyDamageAnimation(float shareLost)
{
    // The front bar already stands at the result of the last hit, even if its trail is still
    // running, so losses add up correctly: 0.8 less 0.3 gives 0.5.
    drain(m_EnemyGauge, *m_EnemyHPLimit, m_EnemyGauge.at(0)->value() - shareLost);
}

// A bar that lost nothing settles sooner, so after a critical hit the pointer has left the line before the next tap.
void UIFishing::drain(const std::vector<Ref<Slider>>& bars, Node& warning, float share)
{
    const Ref<Slider> trail = bars.at(1);
    const float from = trail->value(), to = clamp01(share);
    resetBars(bars, warning, to);
    // resetBars has just moved the trail too, so it is put back to where it was. From 0.8 to 0.5
    // the front bar drops at once, while the trail waits 0.4 s, runs down for 0.4 s and waits 0.4
    // s more.
    trail->setValue(from);

    // The trail is captured by value, because the tween calls this after drain has returned.
    const auto follow = [trail](float value) { trail->setValue(value); };
    tween::sequence(this)
        .interval(DrainBeat)
        .append(tween::value(this, from, to, to < from ? DrainBeat : 0, follow).ease(Ease::Linear))
        .interval(DrainBeat)
        .call([this] {
            setPointerSpeed(m_Speed);
            m_Pointer->get<OpacityGroup>().setAlpha(0.45f); // until a tap counts again
        });
}

void UIFishing::ShowPlayerDamagePop(float damage)
{
    showDamage(*m_PlayerDamage, damage);
}

void UIFishing::ShowEnemyDamagePop(float damage)
{
    showDamage(*m_EnemyDamage, damage);
}

void UIFishing::showDamage(Node& numbers, float damage) const
{
    for (Node* face : numbers.children()) {
        // Each number node holds one face for critical hits and one for the rest. Both sides'
        // numbers go by the zone of the last tap, and fractions of damage are dropped.
        face->setShown(face->name() == (m_zone == Zone::Critical ? "Critical" : "Count"));
        face->get<Label>().setText(number::toText(int(damage)));
    }
    pop(numbers);
}

void UIFishing::ShowOnigiriEffect(int count)
{
    for (const Ref<Node>& charge : m_OnigiriList) {
        charge->child("Use").show();
        charge->child("Used").hide();
        // The count drops by one per charge, so 2 shows the first two, and 0 or less hides them
        // all. Each is also put back to its unused look.
        charge->setShown(count-- > 0);
    }
}

void UIFishing::UseOnigiriEffect()
{
    pop(*m_Block);
    for (const Ref<Node>& charge : m_OnigiriList) {
        // Charges are spent from the front of the list, one per call; once all are marked as used,
        // only the pop plays.
        if (!charge->child("Used").isShown()) {
            charge->child("Use").hide();
            charge->child("Used").show();
            return;
        }
    }
}

void UIFishing::CloseOnigiriEffect()
{
    ShowOnigiriEffect(0);
}
