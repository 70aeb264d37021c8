/*
 * Connects the game's state with its screens. Init copies the loaded save into the panels,
 * UIUpdate refreshes what follows the player, and UpdateCoin spreads the purse over the headers
 * and windows that show it. The ChangeUI methods only switch views, while the OnChangeScreen
 * handlers play a sound and ask the game manager to change place.
 */
#include "game/ui/UIManager.h"

#include "base/Number.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFood.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaHeader.h"
#include "game/aquarium/UIAquaMove.h"
#include "game/aquarium/UIAquaPop.h"
#include "game/economy/UIBook.h"
#include "game/economy/UIBuildingFooter.h"
#include "game/economy/UIBuildingHeader.h"
#include "game/economy/UIBuildingPop.h"
#include "game/economy/UICapsule.h"
#include "game/economy/UIQuest.h"
#include "game/economy/UIShop.h"
#include "game/economy/UISkin.h"
#include "game/events/UIIntro.h"
#include "game/events/UIText.h"
#include "game/fishing/UIFishing.h"
#include "game/fishing/UIResult.h"
#include "game/scenes/GameManager.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFade.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIMap.h"
#include "game/ui/UIMiniMap.h"
#include "game/ui/UIPop.h"
#include "game/ui/UIProfile.h"
#include "game/ui/UISetting.h"
#include "game/ui/UIShutter.h"
#include "game/ui/UITutorial.h"
#include "shell/SoundManager.h"

namespace {

std::string diamondText(int count)
{
    // Cut at 999 and held at zero or above: 999 stays 999, 1000 gives 999+, and -5 gives 0.
    return count > 999 ? "999+" : number::grouped(std::max(count, 0));
}

} // namespace

// Panels that the methods below dereference have to be filled before Init runs. m_Instance and
// m_adjY are left out, as they are not wired but set in code.
void UIManager::declarePanels(Fields& fields)
{
    FIELD(m_Main);
    FIELD(m_Header);
    FIELD(m_Footer);
    FIELD(m_Info);
    FIELD(m_HeaderFrame);
    FIELD(m_FooterFrame);
    FIELD(m_Fishing);
    FIELD(m_Result);

    FIELD(m_Text);
    FIELD(m_Pop);
    FIELD(m_Item);
    FIELD(m_Map);
    FIELD(m_Setting);
    FIELD(m_Profile);
    FIELD(m_Intro);
    FIELD(m_Tutorial);

    FIELD(m_Aqua);
    FIELD(m_AquaHeader);
    FIELD(m_AquaFooter);
    FIELD(m_AquaFishList);
    FIELD(m_AquaMove);
    FIELD(m_AquaCustomize);
    FIELD(m_AquaCustomizeDelete);
    FIELD(m_AquaFood);
    FIELD(m_AquaPop);

    FIELD(m_Building);
    FIELD(m_BuildingHeader);
    FIELD(m_BuildingFooter);
    FIELD(m_BuildingPop);

    FIELD(m_Shop);
    FIELD(m_Capsule);
    FIELD(m_Quest);
    FIELD(m_Skin);
    FIELD(m_Book);

    FIELD(m_MidFade);
    FIELD(m_Fade);
    FIELD(m_Shutter);
}

void UIManager::Init()
{
    m_AquaFooter->Init();

    PlayerData& player = playerData();
    // Uses the form that does not store, as the value has just come from the save.
    m_Header->showGuideState(player.GetGuideActive());

    // A negative total is raised to 0 in the player's data itself, before the labels read it.
    // UpdateCoin does not clamp money.
    player.m_MainState.m_Money = std::max(player.GetMoney(), 0);
    UpdateCoin(player.GetMoney());
    m_Footer->UpdateLevel();
    m_Header->Init();
    m_Footer->Init();
    m_Header->m_MiniMap->Init();

    SoundManager::Instance().volumeBGM.vol = player.GetBGMVolume();
    SoundManager::Instance().volumeSE.vol = player.GetSEVolume();
    m_Setting->Init();
    // The sliders follow the panel's own Init, so that the saved volumes are what they end up
    // showing.
    m_Setting->m_BGM->setValue(player.GetBGMVolume());
    m_Setting->m_SE->setValue(player.GetSEVolume());
}

void UIManager::UIUpdate()
{
    m_Header->m_MiniMap->UpdateMapPosition(player().node().position());
    m_Footer->showCastHint();
}

void UIManager::UpdateCoin(int _Num)
{
    // Both texts are made once and reused, so that every purse shows the same figures.
    const std::string money = number::grouped(_Num);
    const std::string diamonds = diamondText(playerData().CheckItemState("Dia"));
    const auto show = [&](const Ref<Label>& moneyLabel, const Ref<Label>& diamondLabel) {
        moneyLabel->setText(money);
        diamondLabel->setText(diamonds);
    };
    show(m_Header->m_MoneyLabel, m_Header->m_DiaLabel);
    show(m_BuildingHeader->m_MoneyLabel, m_BuildingHeader->m_DiaLabel);
    show(m_Capsule->m_MoneyLabel, m_Capsule->m_DiaLabel);
    show(m_Pop->m_CapsuleMoneyLabel01, m_Pop->m_CapsuleDiaLabel01);
    show(m_Pop->m_CapsuleMoneyLabel02, m_Pop->m_CapsuleDiaLabel02);
    show(m_Pop->m_CapsuleResultMoneyLabel, m_Pop->m_CapsuleResultDiaLabel);

    show(m_AquaHeader->m_MoneyLabel, m_AquaHeader->m_DiaLabel);
    m_AquaHeader->m_DiaLabel02->setText(diamonds);
    // The shop writes its own purse and is not given these texts.
    m_Shop->SetShopCurrency();
}

void UIManager::ChangeUIStage()
{
    // Needed after the exhibit view, which hides these two nodes and not just their parent.
    m_Header->node().show();
    m_Footer->node().show();
    m_Main->show();
    m_Aqua->hide();
    m_Building->hide();
}

void UIManager::ChangeUIAqua()
{
    m_Main->hide();
    m_Aqua->show();
    m_Building->hide();
    // Keeps a banner that was still playing from turning up again on the way back to town.
    m_Header->CloseAreaName();
    // Reads the current tank's number, so the tank must be chosen before the view changes. With 12
    // fish and room for 20, the footer gets 12 and 20.
    const PlayerData::PlayerAquaState& tank = *playerData().m_AquaState.at(gameManager().m_Aqua->m_AquaNum);
    m_AquaFooter->AquaCountChange(int(tank.m_GUID.size()), tank.m_FishMax);
}

void UIManager::ChangeUIBuilding()
{
    // m_Main itself is not touched, so what else it holds stays as it was.
    m_Header->node().hide();
    m_Footer->node().hide();
    m_Aqua->hide();
    m_Building->show();
    // Counted although the header is hidden, so the badge is right when it returns.
    m_Header->CheckQuestInfo();
}

void UIManager::OnPopOff()
{
    m_Pop->closeOffers();
    m_Pop->OpenMoneyTree03(false);
    m_Pop->OpenDiaFountain03(false);
}

void UIManager::RechargeLife(float _num)
{
    // Adds to the gauge's exact share and not to the rounded life of the player: 0.25 and 0.5 give
    // 0.75. The sum is passed on without a limit.
    m_Footer->SetLife(m_Footer->m_LifeGauge->value() + _num);
}

void UIManager::SetFishPointerSpeed(float _Speed)
{
    m_Fishing->setPointerSpeed(_Speed);
}

void UIManager::OnChangeScreenMain()
{
    playSound("cancel");
    gameManager().ChangeMain();
    m_Header->CheckQuestInfo();
}

void UIManager::OnChangeScreenAqua()
{
    playSound("enter");
    gameManager().ChangeAqua();
    // Quest counts and open offers are settled after the game manager has been told to change.
    m_Header->CheckQuestInfo();
    OnPopOff();
}

void UIManager::OnChangeGuideActive(bool _Active)
{
    playSound("enter");
    m_Header->ChangeGuideActive(_Active);
}
