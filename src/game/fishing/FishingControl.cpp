// The first half of an attempt: the cast, the approach and the bite.
#include "game/fishing/FishingControl.h"

#include "base/Random.h"
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/Hubs.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/UIFishing.h"
#include "game/scenes/GameManager.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "shell/SoundManager.h"

namespace {

// The approach path ends exactly on the float, so this margin only absorbs rounding and the last
// step of the move.
constexpr float BiteDistance = 0.01f;
constexpr float BattleCameraSize = 5.4f;
constexpr float ThrashBeats = 5; // a second

bool castPointIsOn(std::string_view tag)
{
    return player().CheckCastPointTag(tag, GameConstant::FISHING_CHECK_RAY);
}

// Steps are missing here on purpose of the flow: they disable the button in CheckCastPointTag, but
// they do not fail a throw that is already under way.
bool isCastBarred()
{
    return castPointIsOn(GameConstant::STAGE_TAG_BASE) || castPointIsOn(GameConstant::STAGE_TAG_WALL)
        || player().CheckCastPointObject("FishingLimit", GameConstant::FISHING_CHECK_RAY);
}

} // namespace

void FishingControl::declare(Fields& fields)
{
    FIELD(m_SizeCurve);
    FIELD(m_Splash);
    FIELD(m_Ripple);
}

void FishingControl::Init()
{
    // Without the flag, a defeat goes straight to the loss; once it is set at this point,
    // loseBattle can offer the retry.
    m_RetryCancel = !hasFlag("LimitRetry");
    refreshRadar();
}

void FishingControl::CheckCastPointTag()
{
    // While the player walks, the button keeps its last state; the cast point is tested again once
    // the movement ends.
    if (!gameManager().m_Move->m_IsMove)
        ui().m_Footer->m_FishingButton->setInteractable(!isCastBarred()
                                                        && !castPointIsOn(GameConstant::STAGE_TAG_STEP));
}

void FishingControl::ChangeFishing(bool change, bool changeUI)
{
    // Going back to Idle is what lets StartFishing accept the next cast. With changeUI false, the
    // header, footer and fishing screen stay as they are, so the caller answers for them.
    m_phase = change ? Phase::Busy : Phase::Idle;
    player().m_Chara->m_IsFishing = change;
    if (change) {
        gameManager().ScreenTouchStop();
        player().MoveAnimationStop();
    } else {
        player().m_Chara->FishingAnimationStop();
        gameManager().ScreenTouchStart();
    }
    if (changeUI) {
        ui().m_Header->node().setShown(!change);
        ui().m_Footer->node().setShown(!change);
        ui().m_Fishing->node().setShown(change);
    }
}

Routine FishingControl::StartFishing()
{
    if (!isIdle())
        co_return;
    ui().m_Header->BaitEffectInfoButton(false);
    playerData().SetFishingTime(DateTime::now().toText());
    // This sets Busy before the first wait, so a second tap during the throw finds the phase no
    // longer Idle and does nothing.
    ChangeFishing(true, true);
    playSound("hyun");
    player().m_Chara->FishingAnimationStart();
    co_await seconds(0.5f);

    // Tested only after the throw has played, so a barred cast still shows the throw and then
    // returns to Idle through NGFishing.
    if (isCastBarred()) {
        NGFishing();
        co_return;
    }
    splash(m_Ripple);
    ui().m_Fishing->showCancel(true);
    // This first call takes every active fish in reach, even one that is roaming. Later calls from
    // CheckFishList take only fish at rest.
    for (FishControl* fish : fishInReach())
        callToLine(*fish);
    m_IsChecking = true;
    m_phase = Phase::Approach;
}

void FishingControl::NGFishing()
{
    reelIn();
    ChangeFishing(false, true);
}

std::vector<FishControl*> FishingControl::fishInReach() const
{
    std::vector<FishControl*> fishes;
    for (const Ref<Node>& found :
         player().GetCastPointTag(GameConstant::STAGE_TAG_FISH, playerData().GetFishingComeRadius())) {
        // The tag search can also find fish that are not active; those must neither be called nor
        // bite.
        if (FishControl& fish = found->get<FishControl>(); fish.m_FishActive)
            fishes.push_back(&fish);
    }
    return fishes;
}

void FishingControl::callToLine(FishControl& fish)
{
    // A fish can be called more than once in an attempt, but it is listed once, since
    // removeHookedFish takes out a single entry.
    if (!contains(m_FishTargetList, &fish))
        m_FishTargetList.emplace_back(fish);
    for (const Ref<Node>& mark : {fish.m_LevelIcon, fish.m_EventIcon, fish.m_QuestIcon})
        mark->hide();
    fish.m_IsBattle = true;

    const Vec2 bait = player().m_CastPoint->position();
    // Agility sets the slowest approach and the draw adds up to 0.5. With an agility of 50 the
    // speed is 0.5 to 1 units a second, so a fish 2 units away needs 2 to 4 seconds.
    const float leastSpeed = fish.m_FishParams->m_Agility * 0.01f;
    const float speed = Random::range(leastSpeed, leastSpeed + 0.5f);
    fish.stopMove();
    fish.FishMove(bait, glm::distance(fish.node().position(), bait) / speed, true, PathType::Linear);
}

void FishingControl::CheckFishList()
{
    if (!m_IsChecking)
        return;
    for (FishControl* fish : fishInReach()) {
        if (glm::distance(fish->node().position(), player().m_CastPoint->position()) < BiteDistance) {
            // FishingHit reads m_FishTarget, so it is set before the routine starts. The return
            // keeps the rest of the fish from being called, or from biting too, in the same frame.
            m_FishTarget = fish;
            start(FishingHit());
            return;
        }
        // A fish under way is left alone: calling it each frame would stop it and draw a new speed
        // every time.
        if (!fish->m_IsMoving)
            callToLine(*fish);
    }
}

Routine FishingControl::FishingHit()
{
    FishControl& fish = *m_FishTarget;
    UIFishing& screen = *ui().m_Fishing;
    m_phase = Phase::Busy;
    m_IsChecking = false;
    m_IsFishing = true;
    m_FishTargetName = fish.m_FishParams->m_ID;
    // hooked() reads this record, so it must be filled before FishStateSettings and every later
    // use. It shares the species row, which therefore stays readable after the actor is destroyed.
    m_LastHooked = {fish.m_FishParams, fish.m_SpawnerName, fish.m_GUID};
    // The refill after the attempt goes to m_FishSpawner, so it has to be the spawner this fish
    // belongs to.
    SetFishSpawner(fish);
    screen.showCancel(false);

    UseHitLife(GameConstant::FISHING_USE_LIFE);
    FishStateSettings();
    fish.stopMove();
    fish.m_IsMoving = fish.m_IsBattle = true;
    fish.FishAnimationStart(ThrashBeats);
    // m_FishTarget must be set by now, or the hooked fish would be scattered with the others.
    scatterOthers();
    playSound("pyu");
    splash(m_Splash);
    zoomTo(BattleCameraSize).ease(Ease::OutBack);
    screen.FishingHitPop(true);
    co_await seconds(0.5f);

    player().m_Chara->FishingAnimationBattle();
    FixFishDirection();
    screen.m_New->setShown(isRadarOn() && playerData().CheckFishState(hooked().m_ID) == -1);
    screen.FishingHitPop(false);
    screen.UpdatePlayerLv(playerData().GetLv());
    screen.UpdateEnemyLv(hooked().m_Lv);
    screen.FishingUIShow();
    screen.showCancel(true);
    // Counted at the bite, so a cast that is cancelled while the fish approach does not count.
    playerData().AddFishing(1);
    // Until this line the phase is Busy, and both taps on the gauge and cancels are ignored.
    m_phase = Phase::Battle;
    FishingEvent();
}

// Fish of the hooked species keep their place, ready for the next cast.
void FishingControl::scatterOthers() const
{
    for (const Ref<FishControl>& fish : m_FishTargetList) {
        // Entries whose fish has been destroyed are skipped. Without a hooked fish, as in a cancel
        // before the bite, there is no species to spare and all the others scatter.
        if (!fish || (m_FishTarget && fish->name() == m_FishTarget->name()))
            continue;
        fish->m_IsBattle = false;
        fish->stopMove();
        // This one species stays where it was stopped; the rest roam to a point at most 1 unit
        // away on each axis.
        if (fish->m_FishParams->m_ID != "Fish902")
            fish->roamTo(fish->node().position() + Vec2{Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)});
        if (isRadarOn())
            fish->m_LevelIcon->show();
    }
}

void FishingControl::FixFishDirection()
{
    const CharaControl& angler = *player().m_Chara;
    m_FishTarget->node().get<Collider>().setEnabled(false); // below the player, it would set off the stage's triggers
    m_FishTarget->node().setParent(&angler.m_FishingAnime->child("Root/vosk_05"));
    if (CharaControl::isFacing(angler.m_Direction)) {
        const Vec2 away = CharaControl::heading(angler.m_Direction);
        m_FishTarget->node().setScale(1); // under a mirrored rig it is mirrored with it
        // A sideways heading needs no turn. Otherwise a heading with y = 1 gives -90 degrees and y
        // = -1 gives 90.
        const float degrees = away.x != 0 ? 0 : -90 * away.y;
        tween::rotateLocal(m_FishTarget, degrees, 0.25f);
    }

    UIFishing& screen = *ui().m_Fishing;
    screen.UpdatePlayerName(playerData().GetPlayerName());
    screen.PlayerHPShow();
    // The screen gets the player's level minus the fish's, so 12 against 9 gives 3. A fish level
    // of -1 is no real level and is passed on as -999.
    screen.EnemyHPShow(hooked().m_Lv == -1 ? -999 : playerData().GetLv() - hooked().m_Lv);
}

Tween FishingControl::zoomTo(float halfHeight)
{
    const auto setSize = [](float size) { gameManager().setCameraSize(size); };
    // The starting size is read at the call, not when a delay added by the caller has run out. The
    // tween is returned so that callers can add their own easing and delay.
    return tween::value(this, gameManager().m_CharaCamera->halfHeight(), halfHeight, 0.4f, setSize);
}

void FishingControl::splash(const Template& effect) const
{
    Node& made = effect.instantiate();
    made.setPosition(player().m_CastPoint->position());
    made.destroyAfter(1.5f);
}
