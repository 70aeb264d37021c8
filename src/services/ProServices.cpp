// What the master-data hub carries because it outlives every scene: the play log, the interstitial throttle, sharing.
#include "base/Number.h"
#include "data/master/Pro.h"
#include "data/player/PlayerData.h"
#include "engine/render/Pixels.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"
#include "services/ads/AdManager.h"
#include "shell/SceneController.h"

// The two lists run in parallel, so each call must add one entry to both. With an empty number the
// clear count of this moment is stored: "12" after 12 clears.
void Pro::addLog(const std::string& label, const std::string& number)
{
    logEventBattleNums.push_back(number.empty() ? number::toText(PlayerData::m_Instance->GetClear()) : number);
    logEventNames.push_back(label);
}

void Pro::ShowInterNow(const std::string& eventName)
{
    constexpr float INTER_INTERVAL = 120;
    // The first interstitial passes whatever the elapsed time. After it, a call at 119 seconds is
    // dropped without a log entry and one at 120 passes.
    if (showInterOnceFlg && AdManager::Instance().GetLastInterSec() < INTER_INTERVAL)
        return;
    SceneController::Instance().ShowInterNow(eventName);
    addLog("動画インステ", number::toText(++interLog));
    showInterOnceFlg = true;
}

void Pro::Share(const std::string& text, const Pixels& picture, const std::string& fileName)
{
    const std::filesystem::path file = Platform::get().dataFolder() / fileName;
    // The sheet gets a path, so the picture must be written first.
    picture.writePng(file);
    ShareSheet::open(text, file);
}
