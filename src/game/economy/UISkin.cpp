/*
 * Pages through the skins of three tabs and tries them on before they are worn. ShowSkin copies
 * what the player wears into m_choices, pick changes one entry, and EnterSkin applies them all.
 * Turning a tab or page and picking all end in list, which redraws the slots from m_pages and
 * m_choices. The current tab is not stored: it is the one whose root is shown.
 */
#include "game/economy/UISkin.h"

#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/master/ItemData.h"
#include "data/master/SkinData.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/Display.h"
#include "game/scenes/GameManager.h"
#include "game/ui/Widgets.h"

namespace {

constexpr int nameLetters = 6; // to a line of a card

struct Kind {
    std::string_view category, prefix;
    int digits, pages;
    std::string (PlayerData::*worn)() const;
};
// Indexed by Tab, so the rows must keep the order of that enum.
constexpr Kind kinds[]{
    {"Chara", "Body", 3, GameConstant::SKIN_CHARA_MAX, &PlayerData::GetBodySkin},
    {"Rod", "Rod", 2, GameConstant::SKIN_ROD_MAX, &PlayerData::GetRodSkin},
    {"Boat", "Boat", 2, GameConstant::SKIN_BOAT_MAX, &PlayerData::GetBoatSkin},
};

struct Look {
    std::string name;
    SpriteRef picture;
};

// Bodies are looked up among the skins, rods and boats among the items. An id that neither knows
// gives nullopt, and list then hides the slot.
std::optional<Look> lookOf(const std::string& id)
{
    if (id.starts_with("Body")) {
        const Shared<SkinData::SkinParam> skin = gameManager().m_Skin->GetSkinParam(id);
        return skin ? std::optional(Look{skin->m_Name, display::bodyPortrait(id)}) : std::nullopt;
    }
    const Shared<ItemData::ItemParam> item = itemData().GetItemParam(id);
    return item ? std::optional(Look{item->m_Name, item->m_Sprite}) : std::nullopt;
}

Node& slotAt(const Node& tab, int slot)
{
    return tab.child(fmt::format("Cards/Button{}", slot + 1));
}

} // namespace

void UISkin::declare(Fields& fields)
{
    FIELD(m_Skin);
    FIELD(m_Chara);
    FIELD(m_Rod);
    FIELD(m_Boat);
    FIELD(m_Preview);
    FIELD(m_PageButton);
    FIELD(m_PageLabel);
}

Node& UISkin::rootOf(Tab tab) const
{
    return *std::array{m_Chara, m_Rod, m_Boat}.at(tab);
}

std::string UISkin::idAt(Tab tab, int slot) const
{
    // Slots and pages count from 0, ids from 1. With ten to a page, slot 2 of page 1 is number 13:
    // "Body013" with three digits, "Rod13" with two.
    const int number = m_pages[tab] * GameConstant::SKIN_LIST_COUNT + slot + 1;
    return fmt::format("{}{:0{}}", kinds[tab].prefix, number, kinds[tab].digits);
}

void UISkin::ShowSkin()
{
    m_Skin->show();
    // Starts again from what is worn, which drops picks that were never entered.
    for (const Tab tab : {Chara, Rod, Boat})
        m_choices[tab] = (playerData().*kinds[tab].worn)();
    // Adding 0 keeps the page but redraws it, so the selection marks match the fresh choices.
    CheckPage(0);
    CheckSkin();
}

void UISkin::UpdateList(std::string_view _Category)
{
    for (const Tab tab : {Chara, Rod, Boat}) {
        rootOf(tab).setShown(kinds[tab].category == _Category);
        if (rootOf(tab).isShown())
            list(tab);
    }
}

void UISkin::CheckPage(int _Add)
{
    for (const Tab tab : {Chara, Rod, Boat}) {
        if (rootOf(tab).isShown()) {
            // Clamped, so a step past either end stays on the first or last page.
            m_pages[tab] = std::clamp(m_pages[tab] + _Add, 0, kinds[tab].pages - 1);
            return list(tab);
        }
    }
}

void UISkin::list(Tab tab)
{
    for (int i = 0; i < GameConstant::SKIN_LIST_COUNT; ++i) {
        Node& slot = slotAt(rootOf(tab), i);
        const std::string id = idAt(tab, i);
        const std::optional<Look> look = lookOf(id);
        slot.setShown(look.has_value());
        if (!look)
            continue;
        // A negative state means that the player does not own the skin.
        const bool owned = playerData().CheckItemState(id) >= 0;
        slot.get<Button>().setInteractable(owned);
        slot.get<Image>("Icon").setSprite(look->picture);
        slot.get<Image>("Icon").setColor(owned ? Color::white() : Color::hex(0x000000));
        slot.get<Label>("Name").setText(owned ? twoLineName(look->name, nameLetters) : "???");
        // Compared with the choice, not with what is worn, so the mark follows a pick at once.
        slot.child("Select").setShown(id == m_choices[tab]);
    }
    m_PageLabel->setText(fmt::format("{}/{}", m_pages[tab] + 1, kinds[tab].pages));
    m_PageButton.at(0)->setShown(m_pages[tab] > 0);
    m_PageButton.at(1)->setShown(m_pages[tab] < kinds[tab].pages - 1);
}

void UISkin::pick(Tab tab, Node& button)
{
    // "Button3" is slot 2. The id also depends on the page the tab is on now.
    m_choices[tab] = idAt(tab, number::toInt(text::replace(button.name(), "Button", "")) - 1);
    list(tab);
    CheckSkin();
}

void UISkin::CheckSkin()
{
    display::dressAngler(*m_Preview, m_choices[Chara], m_choices[Rod], m_choices[Boat]);
}

void UISkin::EnterSkin()
{
    // The choices are moved out and left empty, so ShowSkin has to fill them before the next use.
    for (const std::string& id : std::exchange(m_choices, {}))
        gameManager().ChangeSkin(id);
}
