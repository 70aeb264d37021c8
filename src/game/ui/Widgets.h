// Small verbs that the game's screens share.
// They know the kit's conventions, such as a badge's child "Text".
#pragma once

#include "data/master/ItemData.h"

class CharaControl;
class Image;

// Shows the count, or hides the badge when it is 0.
void showBadge(Node& badge, int count);
// Shows a button, or else the twin that stands in for it while it may not be used.
void showTwin(Node& button, Node& twin, bool usable);
// The picture at its own size.
void showPicture(Image& image, SpriteRef sprite);
// An item's icon as a bare picture: a tank decoration loses the frame and count that it has in the aquarium's menu.
Node& placeItemIcon(const ItemData::ItemParam& item, Node& holder);

SpriteRef skinSprite(std::string_view skin, size_t slot); // docs/people.md lists the slots
SpriteRef portraitOf(const CharaControl& character);
// Of the skins that the player wears.
SpriteRef playerPortrait();
SpriteRef playerRodIcon();
