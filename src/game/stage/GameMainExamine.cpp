/*
 * Decides what happens when the player examines something. TargetChecking marks the target as
 * checked, then goes by which known word its id contains, and the first match wins. Fixtures open
 * a box or a menu, texts are shown for boards, books and the like, and an id that fits none of
 * these goes to pickUp, which hands over an item lying there. The scenery text comes up only if
 * pickUp finds nothing. Flags starting with Get record what has been taken.
 */
#include "data/player/PlayerData.h"
#include "engine/physics/Collider.h"
#include "game/Hubs.h"
#include "game/economy/HarvestControl.h"
#include "game/economy/ShopControl.h"
#include "game/events/EventControl.h"
#include "game/events/EventObject.h"
#include "game/events/TextControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPop.h"

namespace {

constexpr int allSpecies = 302;
constexpr int hiddenDiamondSpots = 10;

// Each piece of the boat lies in some scenery, which can be examined once the piece is gone.
struct BoatPiece {
    const char* id;
    const char* cover;
};
constexpr BoatPiece boatPieces[] = {{"Parts01", "Scrap01"}, {"Parts02", "Boat10"}, {"Parts04", "Board10"},
                                    {"Parts06", "Scrap02"}, {"Parts05", "Gomi01"}, {"Parts10", "Stone01"},
                                    {"Parts13", "Scrap03"}};
constexpr const char* scenery[] = {"Scrap01", "Boat10",  "Board10", "Stone01",
                                   "Stone02", "Scrap02", "Scrap03", "Gomi01"};

// Two tombstones have changing texts and are compared by their whole id; any other shows the text
// of its own id. Tombstone11 goes by the last boss flags first and, without either, shares the
// species count with Tombstone09: 301 registered give Tombstone09a, 302 give Tombstone09b.
std::string epitaph(const std::string& id)
{
    if (id != "Tombstone09" && id != "Tombstone11")
        return id;
    if (id == "Tombstone11" && hasAnyFlag({"MainStoryLastBoss001a", "MainStoryLastBoss001"}))
        return "MainStoryLastBoss02a";
    return playerData().CheckFishRegCount() >= allSpecies ? "Tombstone09b" : "Tombstone09a";
}

bool isAny(const std::string& id, std::initializer_list<std::string_view> kinds)
{
    return text::containsAny(id, kinds);
}

// A memo or a book of this kind notes that it has been read.
void noteReading(const std::string& id, std::string_view kind)
{
    if (text::contains(id, kind))
        playerData().AddEventFlag("Check" + id);
}

} // namespace

// Returns without waiting for the text to end, so pickUp can hide the item right after calling it.
void GameMain::ShowText(const std::string& _TextID)
{
    start(m_Text->ShowText(_TextID, false, true));
}

// What examining does follows from the id, tested in this order.
void GameMain::TargetChecking(const std::string& _Target)
{
    const std::string id = _Target;
    EventObject& marker = m_CheckTarget->get<EventObject>();
    marker.m_CheckEvent = true;
    if (marker.m_CommonIcon)
        marker.m_CommonIcon->hide();

    const auto is = [&](std::string_view kind) { return text::contains(id, kind); };
    if (is("ChestEvent")) {
        // Read before the flag is added, or the first opening would already count as empty.
        const bool emptied = hasFlag("Get" + id);
        playerData().AddEventFlag("Get" + id);
        ShowText(emptied ? "ChestEmpty" : id);
    } else if (is("ChestEmpty")) {
        ShowText(id);
    } else if (examineFixture(id)) {
    } else if (isAny(id, {"BoardNormal", "BoardSign", "BoardBreeder", "BoardFisher", "BoardOnigiri"})) {
        ShowText(id);
    } else if (is("Memo")) {
        noteReading(id, "Memo02");
        ShowText(id);
    } else if (is("BookEmpty")) {
        // Tested ahead of Book, a word this id contains as well.
        ShowText(id);
    } else if (is("Book")) {
        noteReading(id, "FishBook01");
        ShowText(id);
    } else if (isAny(id, {"Paper", "Draw", "Cage", "HouseLock", "GarbageCan"})) {
        ShowText(id);
    } else if (is("Tombstone")) {
        ShowText(epitaph(id));
    } else if (is("VendingMachine")) {
        m_Shop->ShopShow(id);
    } else if (is("Ninjin") || is("Kabu")) {
        // GetHarvest works on m_RewardTarget, not on m_CheckTarget, so the field has to be stored
        // here.
        m_RewardTarget = m_CheckTarget;
        // The first harvest object alone settles whether the whole field is ripe.
        const bool ripe = m_CheckTarget->parent()->get<HarvestControl>().m_HarvestObjects.at(0)->isShown();
        start(m_Text->ShowText(ripe ? "Harvest01" : "Harvest02", true, false));
    } else if (!pickUp(id)) {
        const auto cover = std::ranges::find_if(scenery, [&](const char* name) { return text::contains(id, name); });
        if (cover != std::end(scenery))
            ShowText(*cover);
    }
}

// Returns true once the id matches a fixture, even if that only showed a text, so that
// TargetChecking looks no further.
bool GameMain::examineFixture(const std::string& id)
{
    const auto is = [&](std::string_view kind) { return text::contains(id, kind); };
    if (is("Box01")) {
        m_RewardTarget = m_CheckTarget;
        start(OpenBox());
    } else if (is("CapsuleMachine")) {
        ShowCapsuleMenu(id);
    } else if (is("QuestBoard")) {
        if (hasAnyFlag({"LimitQuest", "PreLimitQuest"}))
            ui().OnShowQuest();
        else
            start(m_Text->ShowText("LimitQuest", true, true));
    } else if (is("MapBoard")) {
        ui().OnShowMap();
    } else {
        return false;
    }
    return true;
}

// Tries the hidden diamonds, then the boat pieces, then the glasses, and stops at the first match.
// False means that none of them is left here, which lets TargetChecking fall back to the scenery
// text.
bool GameMain::pickUp(const std::string& id)
{
    const auto take = [&](const std::string& name, const std::string& item, int count, const std::string& textId) {
        gameManager().giveItem(item, count);
        playerData().AddEventFlag("Get" + name);
        ShowText(textId);
    };
    // The object is looked up only once the id contains its name, so it has to be in
    // m_EventObjectList by then. A hidden object counts as gone.
    const auto liesHere = [&](const char* name) { return text::contains(id, name) && GetEventObject(name)->isShown(); };

    for (int spot = 1; spot <= hiddenDiamondSpots; ++spot) {
        const std::string name = fmt::format("Kakushi{:02}", spot);
        if (!text::contains(id, name))
            continue;
        // Spots 6 to 8 are the rich ones: Kakushi07 gives 20 with the text Kakushi02, Kakushi05
        // gives 10 with Kakushi01.
        const bool rich = spot >= 6 && spot <= 8;
        // A spot whose flag is already set gives nothing more, but is still hidden and reported as
        // handled.
        if (!hasFlag("Get" + name))
            take(name, "Dia", rich ? 20 : 10, rich ? "Kakushi02" : "Kakushi01");
        gameManager().refreshMoneyLabels();
        GetEventObject(name)->hide();
        return true;
    }
    for (const auto& [piece, cover] : boatPieces) {
        if (!liesHere(piece))
            continue;
        take(piece, piece, 1, piece);
        GetEventObject(piece)->hide();
        // From now on liesHere fails for the hidden piece, so examining its cover ends in the
        // scenery text.
        GetEventObject(cover)->get<Collider>("Collision").setEnabled(true);
        return true;
    }
    if (!liesHere("Glasses01"))
        return false;
    take("Glasses01", "Glasses01", 1, "Glasses01");
    eventControl().SetEventMapIcon("BuildingTutorial03");
    eventControl().GetCharaEvent("Architect02b").ChangeIcon(EventObject::IconModeType::Event);
    GetEventObject("Glasses01")->hide();
    return true;
}

void GameMain::ShowCapsuleMenu(const std::string& _Target)
{
    // Touch stays stopped and the event UI off when this returns.
    gameManager().ScreenTouchStop();
    eventControl().ChangeEventUI(false);
    if (_Target == "CapsuleMachine01")
        popups().ShowCapsulePop01(true);
    else if (_Target == "CapsuleMachine02")
        popups().ShowCapsulePop02(true);
}
