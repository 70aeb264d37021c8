/*
 * Dresses the tanks: it switches themes, backs and floors, unlocks items, and lets the player
 * place, rearrange and delete accessories. An accessory exists twice, as an entry in the tank's
 * record and as a control in the view's m_AquaAccessory, and the two are matched by slot number.
 * Placing goes from ShowCustomizeAccessory through CreateAccessory to m_TempAccessory, which stays
 * out of both until EnterCustomizeAccessory takes it or CloseCustomizeAccessory destroys it.
 * Deleting only hides accessories until EnterDeleteCustomizeAccessory removes the hidden ones.
 */
#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/master/ItemData.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/aquarium/AquaControl.h"
#include "game/aquarium/AquaRules.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/UIAquaAccessoryControl.h"
#include "game/aquarium/UIAquaCustomizeObject.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaHeader.h"
#include "game/aquarium/UIAquaPop.h"
#include "game/fishing/FishingControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"

namespace {

constexpr size_t motionValue = 1; // of an accessory's row: docs/goods.md
constexpr float puffLifetime = 1.5f;

// A dashed line across the screen where accessories stop, as the camera sees the tank now.
void markLimit(Node& line, const Node& tank, float y)
{
    // The height is local to the tank, so it passes through the world and the screen before it
    // becomes a stage height. Only the y of the result is used.
    const Vec2 onScreen = gameManager().m_CharaCamera->worldToScreen(tank.world().point({0, y}));
    line.setLocalY(Screen::get().toStage(onScreen).y);
}

// Matches by node name, so an id that no node bears hides them all.
void showOnly(const std::vector<Ref<Node>>& decorations, const std::string& id)
{
    for (const Ref<Node>& decoration : decorations)
        decoration->setShown(decoration->name() == id);
}

bool isAccessory(const std::string& id)
{
    return text::contains(id, "Accessory") && itemData().GetItemParam(id);
}

void puff(const Template& smoke, Node& tankView, Vec2 where)
{
    Node& effect = smoke.instantiate(&tankView);
    effect.setLocalPosition(where);
    effect.destroyAfter(puffLifetime);
}

} // namespace

void GameAqua::showDecorations()
{
    showOnly(m_ThemeList, tank().m_ThemeID);
    showOnly(m_BackList, tank().m_BackID);
    showOnly(m_FloorList, tank().m_FloorID);
}

// The kind of item is read from its id: "Back01" goes to SetAquaBack. An id with none of the three
// words changes no record.
void GameAqua::ChangeCustomizeItem(const std::string& id)
{
    if (text::contains(id, "Theme"))
        playerData().SetAquaTheme(m_AquaNum, id);
    else if (text::contains(id, "Back"))
        playerData().SetAquaBack(m_AquaNum, id);
    else if (text::contains(id, "Floor"))
        playerData().SetAquaFloor(m_AquaNum, id);
    showDecorations();
}

void GameAqua::ShowCustomizeUnlockPop(const UIAquaCustomizeObject& icon)
{
    m_CustomizeUnlockTarget = icon.name();
    // The lock signs on the icon decide which way of unlocking is offered, the paid one first.
    // With neither shown, no pop-up opens.
    if (icon.m_LockCoin->isShown())
        ui().m_AquaPop->ShowCustomizeUnlock02(icon.name());
    else if (icon.m_LockReward->isShown())
        ui().m_AquaPop->ShowCustomizeUnlock01(icon.name());
}

void GameAqua::UnlockCustomizeEnter01()
{
    gameManager().giveItem(m_CustomizeUnlockTarget);
    ui().m_AquaFooter->UnlockCustomizeIcon(m_CustomizeUnlockTarget);
}

void GameAqua::UnlockCustomizeEnter02()
{
    UnlockCustomizeEnter01();
    gameManager().RemoveItem("Dia", itemData().GetItemParam(m_CustomizeUnlockTarget)->m_Buy);
    gameMain().m_Fishing->RechargeHalfLife();
    gameManager().refreshMoneyLabels();
}

UIAquaAccessoryControl& GameAqua::makeAccessory(const std::string& id, AquaControl& tankView)
{
    const Shared<ItemData::ItemParam> item = itemData().GetItemParam(id);
    const Vec2 size = item->m_Sprite.size() / SpriteRef::pixelsPerUnit;
    auto& accessory = m_accessory.with("item", id)
                          .with("motion", item->m_Value.at(motionValue))
                          .with("width", number::toText(size.x))
                          .with("height", number::toText(size.y))
                          .instantiate(&tankView.node())
                          .get<UIAquaAccessoryControl>();
    // limits() insets the range of movement by half of this, so it has to be in scene units and
    // not in pixels.
    accessory.m_size = size;
    return accessory;
}

void GameAqua::restoreAccessories(int index)
{
    const aqua::Tank& record = *playerData().m_AquaState.at(index);
    AquaControl& tankView = *m_AquaList.at(index);
    for (size_t i = 0; i < record.m_AccessoryID.size(); ++i) {
        // An entry with an unknown item, or with a layer that is no number, is taken out instead
        // of shown. The index goes up by one after a removal too, so the loop relies on slots
        // staying where they are until RemoveAquaAccessoryEnter below.
        if (!isAccessory(record.m_AccessoryID[i]) || !number::tryInt(record.m_AccessoryLayer.at(i))) {
            playerData().RemoveAquaAccessory(index, int(i));
            continue;
        }
        UIAquaAccessoryControl& accessory = makeAccessory(record.m_AccessoryID[i], tankView);
        accessory.node().setLocalPosition(Vec2(record.m_AccessoryPosition.at(i)));
        accessory.setOrder(number::toInt(record.m_AccessoryLayer[i]));
        tankView.m_AquaAccessory.emplace_back(accessory);
    }
    playerData().RemoveAquaAccessoryEnter(index);
}

bool GameAqua::isFullOfAccessories() const
{
    return tank().m_AccessoryID.size() >= GameConstant::AQUA_ACCESSORY_MAX;
}

// While a layer is up, the menu makes way for the tank.
void GameAqua::showArranging(Node& layer, bool arranging)
{
    UIAquaHeader& header = *ui().m_AquaHeader;
    UIAquaFooter& footer = *ui().m_AquaFooter;
    layer.setShown(arranging);
    header.m_TopCustomizeLine->setShown(arranging);
    footer.m_BottomCustomizeLine->setShown(arranging);
    markLimit(*header.m_TopCustomizeLine, view().node(), GameConstant::AQUA_ACCESSORY_POSITIONMAX.y);
    markLimit(*footer.m_BottomCustomizeLine, view().node(), GameConstant::AQUA_ACCESSORY_POSITIONMIN.y);
    header.node().setShown(!arranging);
    for (const Ref<Node>& part : {footer.m_DeleteButton, footer.m_CustomizeMenuList, footer.m_CompleteButton,
                                  footer.m_AquaButton, header.m_UIOff})
        part->setShown(!arranging);
    // Both are hidden whether the layer opens or closes, so a caller that wants one shows it after
    // this call.
    footer.m_EnterButton->hide();
    footer.m_DeleteEnterButton->hide();
    footer.m_CustomizeLimit->setShown(!arranging && isFullOfAccessories());
}

void GameAqua::showAccessoryCount()
{
    ui().m_AquaHeader->m_AccessoryCountLabel->setText(
        aqua::fillText(tank().m_AccessoryID.size(), GameConstant::AQUA_ACCESSORY_MAX));
    ui().m_AquaFooter->EnterCustomizeAccessory();
}

void GameAqua::ShowCustomizeAccessory(const std::string& id)
{
    const bool adding = id != "Move";
    if (adding && isFullOfAccessories())
        return;
    showArranging(*ui().m_AquaCustomize, true);
    ui().m_AquaFooter->m_EnterButton->setShown(adding);
    if (adding)
        m_placing = start(CreateAccessory(id));
}

// Takes the id by value, since the routine goes on after the caller's string may be gone.
Routine GameAqua::CreateAccessory(std::string id)
{
    puff(m_AccSmoke, view().node(), {0, 0});
    co_await seconds(0.2f);
    m_TempAccessory = makeAccessory(id, view());
}

void GameAqua::CloseCustomizeAccessory()
{
    // Stopped first: a routine still waiting behind the puff would otherwise put an accessory in
    // the tank after the layer has closed.
    m_placing.stop();
    showArranging(*ui().m_AquaCustomize, false);
    if (const auto accessory = std::exchange(m_TempAccessory, nullptr))
        accessory->node().destroy();
}

void GameAqua::EnterCustomizeAccessory()
{
    const auto accessory = std::exchange(m_TempAccessory, nullptr);
    if (!accessory) // still behind its puff of smoke
        return;
    playerData().SetAquaAccessory(m_AquaNum, accessory->name(), number::toText(accessory->order()),
                                  Vec3(accessory->node().localPosition(), 0));
    gameManager().RemoveItem(accessory->name(), 1);
    // Joins the view's list before UpdateAquaAccessory, which writes the places and layers of all
    // of them, since others may have been dragged or lowered meanwhile.
    view().m_AquaAccessory.push_back(accessory);
    UpdateAquaAccessory();
    showArranging(*ui().m_AquaCustomize, false);
    showAccessoryCount();
}

// The position in the view's list is the slot in the record, so both must keep the same order.
void GameAqua::UpdateAquaAccessory()
{
    int slot = 0;
    for (const Ref<UIAquaAccessoryControl>& accessory : view().m_AquaAccessory) {
        playerData().UpdateAquaAccessory(m_AquaNum, slot++, number::toText(accessory->order()),
                                         Vec3(accessory->node().localPosition(), 0));
    }
}

// Closes the gap that the touched accessory leaves before it goes to the front: with the touched
// one at 3 and others at 2, 4 and 5, the others become 2, 3 and 4. The list is copied so that the
// one being placed can be lowered too without entering the tank's own list.
void GameAqua::ResetAccessoryLayer(int order)
{
    auto accessories = view().m_AquaAccessory;
    if (m_TempAccessory)
        accessories.push_back(m_TempAccessory);
    for (const Ref<UIAquaAccessoryControl>& accessory : accessories) {
        if (accessory->order() > order)
            accessory->setOrder(accessory->order() - 1);
    }
}

void GameAqua::ShowDeleteCustomizeAccessory()
{
    showArranging(*ui().m_AquaCustomizeDelete, true);
    ui().m_AquaFooter->m_DeleteEnterButton->show();
}

Routine GameAqua::RemoveAccessory(Ref<Node> accessory)
{
    puff(m_AccSmoke, view().node(), accessory->localPosition());
    co_await seconds(0.1f);
    // The layer may have closed during the wait, and an accessory hidden after that would vanish
    // from a tank that still has it.
    if (ui().m_AquaCustomizeDelete->isShown())
        accessory->hide();
}

void GameAqua::CloseDeleteCustomizeAccessory()
{
    showArranging(*ui().m_AquaCustomizeDelete, false);
    // Being hidden is the only mark for deletion, so showing them all cancels it.
    for (const Ref<UIAquaAccessoryControl>& accessory : view().m_AquaAccessory)
        accessory->node().show();
}

void GameAqua::EnterDeleteCustomizeAccessory()
{
    auto& accessories = view().m_AquaAccessory;
    for (size_t slot = 0; slot < accessories.size(); ++slot) {
        Node& accessory = accessories[slot]->node();
        if (accessory.isShown())
            continue;
        gameManager().giveItem(accessory.name());
        playerData().RemoveAquaAccessory(m_AquaNum, int(slot));
        accessory.destroy();
        // Emptied and not erased, so that later slots keep their numbers: with slot 1 of three
        // hidden, the third is still slot 2 when the loop reaches it. The list closes up only
        // after the loop.
        accessories[slot] = nullptr;
    }
    std::erase_if(accessories, [](const auto& accessory) { return !accessory; });
    playerData().RemoveAquaAccessoryEnter(m_AquaNum);
    showArranging(*ui().m_AquaCustomizeDelete, false);
    showAccessoryCount();
}
