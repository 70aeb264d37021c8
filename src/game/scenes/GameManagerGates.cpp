/*
 * Opens and closes parts of the game according to the player's event flags. A Limit flag that is
 * set means the part is open, not limited. LimitFunction reads the flags afresh and sets each
 * button both ways, so another call after a flag changes brings the screens up to date. The shops
 * differ: they are only closed here, and a later call with the flag set leaves them as they are.
 */
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaHeader.h"
#include "game/economy/UIBuildingFooter.h"
#include "game/economy/UIBuildingHeader.h"
#include "game/economy/UIQuest.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIProfile.h"

namespace {

// The first lessons send the player to the tank as soon as there is something to sell.
bool hasFishForLesson()
{
    const size_t fish = playerData().GetAllFishItemGUID().size();
    // With only TutorialEvent002 set, one fish is not enough and two are. Once TutorialEvent001 is
    // set, one will do.
    return (hasFlag("TutorialEvent001") && fish >= 1) || (hasFlag("TutorialEvent002") && fish >= 2);
}

void closeShop(std::string_view name, bool withShutter)
{
    // The keeper and the shop are looked up separately, and either may be absent, in which case
    // its step is skipped.
    if (const Ref<Node> keeper = gameMain().GetCharaObject(name))
        keeper->hide();
    if (const Ref<Node> shop = gameMain().GetShopObject(name); shop && withShutter)
        shop->child("Shutter").show();
}

} // namespace

void GameManager::LimitFunction()
{
    const UIManager& screens = *m_UI;
    screens.m_Footer->LockFishingButton(!hasFlag("LimitFishing"));
    screens.m_Footer->m_FishButton->setShown(hasFlag("LimitFishButton") || hasFishForLesson());
    screens.m_Header->m_BookButton->setShown(hasFlag("LimitBook"));
    screens.m_Header->m_ProfileButton->setShown(hasFlag("LimitProfile"));
    screens.m_Header->m_Quest->setShown(hasFlag("LimitQuest"));
    screens.m_Quest->m_Reset->setShown(hasFlag("LimitQuest"));

    // Locked only if neither the flag nor the lesson allows selling, the exact reverse of the fish
    // button's condition above. The two must stay in step, or a lesson could lead to a tank where
    // nothing can be sold.
    screens.m_AquaFooter->LockAquaSellFishButton(!hasFlag("LimitSellButton") && !hasFishForLesson());
    screens.m_AquaFooter->m_CustomizeButton->setShown(hasFlag("LimitCustomize"));
    screens.m_AquaHeader->LockFoodButtons(!hasFlag("LimitFood"));

    const UIBuildingFooter& exhibit = *screens.m_BuildingFooter;
    for (const Ref<Node>& part : {screens.m_BuildingHeader->m_StateFrame, exhibit.m_AddFishButton,
                                  exhibit.m_AddMoneyButton, exhibit.m_AddMoneyButtonOff})
        part->setShown(hasFlag("LimitBuilding"));

    screens.m_Profile->m_Book->setShown(hasFlag("LimitBuilding"));
    screens.m_Profile->m_BookLimit->setShown(!hasFlag("LimitBuilding"));

    if (!hasFlag("LimitCustomize")) {
        closeShop("TicketShop_01", false);
        closeShop("TicketShop_02", false);
    }
    if (!hasFlag("LimitShop")) {
        closeShop("ZovraShop_01", true);
        closeShop("FoodShop_01", true);
    }
}
