#include "game/ui/Widgets.h"

#include "base/Number.h"
#include "data/master/SkinData.h"
#include "data/player/PlayerData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/CharaControl.h"

namespace {

constexpr size_t portraitSlot = 6, rodPictureSlot = 3, rodIconSlot = 7;

SpriteRef spriteOf(const SkinData& skins, std::string_view id, size_t slot)
{
    const auto skin = skins.GetSkinParam(id);
    return skin ? skin->m_SpriteList.at(slot) : SpriteRef();
}

} // namespace

void showBadge(Node& badge, int count)
{
    badge.get<Label>("Text").setText(number::toText(count));
    badge.setShown(count > 0);
}

void showTwin(Node& button, Node& twin, bool usable)
{
    button.setShown(usable);
    twin.setShown(!usable);
}

void showOnly(const std::vector<Ref<Node>>& nodes, int index)
{
    for (int i = 0; i < int(nodes.size()); ++i)
        nodes[i]->setShown(i == index);
}

void showPicture(Image& image, SpriteRef sprite)
{
    image.setSprite(std::move(sprite));
    image.setNativeSize();
}

Node& placeItemIcon(const ItemData::ItemParam& item, Node& holder)
{
    Node& icon = item.m_Icon.instantiate(&holder);
    icon.setLocalPosition({0, 0});
    if (Node* plate = icon.find("Icon")) {
        plate->get<Image>().setEnabled(false);
        plate->child("Count").hide();
        plate->child("Frame").hide();
    }
    return icon;
}

SpriteRef skinSprite(std::string_view skin, size_t slot)
{
    return spriteOf(*gameManager().m_Skin, skin, slot);
}

SpriteRef portraitOf(const CharaControl& character)
{
    constexpr size_t standingFront = 9;
    return character.m_BodySkin.at(standingFront)->sprite();
}

SpriteRef skinPortrait(const SkinData& skins, std::string_view id)
{
    return spriteOf(skins, id, portraitSlot);
}

SpriteRef sharePortrait(const SkinData& skins, std::string_view id)
{
    const SpriteRef portrait = skinPortrait(skins, id);
    return portrait ? portrait : skinPortrait(skins, "Body041");
}

SpriteRef playerPortrait()
{
    return skinSprite(playerData().GetBodySkin(), portraitSlot);
}

SpriteRef playerRodIcon()
{
    return skinSprite(playerData().GetRodSkin(), rodIconSlot);
}

SpriteRef playerRodPicture()
{
    return skinSprite(playerData().GetRodSkin(), rodPictureSlot);
}

void showPlayerBoat(Node& holder)
{
    holder.destroyChildren();
    if (const auto boat = itemData().GetItemParam(playerData().GetBoatSkin()))
        placeItemIcon(*boat, holder).setName("Boat");
}
