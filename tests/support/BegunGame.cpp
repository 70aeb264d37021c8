/*
 * Turns a PreparedSave into save data on disk and brings a robot into the game from it. A
 * PlayerData model is filled in by the game's own repairs, then by the prepared values, and is
 * written out as two copies. The writing hangs on the robot's beforeStart hook, which runs once
 * the engine exists and before the game starts, so the game finds the save as if it had made it.
 * Later launches write nothing, and go on from what the game has saved since.
 */
#include "support/BegunGame.h"

#include "base/Number.h"
#include "base/Random.h"
#include "data/GameConstant.h"
#include "data/master/FishData.h"
#include "data/master/ItemData.h"
#include "data/player/PlayerData.h"
#include "data/store/MySqlLiteManager.h"
#include "engine/scene/Scenes.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaRules.h"
#include "game/save/SaveCopy.h"
#include "game/save/SaveDataRecovery.h"
#include "game/scenes/GameManager.h"
#include "game/stage/FollowerControl.h"
#include "game/stage/PlayerControl.h"
#include "shell/SceneController.h"
#include "support/verbs/Shell.h"

namespace {

// Ids other than those starting with "Body" must be in the item table, since its answer is used
// without a check; the bodies get an empty parameter list instead.
void stock(PlayerData& model, const PreparedSave& save)
{
    const auto table = std::make_shared<ItemData>();
    table->ItemDataLoad();
    for (const char* id :
         {"Rod01", "Boat01", "Theme00", "Theme01", "Theme02", "Theme03", "Back01", "Back02", "Floor01", "Floor02"})
        model.SetItemState(id, 1, table->GetItemParam(id)->m_Value);
    // Three digits pad the number, so this gives Body001 to Body010.
    for (int look = 1; look <= 10; ++look)
        model.SetItemState(fmt::format("Body{:03}", look), 1);
    for (const auto& [id, count] : save.items)
        model.SetItemState(id, count, id.starts_with("Body") ? Strings() : table->GetItemParam(id)->m_Value);
}

void addFish(PlayerData& model, const std::vector<PreparedSave::Fish>& catches)
{
    const auto table = std::make_shared<FishData>();
    table->FishDataLoad();
    const std::string now = DateTime::now().toText();
    for (const PreparedSave::Fish& fish : catches) {
        const FishData::FishParam& species = *table->GetFishParam(fish.id);
        // A fish prepared without a size has 0, which the clamp raises to the species' smallest.
        const float size = std::clamp(fish.size, species.m_SizeMin, species.m_SizeMax);
        const std::string guid = Random::uniqueId(), sizeText = number::toText(size);
        model.SetFishState(fish.id, size);
        // The same guid goes into the fish's item and into the tank entry below, which is what
        // ties the two together. Comparing floats exactly is enough for "Max", because the clamp
        // returns the bound itself: a size of 50 for a species that ends at 30 becomes that very
        // 30.
        model.AddFishItemState(guid, 1,
                               {fish.id, species.m_Name, sizeText, now, number::toText(species.m_Raise), now, sizeText,
                                "false", size == species.m_SizeMax ? "Max" : "None"});
        model.AddAquaState(guid);
    }
}

void writeCopy(SaveCopy copy, const PlayerData& model, const std::string& nowEvent)
{
    writeModel(copy, model);
    copy.write(Records<SavedCharacter>(), 0);
    copy.write(Records<SavedBox>(), 0);
    copy.writeEvent(nowEvent);
}

} // namespace

Strings PreparedSave::afterLessons()
{
    // The pieces join into one text before it is split, so each piece but the last has to end in a
    // space, or two flags would run into one.
    return text::words("IntroEventComplete CheckPig FirstTutorialComplete ShopTutorialComplete ItemTutorial001Complete "
                       "QuestTutorialComplete CheckFugu NormalSpawn Building01a UnlockBridge002-1 UnlockArea003 "
                       "LimitFishing LimitFishButton LimitBook LimitProfile LimitSellButton LimitRetry LimitGrow "
                       "LimitViewButton LimitItem LimitQuick LimitShop LimitFood LimitQuest LimitCustomize");
}

void PreparedSave::write(const std::filesystem::path& dataFolder) const
{
    const auto model = std::make_shared<PlayerData>();
    PlayerData::m_Instance = model.get(); // the repairs fill in a whole new game
    const auto repairs = std::make_shared<SaveDataRecovery>();
    repairs->DefaultRecovery();
    repairs->SaveAquaRecovery();
    for (int tank = 0; tank < GameConstant::AQUA_MAX_COUNT; ++tank)
        model->SetAquaName(tank, aqua::defaultTankName(tank));
    model->SetAquaTheme(0, "Theme01");
    model->AddMaxAqua(1);
    // This replaces whatever flags the repairs have set, so a save with empty flags starts with
    // moreFlags alone.
    model->m_EventFlag = flags;
    for (const std::string& flag : moreFlags)
        model->AddEventFlag(flag);
    model->SetBodySkin("Body001");
    model->SetLastAreaID("Area01");
    model->AddMoney(coins);
    // The experience is that of the levels already finished: level 1 asks for ALLExp(0), level 30
    // for ALLExp(29).
    model->AddExp(GameConstant::ALLExp(level - 1));
    model->SetLife(int(model->GetMaxLife()));
    stock(*model, *this);
    addFish(*model, fish);
    // The edit comes after the other values so that it can override them, and while m_Instance
    // still points to this model.
    if (edit)
        edit(*model);
    // The model ends with this function, so the global pointer must not outlast it.
    PlayerData::m_Instance = nullptr;

    const Shared<MySQL> store = MySqlLiteManager::getLocal(dataFolder, "game_vosk");
    // Both copies come from the same model, so the backup agrees with the other one.
    for (const char* suffix : {"", SaveCopy::BackupSuffix})
        writeCopy(SaveCopy(store->data, suffix), *model, nowEvent);
    store->flush();
}

Robot::Options BegunGame::startingFrom(PreparedSave save, Options options)
{
    // The save is taken out of the optional at the first launch, which is why the lambda is
    // mutable; a second launch finds it empty. The caller's own hook is kept in "more" and runs at
    // each launch, after the save is in place.
    options.beforeStart = [save = std::optional(std::move(save)), more = options.beforeStart]() mutable {
        if (save)
            std::exchange(save, std::nullopt)->write(Platform::get().dataFolder());
        if (more)
            more();
    };
    return options;
}

BegunGame::BegunGame(PreparedSave save, Options options) : Robot(startingFrom(std::move(save), std::move(options)))
{
    comeBack();
}

void BegunGame::comeBack()
{
    // The constructor comes here before any launch, and a killed robot has no game either, so
    // there is not always something to quit.
    if (isRunning())
        quit();
    launch();
    enterGame(*this);
}

void enterGame(Robot& robot)
{
    // A robot that has loaded MainScene directly has no title to go through.
    if (Scenes::get().current() != "MainScene")
        pressStart(robot);
    robot.waitUntil(
        [] {
            // The instance is tested first because it does not exist until the scene does. Any
            // state but Starting ends the wait, so a start-up that failed does not use up the time
            // limit.
            return GameManager::m_Instance && gameManager().m_IsInit != GameManager::Starting
                && !SceneController::Instance().IsSceneChanging();
        },
        "the game scene");
    robot.wait(0.6f); // the cover lifts, and the markers check their timers
}

void putPlayerAt(Robot& robot, Vec2 feet)
{
    gameManager().SetPlayerPosition(feet);
    player().m_Pig->WarpFollowerNoAnim();
    robot.step(2);
}

// The choice of keepPosition reaches the sub state alone; the other sections are written the same
// way whatever it is.
void writeModel(SaveCopy& copy, const PlayerData& model, bool keepPosition)
{
    copy.write(model.m_SystemState);
    copy.write(model.m_MainState);
    copy.write(model.m_SubState, keepPosition);
    copy.write(model.m_ItemState);
    copy.write(model.m_AquaState);
    copy.write(model.m_FishState);
    copy.write(model.m_BossFishState);
    copy.write(model.m_BuildingState);
    copy.write(model.m_QuestState);
    copy.write(model.m_EffectState);
    copy.writeFlags(model.m_EventFlag);
}
