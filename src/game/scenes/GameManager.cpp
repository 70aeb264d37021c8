/*
 * Starts the game scene up: loads the save or begins a new game, repairs what was loaded, sets up
 * the interface, stage, tanks, skins, player and events in that order, and last renews the backup.
 * onStarted runs this as one routine beside InitCheck, a timer that steps in if the start has
 * neither finished nor failed after five seconds. The two share m_IsInit, which leaves Starting
 * for Ready or LoadError, and m_LogCheck, a trail of the steps passed. Saving is allowed only once
 * loadOrBegin has succeeded.
 */
#include "game/scenes/GameManager.h"

#include "data/master/FishData.h"
#include "data/master/SkinData.h"
#include "data/master/TextData.h"
#include "data/player/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/GameAqua.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/GuideMarker.h"
#include "game/save/SaveDataControl.h"
#include "game/save/SaveDataRecovery.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PlayerControl.h"
#include "game/stage/TouchController.h"
#include "game/ui/UIManager.h"
#include "platform/Platform.h"
#include "services/SysUtil.h"
#include "services/analytics/MyFirebase.h"
#include "shell/SoundManager.h"

namespace {

constexpr auto homeArea = "Area01";
constexpr auto soundPackage = "seresources_gamescene";
constexpr float watchdogSeconds = 5;
constexpr int startingCoins = 10, startingSkins = 10;

bool isPastIntro()
{
    return hasFlag("IntroEventComplete");
}

} // namespace

void GameManager::declare(Fields& fields)
{
    FIELD(m_SubCamera);
    FIELD(m_CharaCamera);
    FIELD(m_LightCamera);
    FIELD(m_Main);
    FIELD(m_Aqua);
    FIELD(m_Building);
    FIELD(m_Player);
    FIELD(m_Move);
    FIELD(m_Touch);
    FIELD(m_Save);
    FIELD(m_SaveRecovery);
    FIELD(m_UI);
    FIELD(m_Event);
    FIELD(m_Marker);
    FIELD(m_Text);
    FIELD(m_Fish);
    FIELD(m_Item);
    FIELD(m_Skin);
    FIELD(m_TestMode);
    fields.add("aquaTint", m_aquaTint);
    declareDebugAids(fields);
}

void GameManager::onCreated()
{
    m_Instance = this;
}

void GameManager::onStarted()
{
    // Started first, so the timer is already running whatever becomes of startUp.
    start(InitCheck());
    start(startUp());
}

void GameManager::passed(std::string_view step)
{
    m_LogCheck.append(step).append(" => ");
}

Routine GameManager::startUp()
{
    m_Item->ItemDataLoad();
    m_Touch->StartTouchCheck();
    m_Main->InitStage();
    if (!loadOrBegin()) {
        logInfo("Load Error");
        m_UI->OnShowRecoveryPop();
        m_IsInit = LoadError;
        co_return;
    }
    m_loaded = true;
    m_Save->allowSaving();
    // Has to precede runDailyChecks, whose SetlastDate replaces the date that is remembered here.
    rememberLastDate();

    m_UI->Init();
    passed("UIInit");
    m_Main->Init();
    passed("MainInit");
    m_Aqua->Init();
    passed("AquaInit");
    for (const std::string& skin : {playerData().GetBodySkin(), playerData().GetRodSkin(), playerData().GetBoatSkin()})
        ChangeSkin(skin);
    passed("ChangeSkin");
    placePlayer();
    m_Event->Init();
    passed("EventInit");
    LimitFunction();
    passed("LimitFunction");

    SoundManager::Instance().loadSE(soundPackage);
    // If the sounds never finish loading, the routine stays here and m_IsInit remains Starting,
    // which InitCheck then notices.
    co_await until([] { return SoundManager::Instance().isLoaded(soundPackage); });
    passed("LoadSoundReSource");
    if (isPastIntro()) {
        ChangeAreaBGM(m_Main->GetArea(homeArea)->m_Value.at(0));
        start(m_Main->ChangeAreaEffect(homeArea));
    }
    passed("IntroComplete");
    // Needs at least one tank in the list; for a loaded save, SaveAquaRecovery has seen to that.
    playerData().m_MainState.m_MaxFish = playerData().m_AquaState.at(0)->m_FishMax;
    passed("FishMax");
    runDailyChecks();

    co_await nextFrame();
    m_LogCheck += "CheckTimer => End";
    m_IsInit = Ready;
    // Comes last, so only a start that got through every step can replace the backup.
    writeBackup();
}

// False if the save is damaged and there is a backup to go back to.
bool GameManager::loadOrBegin()
{
    m_Save->LoadAllState();
    // No intro flag and no backup means a new game. If there is a backup, a missing flag does not
    // count as one, and the save goes through the repairs.
    if (!isPastIntro() && !m_Save->hasBackup()) {
        InitFirst();
        return true;
    }
    // Where the backup could not mend a damaged save either, the game goes on with what each copy holds whole.
    const bool restorable = m_Save->hasBackup() && !m_Save->MakeDoWithEitherCopy();
    // Waits ten seconds before it reads the results, so it can be started before the repairs have
    // set them.
    start(RecoverySendEvent());
    SaveDataRecovery& repair = *m_SaveRecovery;
    repair.m_RecoveryCheckDefault = repair.DefaultRecovery();
    repair.m_RecoveryCheckQuest = repair.SaveQuestRecovery();
    repair.m_RecoveryCheckAqua = repair.SaveAquaRecovery();
    if (restorable) {
        if (!m_Save->CheckLoadState())
            return false;
        logInfo("Load OK");
    } else {
        // The item repair must come before the event repair: the latter may remove story items,
        // and a list emptied that way would look like a lost inventory and have the tanks rebuilt.
        repair.m_RecoveryCheckItem = repair.SaveItemRecovery();
        repair.m_RecoveryCheckBoat = repair.SaveBoatRecovery();
        repair.m_RecoveryCheckEvent = repair.SaveEventRecovery();
        logInfo("Recovery OK");
    }
    passed("Recovery");
    return true;
}

void GameManager::InitFirst()
{
    SaveDataRecovery::seedBossesAndBuilding();
    playerData().AddEventFlag("TutorialSpawn001");
    playerData().AddEventFlag("Building01a");
    playerData().SetLastAreaID(homeArea);
    playerData().AddMoney(startingCoins);
    giveItem("Boat01");
    m_Aqua->InitFirst();
    m_Save->m_SavePause = true;
    for (int skin = 1; skin <= startingSkins; ++skin)
        AddItem(fmt::format("Body{:03}", skin), 1, Strings{});
    m_Event->CheckEvent("IntroEvent001a");
}

void GameManager::placePlayer()
{
    if (hasFlag("LimitProfile") || !hasFlag("TutorialEvent000"))
        m_Player->node().setPosition(m_Main->GetPlayerRespawnPoint(homeArea));
    passed(hasFlag("LimitProfile") ? "LimitProfile" : "UnlockProfile");

    const bool begun = isPastIntro();
    // Past the intro the player starts in the home area, whatever area was saved last; before
    // that, the last area is resumed.
    m_Main->ChangeArea(begun ? homeArea : playerData().GetLastAreaID(), m_Main->GetArea(homeArea), true, begun, !begun);
    passed(begun ? "IntroComplete" : "NotIntroComplete");

    if (m_Player->isOnGround())
        start(m_Player->m_Pig->WarpFollower(CharaControl::MoveState::Up, true));
    else
        m_Player->startAfloat();
    passed("CheckGround");
    passed("BoatGround");
}

void GameManager::runDailyChecks()
{
    passed("LastDate");
    const bool undrawn = std::ranges::any_of(
        GameMain::dailyAccessoryShops, [](const auto& shop) { return !Platform::get().preferences().has(shop.first); });
    // Calendar days are compared, not hours: a visit at 23:50 followed by one at 00:10 draws
    // again, while 08:00 and 22:00 on one day do not. A shop with nothing stored forces a draw
    // too.
    if (undrawn || lastVisit().date() != DateTime::today())
        m_Main->RandomSelectAcc();
    passed("RandomAcc");
    playerData().SetlastDate();
    passed("SetLastDate");
    // A hidden marker would not check for itself.
    if (const Ref<Node> cook = m_Main->GetCharaObject("Onigiri01"))
        CheckTimer(cook->child("Chara/Event"), "Onigiri01");
}

void GameManager::writeBackup()
{
    const bool replacing = m_Save->hasBackup();
    // An existing backup is replaced only if CheckLoadState passes; a first backup is made only
    // once the intro is complete, so a game that has just begun gets none yet.
    if (replacing ? !m_Save->CheckLoadState() : !isPastIntro())
        return;
    logInfo("{}", replacing ? "Save OK" : "Recovery Save OK");
    if (m_Save->madeDo())
        m_Save->SaveAllState(true); // the live copy still holds what could not be loaded
    m_Save->SaveAllStateBackUp();
}

Routine GameManager::InitCheck()
{
    co_await seconds(watchdogSeconds);
    if (m_IsInit != Starting) {
        logInfo("InitCheck-{}", m_IsInit == Ready ? "LoadComplete" : "AlreadyLoadError");
        co_return;
    }
    const bool canRestore = m_Save->hasBackup();
    const std::string outcome = canRestore ? "InitCheck-LoadError" : "InitCheck-AllClear";
    logInfo("{}", outcome);
    SysUtil::SendEvent(outcome);
    MyFirebase::Instance().LogEvent(outcome);
    // Without a backup there is nothing to go back to, so m_IsInit stays Starting and the trail is
    // sent instead. A trail that ends in "MainInit => " means that m_Aqua->Init did not finish.
    if (canRestore) {
        m_UI->OnShowRecoveryPop();
        m_IsInit = LoadError;
    } else {
        MyFirebase::Instance().LogEvent(m_LogCheck);
    }
}

Routine GameManager::RecoverySendEvent()
{
    co_await seconds(10);
    m_SaveRecovery->SendEvent();
    logInfo("SendEvent-GameError");
}
