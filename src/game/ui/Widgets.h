// Small verbs that the game's screens share.
// They know the kit's conventions, such as a badge's child "Text".
#pragma once

#include "data/master/ItemData.h"

class CharaControl;
class Image;
class SkinData;

// Shows the count, or hides the badge when it is 0.
void showBadge(Node& badge, int count);
// Shows a button, or else the twin that stands in for it while it may not be used.
void showTwin(Node& button, Node& twin, bool usable);
// Shows the one at that place of the list, and hides the rest.
void showOnly(const std::vector<Ref<Node>>& nodes, int index);
// The picture at its own size.
void showPicture(Image& image, SpriteRef sprite);
// A short name in two lines of at most `perLine` characters, broken where one kind of letter gives way to another
// (わんぱく|キャップ) or after a の (リボンの|おんなのこ). A name that fits, or has no such place, stays whole.
std::string twoLineName(std::string_view name, int perLine);
// An item's icon as a bare picture: a tank decoration loses the frame and count that it has in the aquarium's menu.
Node& placeItemIcon(const ItemData::ItemParam& item, Node& holder);

SpriteRef skinSprite(std::string_view skin, size_t slot); // docs/people.md lists the slots
SpriteRef portraitOf(const CharaControl& character);
// The one of that skin which stands facing us; none if the table has no such skin.
SpriteRef skinPortrait(const SkinData& skins, std::string_view id);
// The same, but somebody always shows: for a share card.
SpriteRef sharePortrait(const SkinData& skins, std::string_view id);
// A picture draws the player as cutouts named "You", each in the pose that the number of its sprite gives. They are
// dressed in that body; one that the tables lack leaves them as drawn.
void dressAsPlayer(const Node& picture, const SkinData& skins, std::string_view body);
// The same for the pig, named "Pig": young, or as the town's story may have aged it.
void dressAsPig(const Node& picture, bool old);
// Of the skins that the player wears. A saved id that the tables lack gives an empty picture.
SpriteRef playerPortrait();
SpriteRef playerRodIcon();
SpriteRef playerRodPicture();
void showPlayerBoat(Node& holder); // as its only child, "Boat"
