/*
 * Dresses the player's figure and switches between the town, the tank and the building. ChangeSkin
 * picks the part from the ID, sets its pictures and records the choice. ChangeAqua, ChangeBuilding
 * and ChangeMain first go through enterView, which settles touches, cameras and reverb, and then
 * swap the screens and contents. The parent of m_SubCamera shows which view is on, and
 * showTankFloor relies on it.
 */
#include "data/GameConstant.h"
#include "data/master/SkinData.h"
#include "data/player/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/GameAqua.h"
#include "game/events/EventControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"
#include "shell/SoundManager.h"

namespace {

using Pictures = std::vector<SpriteRef>; // by slot: docs/people.md

// A walk is three pictures from `first` on. With no second step, the first serves: mirrored, from the front or back.
// Whether the last picture is there is asked of `stepTested`: for a drawn right side, that is the up walk's last
// picture.
void dressWalk(CharaControl& figure, int frame, const Pictures& skin, int first, bool flipped, bool mirrorsStep,
               std::optional<int> stepTested = {})
{
    for (int i = 0; i < 3; ++i) {
        // Only the third picture may be missing. For the walk from slot 3 with slot 5 empty, the
        // third sprite shows slot 4, mirrored so that it passes for the other step.
        const bool missing = i == 2 && !skin.at(stepTested.value_or(first + i));
        Sprite& sprite = *figure.m_BodySkin.at(frame + i);
        sprite.setSprite(skin.at(first + i - missing));
        sprite.setFlipX(flipped || (missing && mirrorsStep));
    }
}

void wearBody(CharaControl& figure, const Pictures& skin)
{
    // An empty slot 9 means no right side was drawn, and the first walk's pictures are flipped for
    // it. An empty slot is still an entry: the list must reach slot 14, or at() throws.
    const bool hasRightSide = bool(skin.at(9));
    dressWalk(figure, 0, skin, 0, false, false);
    if (hasRightSide)
        dressWalk(figure, 3, skin, 9, false, false, 5);
    else
        dressWalk(figure, 3, skin, 0, true, false);
    dressWalk(figure, 6, skin, 3, false, true);
    dressWalk(figure, 9, skin, 6, false, true);
    // The order is reversed: sprite 12 takes slot 14, 13 takes 13, and 14 takes 12.
    for (int pose = 0; pose < 3; ++pose)
        figure.m_BodySkin.at(12 + pose)->setSprite(skin.at(14 - pose));
}

void wearRod(CharaControl& figure, const Pictures& skin)
{
    constexpr int none = -1, icon = 7;
    // The index is the sprite and the value is the picture's slot. Sprites 5 and 7 keep what they
    // have, and 8 to 11 share slot 3.
    constexpr int slotOfSprite[] = {0, 1, 2, 4, 5, none, 6, none, 3, 3, 3, 3};
    for (size_t i = 0; i < std::size(slotOfSprite); ++i) {
        if (slotOfSprite[i] != none)
            figure.m_RodSkin.at(i)->setSprite(skin.at(slotOfSprite[i]));
    }
    ui().m_Footer->m_Rod->setSprite(skin.at(icon));
}

void wearBoat(const CharaControl& figure, const std::string& id)
{
    for (const Ref<Node>& side : figure.m_Boat) {
        for (Node* model : side->children()) {
            // Model names are the side's name followed by the boat's ID. Under a side called Left,
            // the ID Boat02 shows LeftBoat02 and hides the other LeftBoat models, while children
            // with other names are untouched.
            if (model->name().starts_with(side->name() + "Boat"))
                model->setShown(model->name() == side->name() + id);
        }
    }
}

} // namespace

void GameManager::ChangeSkin(const std::string& _ID)
{
    const auto skin = m_Skin->GetSkinParam(_ID);
    // An unknown ID changes neither the figure nor the record.
    if (!skin)
        return;
    CharaControl& figure = *m_Player->m_Chara;
    if (text::contains(_ID, "Body")) {
        wearBody(figure, skin->m_SpriteList);
        playerData().SetBodySkin(_ID);
    } else if (text::contains(_ID, "Rod")) {
        wearRod(figure, skin->m_SpriteList);
        playerData().SetRodSkin(_ID);
    } else if (text::contains(_ID, "Boat")) {
        wearBoat(figure, _ID);
        playerData().SetBoatSkin(_ID);
    }
}

void GameManager::SetPlayerPosition(Vec2 _position)
{
    // The node stands off from the figure by a fixed offset, taken away here so that the figure
    // itself lands on the position.
    m_Player->node().setPosition(_position - PlayerControl::figureOffset);
}

void GameManager::setCameraSize(float halfHeight)
{
    m_CharaCamera->setHalfHeight(halfHeight);
    m_LightCamera->setHalfHeight(halfHeight);
}

void GameManager::showTankFloor(bool above)
{
    if (m_SubCamera->parent() != &m_Aqua->node())
        return;
    tween::kill(m_SubCamera);
    const float lift = above ? GameConstant::AQUA_CUSTOMIZE_LIFT : GameConstant::AQUA_VIEW_LIFT;
    // Lowering the camera raises the picture, hence the minus sign.
    tween::moveLocalY(m_SubCamera, -lift, 0.3f).ease(Ease::OutSine);
}

void GameManager::ChangeCameraMode(CameraMode _Mode)
{
    Node* holder = nullptr;
    if (_Mode == CameraMode::Stage)
        holder = &m_Player->node();
    else if (_Mode == CameraMode::Aqua)
        holder = &m_Aqua->node();
    else if (_Mode == CameraMode::Building)
        holder = &m_Building->node();
    // A mode without a holder leaves the cameras as they were.
    if (!holder)
        return;
    m_SubCamera->setParent(holder, Node::Keep::LocalPose);
    // A move begun by showTankFloor would otherwise go on writing the height after it is set
    // below.
    tween::kill(m_SubCamera);
    m_SubCamera->setLocalPosition({0, _Mode == CameraMode::Aqua ? -GameConstant::AQUA_VIEW_LIFT : 0});
    setCameraSize(_Mode == CameraMode::Stage ? GameConstant::CAMERA_SIZE_STAGE : GameConstant::CAMERA_SIZE_AQUA);
    // The building keeps the tint of the view before it.
    if (_Mode != CameraMode::Building)
        m_CharaCamera->setTint(_Mode == CameraMode::Aqua ? m_aquaTint : Color::white());
}

void GameManager::enterView(CameraMode mode)
{
    const bool town = mode == CameraMode::Stage;
    if (town) {
        ScreenTouchStart();
    } else {
        ScreenTouchStop();
        m_UI->m_Header->CloseAreaName();
    }
    ChangeCameraMode(mode);
    SoundManager::Instance().bgmSource.setGroup(town ? MixerGroup::None : MixerGroup::Reverb);
}

void GameManager::ChangeAqua()
{
    enterView(CameraMode::Aqua);
    m_UI->ChangeUIAqua();
    m_Aqua->AquaShow();
}

void GameManager::ChangeBuilding()
{
    enterView(CameraMode::Building);
    m_UI->ChangeUIBuilding();
    m_Main->ShowBuildingMenu(0);
    m_Main->CreateFishList();
}

// Closes both the tank and the building, whichever the player comes from. The lesson check is
// last, so that an event starts with the town already in place.
void GameManager::ChangeMain()
{
    enterView(CameraMode::Stage);
    m_UI->ChangeUIStage();
    m_Aqua->AquaClose();
    m_Main->CloseBuildingMenu(0);
    m_Main->DestroyAllFishList();
    ChangeMainEvent();
}

// Two lessons go on when the player is back in town.
void GameManager::ChangeMainEvent()
{
    if (m_Event->m_NowEvent == "TutorialEvent004e")
        m_Event->CheckEvent("TutorialEvent004f");
    else if (m_Event->m_NowEvent == "BuildingTutorial002f")
        m_Event->CheckEvent("BuildingTutorial002g");
}
