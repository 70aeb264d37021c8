/*
 * Holds the display helpers that the economy's screens share: fitting icons, switching between
 * sibling nodes, dressing the angler's picture and putting a spawn group's place into words. They
 * keep no state, and either change the nodes they are given or read the master and player data.
 * Skin sprites are picked by slot number, so the constants must follow the order of a skin's
 * sprites.
 */
#include "game/economy/Display.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/master/AreaData.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Image.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/stage/CharaControl.h"
#include "game/stage/GameMain.h"
#include "game/ui/Widgets.h"

namespace display {
namespace {

// The slots of a skin's sprites (docs/people.md).
constexpr size_t Portrait = 6, FishingLeft = 14;
constexpr size_t Rod = 0, Line = 4, Float = 5;

constexpr size_t AreaIdLength = 6;
// Story fish have groups of their own, which lie in the sea of these areas.
constexpr std::pair<std::string_view, std::string_view> storySeas[]{
    {"Boss01", "Area07"}, {"Boss02", "Area11"}, {"Boss03", "Area18"},
    {"Boss04", "Area21"}, {"Boss05", "Area26"}, {"Tutorial01", "Area01"},
};

} // namespace

Node& putIcon(Node& holder, const Template& icon)
{
    holder.destroyChildren();
    Node& made = icon.instantiate(&holder);
    const Vec2 room = holder.size() / made.size();
    // The smaller ratio keeps the icon's shape and fits both sides: a 200 by 50 icon in a 100 by
    // 50 holder has ratios 0.5 and 1, and is scaled by 0.5.
    made.setScale(std::min(room.x, room.y));
    return made;
}

void showOnly(const std::vector<Ref<Node>>& nodes, int index)
{
    for (int i = 0; i < int(nodes.size()); ++i)
        nodes[i]->setShown(i == index);
}

void showOnlyChild(Node& parent, std::string_view name)
{
    for (Node* child : parent.children())
        child->setShown(child->name() == name);
}

void dressAngler(Node& preview, const std::string& body, const std::string& rod, const std::string& boat)
{
    const auto dress = [&](std::string_view part, SpriteRef sprite) {
        preview.findBelow(part)->get<Image>().setSprite(std::move(sprite));
    };
    // The preview must have all five named parts, as each is used without a test. The line and the
    // float come from the rod's skin, so they change together with the rod.
    dress("Boat", SpriteRef("boat/" + boat + "_Left"));
    dress("Body", skinSprite(body, FishingLeft));
    dress("Rod", skinSprite(rod, Rod));
    dress("Line", skinSprite(rod, Line));
    dress("Float", skinSprite(rod, Float));
}

SpriteRef portraitOf(const Node& character)
{
    return ::portraitOf(character.get<CharaControl>("Chara"));
}

SpriteRef bodyPortrait(const std::string& skinId)
{
    return skinSprite(skinId, Portrait);
}

std::string placeOfGroup(std::string_view groupId)
{
    if (groupId == "AreaDeep")
        return "すべての海";
    // Ids that don't begin with an area's id have to be settled before the cut below, which would
    // turn "AreaDeep" into "AreaDe".
    for (const auto& [group, area] : storySeas) {
        if (text::contains(groupId, group))
            return gameMain().GetArea(area)->m_EventName + "(海)";
    }
    return gameMain().GetArea(groupId.substr(0, AreaIdLength))->m_EventName
        + AreaData::m_Instance->GetAreaParam(groupId)->m_Place;
}

std::string registeredSpecies()
{
    return number::toText(playerData().CheckFishRegCount()) + GameConstant::UI_TEXT_CATEGORY;
}

} // namespace display
