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

// Dresses an "angler-preview".
void dressAngler(Node& preview, const std::string& body, const std::string& rod, const std::string& boat);

SpriteRef portraitOf(const Node& character);
SpriteRef bodyPortrait(const std::string& skinId);
std::string placeOfGroup(std::string_view groupId); // where a spawn group's fish are found, in words
std::string registeredSpecies();                    // "12種類"

} // namespace display
