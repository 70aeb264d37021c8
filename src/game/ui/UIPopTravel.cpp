// The question before fast travel, and the voyage.
#include "game/ui/UIPop.h"

#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/UIShop.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/UIText.h"
#include "game/fishing/FishingControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMap.h"
#include "game/ui/UIWarpEnsyutsu.h"
#include "game/ui/Widgets.h"
#include "shell/SoundManager.h"

namespace {

struct Destination {
    std::string sign, name; // the sign is left as it was for a pin that is none of these
    UIPop::WarpPlaceType type;
    std::string_view shop = {}; // the one that travellers land beside, drawn in the picture
};

std::optional<Destination> destinationOf(const std::string& icon)
{
    using enum UIPop::WarpPlaceType;
    if (icon == "MapHome")
        return Destination{"自分の家", "自分の家", HOUSE};
    if (icon == "MapAqua")
        return Destination{"水族館", "水族館", AQUA};
    constexpr std::pair<std::string_view, std::string_view> shops[] = {
        {"Area03", "ZovraShop_01"}, {"Area04", "ZovraShop_02"}, {"Area10", "ZovraShop_03"},
        {"Area15", "ZovraShop_04"}, {"Area26", "ZovraShop_07"}, {"Area29", "FoodShop_05"},
        {"Area21", "ZovraShop_06"}, {"AreaEX5", "ZovraShop_05"}};
    const auto shop = std::ranges::find(shops, icon, &std::pair<std::string_view, std::string_view>::first);
    if (shop == std::end(shops))
        return {};
    const std::string name = gameMain().GetArea(icon)->m_EventName;
    // The two longest names are set smaller.
    if (icon == "Area21")
        return Destination{"<size=21>" + name + "</size>", name, SHOP, shop->second};
    if (icon == "AreaEX5")
        return Destination{"<size=25>" + name + "</size>", name, SHOP, shop->second};
    return Destination{name, name, SHOP, shop->second};
}

// A conversation goes on while its window has made way for a shop or for something to be handed over.
bool isTalking()
{
    return ui().m_Text->node().isShown() || ui().m_Shop->node().isShown() || ui().m_Item->m_SendMode
        || popups().m_FishList->isShown();
}

bool isPlayerBusy()
{
    return eventControl().m_IsEvent || isTalking() || !gameMain().m_Fishing->isIdle();
}

} // namespace

void UIPop::WarpPopOpen(Node& _Self)
{
    playSound("enter");
    m_WarpObject = _Self;
    m_WarpPop->show();

    const std::optional<Destination> place = destinationOf(_Self.name());
    const WarpPlaceType type = place ? place->type : WarpPlaceType::HOUSE;
    if (place)
        m_PlaceText->setText(place->sign);
    showOnly(m_PlaceIcons, int(type));
    if (type == WarpPlaceType::AQUA && !playerData().m_BuildingState.empty()) {
        const int rank = std::clamp(playerData().m_BuildingState.front()->m_LimitLevel, 1,
                                    int(GameConstant::BUILDING_RANK_NAME.size()));
        m_PlaceIcons.at(int(type))->get<Image>().setSprite(SpriteRef(fmt::format("building/aquarium-{}", rank)));
    }
    if (type == WarpPlaceType::SHOP)
        m_PlaceIcons.at(int(type))->get<Image>().setSprite(SpriteRef(fmt::format("building/{}", place->shop)));
    m_WarpText->setText("<color=#1899D6>" + (place ? place->name : "") + "</color>まで\n移動しますか？");
}

void UIPop::WarpPopClose()
{
    playSound("cancel");
    m_WarpPop->hide();
}

void UIPop::Warp()
{
    playSound("enter");
    m_HouchiPop->hide();
    m_WarpPop->hide();
    if (ui().m_Aqua->isShown() || ui().m_Building->isShown())
        gameManager().ChangeMain();
    ui().OnCheckFastTravel(*m_WarpObject);
}

// The idle notice opens whenever the player comes back to the app, even over a scene or a battle.
void UIPop::WarpAqua()
{
    playSound("enter");
    m_HouchiPop->hide();
    if (!isPlayerBusy())
        WarpPopOpen(*ui().m_Map->m_MapAqua);
}

void UIPop::WarpEnsyutsu(bool _Active, bool _CM)
{
    if (_Active)
        m_WarpEnsyutsu->_Start(_CM);
    else
        m_WarpEnsyutsu->_Stop();
}

void UIPop::declareTravel(Fields& fields)
{
    OPTIONAL_FIELD(m_WarpPop);
    OPTIONAL_FIELD(m_PlaceIcons);
    OPTIONAL_FIELD(m_PlaceText);
    OPTIONAL_FIELD(m_WarpText);
    OPTIONAL_FIELD(m_WarpEnsyutsu);
    HANDLER(WarpPopOpen);
    HANDLER(WarpPopClose);
    HANDLER(Warp);
}
