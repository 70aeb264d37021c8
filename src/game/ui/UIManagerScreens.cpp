// The buttons of the map, the settings, the fishing card and the dressing room.
#include "game/ui/UIManager.h"

#include "data/player/PlayerData.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/economy/QuestControl.h"
#include "game/economy/UIQuest.h"
#include "game/economy/UISkin.h"
#include "game/events/EventControl.h"
#include "game/events/UIIntro.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIMap.h"
#include "game/ui/UIProfile.h"
#include "game/ui/UISetting.h"
#include "game/ui/UITutorial.h"
#include "game/ui/Widgets.h"
#include "shell/SoundManager.h"

namespace {

// The help book that each how-to topic opens. The first topic plays the opening again instead.
constexpr std::pair<std::string_view, int> topicBooks[] = {
    {"Tutorial02", 15}, {"Tutorial03", 10}, {"Tutorial04", 11}, {"Tutorial05", 12}, {"Tutorial06", 13}};
// Counted from zero, so this is the sixth how-to button.
constexpr size_t exhibitTopic = 5;

// Shows the chosen tab's node, hides the other two and refills the list. The tab must be one of
// the three nodes in the loop, or all of them would end up hidden.
void showSkinTab(UISkin& skins, const Ref<Node>& tab, std::string_view category)
{
    playSound("enter");
    for (const Ref<Node>& other : {skins.m_Chara, skins.m_Rod, skins.m_Boat})
        other->setShown(other == tab);
    skins.UpdateList(category);
}

} // namespace

void UIManager::OnShowMap()
{
    playSound("page");
    m_Map->ShowMap();
    OnPopOff();
}

void UIManager::OnCloseMap()
{
    playSound("page");
    m_Map->CloseMap();
}

void UIManager::OnCheckFastTravel(Node& _Icon)
{
    m_Map->CloseMap();
    GameMain& stage = gameMain();
    // The house and the aquarium icons both lead to Area01, and other icons must be named after
    // their area: "MapAqua" travels to "Area01", while "Area07" is passed on as it is.
    const bool home = _Icon.name() == "MapHome" || _Icon.name() == "MapAqua";
    start(stage.FastTravel(home ? "Area01" : _Icon.name()));
    // The map can be used with a quest's detail still open. The detail and the quest list are then
    // both closed, and the header checks its quest line again.
    if (m_Quest->m_Detail->isShown()) {
        stage.m_Quest->CloseDetail();
        stage.m_Quest->CloseQuest();
        m_Header->CheckQuestInfo();
    }
}

void UIManager::OnShowSetting()
{
    m_Setting->m_Settings->show();
    // The screen opens on its settings page, even if the how-to page was showing when it was last
    // closed. This call also plays the opening sound, so none is played above.
    OnChangeSetting();
    OnPopOff();
}

void UIManager::OnCloseSetting()
{
    playSound("cancel");
    m_Setting->m_Settings->hide();
}

void UIManager::OnChangeSetting()
{
    playSound("enter");
    m_Setting->m_Setting->show();
    m_Setting->m_Howto->hide();
}

void UIManager::OnChangeHowto()
{
    playSound("enter");
    m_Setting->m_Setting->hide();
    m_Setting->m_Howto->show();
    // The flag is read each time the page opens, so the button follows it without any other
    // update. The list must hold at least six buttons, since at() throws beyond its end.
    m_Setting->m_HowtoButton.at(exhibitTopic)->setShown(hasFlag("LimitBuilding"));
}

void UIManager::OnChangeSilentBGM()
{
    playSound("enter");
    m_Setting->switchMute(UISetting::Channel::Music);
}

void UIManager::OnChangeSilentSE()
{
    playSound("enter");
    m_Setting->switchMute(UISetting::Channel::Effects);
}

void UIManager::OnSlideBGM()
{
    // The same value goes to the player data and to the sound manager, so the saved level and the
    // one being heard agree after each move of the slider.
    playerData().SetBGMVolume(m_Setting->m_BGM->value());
    SoundManager::Instance().volumeBGM.vol = m_Setting->m_BGM->value();
}

void UIManager::OnSlideSE()
{
    playerData().SetSEVolume(m_Setting->m_SE->value());
    SoundManager::Instance().volumeSE.vol = m_Setting->m_SE->value();
}

void UIManager::OnShowSettingTutorial(Node& _Topic)
{
    playSound("enter");
    // This topic has no entry in topicBooks, so the loop below finds nothing for it and no help
    // book opens over the intro.
    if (_Topic.name() == "Tutorial01") {
        m_Intro->node().show();
        eventControl().CheckEvent("IntroEvent001b");
    }
    // The node's name picks the book: "Tutorial03" opens book 10. A name that is not in the table
    // opens nothing.
    for (const auto& [topic, book] : topicBooks) {
        if (_Topic.name() == topic)
            m_Tutorial->showAtOnce(book);
    }
}

void UIManager::OnShowProfile()
{
    playSound("enter");
    m_Profile->ShowProfile();
    OnPopOff();
}

void UIManager::OnCloseProfile()
{
    playSound("cancel");
    m_Profile->CloseProfile();
}

void UIManager::OnChangeName()
{
    playSound("enter");
    m_Profile->ChangePlayerName();
}

void UIManager::OnShowSkin()
{
    playSound("enter");
    m_Skin->ShowSkin();
}

void UIManager::OnCloseSkin()
{
    playSound("cancel");
    m_Skin->CloseSkin();
}

void UIManager::OnEnterSkin()
{
    playSound("enter");
    // The choice is taken while the dressing room is still open, and the profile is checked last,
    // after the new look is in place. OnCloseSkin leaves without the first step.
    m_Skin->EnterSkin();
    m_Skin->CloseSkin();
    m_Profile->CheckProfile();
}

void UIManager::OnChangeCharaTab()
{
    showSkinTab(*m_Skin, m_Skin->m_Chara, "Chara");
}

void UIManager::OnChangeRodTab()
{
    showSkinTab(*m_Skin, m_Skin->m_Rod, "Rod");
}

void UIManager::OnChangeBoatTab()
{
    showSkinTab(*m_Skin, m_Skin->m_Boat, "Boat");
}

void UIManager::OnChangeChara(Node& _Slot)
{
    playSound("enter");
    m_Skin->ChangeChara(_Slot);
}

void UIManager::OnChangeRod(Node& _Slot)
{
    playSound("enter");
    m_Skin->ChangeRod(_Slot);
}

void UIManager::OnChangeBoat(Node& _Slot)
{
    playSound("enter");
    m_Skin->ChangeBoat(_Slot);
}

void UIManager::OnNextSkinPage()
{
    playSound("enter");
    // The argument is a step, not a page number: 1 goes forward and -1 back. No range is checked
    // here, so what happens at the first and last page is up to CheckPage.
    m_Skin->CheckPage(1);
}

void UIManager::OnPrevSkinPage()
{
    playSound("enter");
    m_Skin->CheckPage(-1);
}
