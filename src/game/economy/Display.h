// Small things that several of the economy's screens show in the same way.
#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace display {

// Makes the icon the holder's only child, scaled to fit the holder's rectangle.
Node& putIcon(Node& holder, const Template& icon);
void showOnly(const std::vector<Ref<Node>>& nodes, int index); // none, for an index outside the list
void showOnlyChild(Node& parent, std::string_view name);
void showEither(Node& on, Node& off, bool isOn);

SpriteRef portraitOf(const Node& character);
SpriteRef skinPicture(const std::string& skinId, int slot);
std::string placeOfGroup(std::string_view groupId); // where a spawn group's fish are found, in words
std::string registeredSpecies();                    // "12種類"

} // namespace display
