// Aids for developers, for buttons of the debug panel to call.
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/master/SkinData.h"
#include "data/player/PlayerData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "game/Hubs.h"
#include "game/save/SaveDataControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "shell/SoundManager.h"

void GameManager::declareDebugAids(Fields& fields)
{
    HANDLER(SaveTest);
    HANDLER(SkipTest);
    HANDLER(TestMode);
    HANDLER(UnlockSkin);
    HANDLER(UnlockAcc);
    HANDLER(UnlockItem);
    HANDLER(UnlockFish);
    HANDLER(UnlockBook);
    HANDLER(PowerTest);
    HANDLER(TestCheck);
    HANDLER(HyperTest);
    HANDLER(DebugLevel);
    HANDLER(DebugLevel10);
    HANDLER(DebugLevel100);
}

// Saves even while an event runs or its text is shown, which MainScene::_deactive refrains from.
void GameManager::SaveTest()
{
    m_Save->SaveAllState();
}

// Replaces the whole set of event flags, so a flag that is not in the list is gone afterwards.
// LimitBuilding is not in it, so LimitFunction then hides the exhibit's buttons.
void GameManager::SkipTest()
{
    playerData().m_EventFlag.clear();
    // The pieces join into one string before it is split, so each but the last must end in a
    // blank, or two flags would run together.
    for (std::string& flag : text::words(
             "LimitFishing LimitFishButton LimitBook LimitProfile LimitSellButton LimitRetry LimitGrow LimitViewButton "
             "LimitItem LimitQuick LimitShop LimitFood LimitQuest LimitCustomize FirstTutorialComplete "
             "IntroEventComplete ShopTutorialComplete ItemTutorial001Complete QuestTutorialComplete "
             "BoatEvent001Complete GetParts01 GetParts02 GetParts04 Send_Parts01 Send_Parts02 Send_Parts04 "
             "UnlockBridge002-1 UnlockArea001 UnlockArea002 UnlockArea005 UnlockBridge02 NormalSpawn"))
        playerData().AddEventFlag(std::move(flag));
}

void GameManager::TestMode()
{
    for (const char* barrier : {"AreaBlock001a", "AreaBlock001b"})
        m_Main->GetUnlockObject(barrier).at(0)->get<Collider>().setEnabled(false);
}

void GameManager::UnlockSkin()
{
    // giveItem looks its values up in m_Item, but skins are listed in m_Skin, so AddItem is called
    // directly with an empty list.
    for (const Shared<SkinData::SkinParam>& skin : m_Skin->m_SkinParams)
        AddItem(skin->m_ID, 1, Strings{});
}

void GameManager::UnlockAcc()
{
    for (const Shared<ItemData::ItemParam>& item : m_Item->GetItemParams("Accessory"))
        giveItem(item->m_ID);
}

void GameManager::UnlockItem()
{
    for (const Shared<ItemData::ItemParam>& item : m_Item->GetItemParams("Eat"))
        giveItem(item->m_ID, 1000);
}

void GameManager::UnlockFish()
{
    m_Save->SaveItemState("");
    m_Save->SaveAquaState("");
    m_Save->SaveFishState("");
}

void GameManager::UnlockBook()
{
    for (const Shared<FishData::FishParam>& fish : m_Fish->m_FishParams) {
        const std::string& id = fish->m_ID;
        // The IDs are compared as text, which matches their numeric order only while each has
        // three digits. Fish045 is inside the first range and Fish298 outside, but a Fish1000
        // would fall inside.
        if ((id >= "Fish002" && id <= "Fish297") || (id >= "Fish800" && id <= "Fish804")) {
            playerData().SetFishState(id, fish->m_SizeMax);
            playerData().SetFishReg(id);
        }
    }
}

// Donates the dragon, however many of it are kept.
void GameManager::TestCheck()
{
    constexpr auto dragon = "Fish801";
    playerData().SetFishReg(dragon);
    playerData().SetBuildingMoney("Building01", GameUtils::CalcMuseumMoney(m_Fish->GetFishParam(dragon)->m_Sell));
    // Each copy leaves the tank before its item entry goes, both under the same GUID. With none
    // kept, the fish is still registered and the money still set.
    for (const std::string& guid : playerData().GetAquaFishList(dragon)) {
        playerData().RemoveAquaState(guid);
        RemoveItem(guid, 1);
    }
}

void GameManager::HyperTest()
{
    start(m_Main->FishRegAnimation({m_Fish->GetFishParam("Fish805")}));
}

void GameManager::gainLevels(int count)
{
    playSound("enter");
    const int level = playerData().GetLv();
    // Adds the gap between the totals of the two levels, so progress already made within the
    // present level is carried over. At level 5 with a count of 10 that is ALLExp(15) - ALLExp(5).
    playerData().AddExp(GameConstant::ALLExp(level + count) - GameConstant::ALLExp(level));
    m_UI->m_Footer->UpdateLevel();
}
