// The developers' buttons.
#include "game/ui/UIManager.h"

#include "base/Log.h"
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "services/analytics/MyFirebase.h"
#include "shell/SoundManager.h"

void UIManager::DebugCoin()
{
    playSound("shop");
    // UpdateCoin takes the total, not the gain; AddMoney's result is passed straight on.
    UpdateCoin(playerData().AddMoney(1000));
}

void UIManager::DebugDia()
{
    playSound("shop");
    gameManager().giveItem("Dia", 10);
    UpdateCoin(playerData().GetMoney());
}

void UIManager::DebugLevel()
{
    playSound("enter");
    const int level = playerData().GetLv();
    // Adds the whole distance between two levels, so progress within the level is kept. If ALLExp
    // gave 1000 for level 5 and 1300 for level 6, a player with 1100 would end at 1400.
    playerData().AddExp(GameConstant::ALLExp(level + 1) - GameConstant::ALLExp(level));
    m_Footer->UpdateLevel();
}

void UIManager::DebugUI()
{
    playSound("enter");
    m_Active = !m_Active;
    const UIHeader& header = *m_Header;
    for (const Ref<Node>& part :
         {header.m_BookButton, header.m_ProfileButton, header.m_SettingButton, header.m_Quest, header.m_MainQuest})
        part->setShown(m_Active);
}

void UIManager::DebugSkin()
{
    playSound("enter");
    constexpr std::array m_SkinName{"Body001", "Body027", "Body041", "Body046",
                                    "Body085", "Body086", "Body106", "Body121"};
    gameManager().ChangeSkin(m_SkinName.at(m_SkinNum));
    // Advances after use and wraps: index 7, the last of the eight, is followed by 0.
    m_SkinNum = (m_SkinNum + 1) % int(m_SkinName.size());
}

void UIManager::DebugCrashTest()
{
    playSound("enter");
    // Logged first, so the entry is made even if the next call ends the program.
    logError("DebugCrashTest");
    MyFirebase::Instance().TestNullReferenceException();
}
