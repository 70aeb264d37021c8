// Every text that the game can open has its lines: an id that no table holds opens an empty window with no name.
#include "data/master/FishData.h"
#include "data/master/TextData.h"
#include "data/player/PlayerData.h"
#include "engine/assets/Assets.h"
#include "game/Hubs.h"
#include "game/economy/HarvestControl.h"
#include "game/events/EventObject.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "support/BegunGame.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

std::set<std::string> writtenTexts()
{
    std::set<std::string> ids;
    for (const auto& group : TextData::m_Instance->m_TextGroup)
        ids.insert(group->m_ID);
    return ids;
}

// What examining shows follows from the thing's id, and for some from the flags.
std::vector<EventObject*> examinable()
{
    Node* top = &gameMain().node();
    while (top->parent())
        top = top->parent();
    std::vector<EventObject*> markers = top->findAll<EventObject>(Node::Search::All);
    std::erase_if(markers, [](const EventObject* marker) {
        const bool field = text::containsAny(marker->m_ID, {"Ninjin", "Kabu"}); // one may look at its crop
        return marker->m_Type != EventObject::EventType::Check && !field;
    });
    return markers;
}

// The text that examining the id with that marker in front of the player opens, or nothing.
std::string examine(EventObject& marker, const std::string& id)
{
    scene::window().m_TalkID.clear();
    gameMain().m_CheckTarget = marker.node();
    gameMain().TargetChecking(id);
    return scene::window().m_TalkID;
}

} // namespace

TEST(TextContent, EverythingThatCanBeExaminedHasItsLines)
{
    BegunGame game;
    const std::set<std::string> written = writtenTexts();
    const std::vector<EventObject*> markers = examinable();
    ASSERT_GT(markers.size(), 100u);

    // Once as the game begins, once with the lessons untaken, the fields bare, the book full and the last boss met;
    // the second time what was found the first time has gone.
    for (int pass = 0; pass < 2; ++pass) {
        for (EventObject* marker : markers) {
            const std::string shown = examine(*marker, marker->m_ID);
            EXPECT_TRUE(shown.empty() || written.contains(shown)) << marker->node().path() << " opens " << shown;
        }
        playerData().RemoveEventFlag("LimitQuest");
        playerData().AddEventFlag("MainStoryLastBoss001");
        for (const auto& species : fishData().m_FishParams)
            playerData().SetFishReg(species->m_ID);
        for (EventObject* marker : markers) {
            if (HarvestControl* field = marker->node().parent()->tryGet<HarvestControl>())
                field->AlreadyHarvest();
        }
    }

    // What the world does not hold, but may some day: a chest looked into twice, and the last heap.
    EventObject& anything = *markers.front();
    examine(anything, "ChestEvent01");
    for (const std::string id : {"ChestEvent01", "Stone02"}) {
        const std::string shown = examine(anything, id);
        EXPECT_TRUE(written.contains(shown)) << id << " opens " << shown;
    }
}

// The scripts and the stage open some texts by a fixed id.
TEST(TextContent, EveryTextThatTheCodeNamesIsWritten)
{
    BegunGame game;
    const std::set<std::string> written = writtenTexts();
    const auto sources =
        std::filesystem::canonical(Assets::get().path("tables/fishData.tsv")).parent_path().parent_path().parent_path()
        / "src";
    const std::regex opening(R"((?:\bsay|ShowText|stopAndSay)\(\s*"(\w+)\")");
    int named = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (!file.is_regular_file())
            continue;
        const std::string code = text::readFile(file.path()).value();
        for (auto match = std::sregex_iterator(code.begin(), code.end(), opening); match != std::sregex_iterator();
             ++match) {
            ++named;
            EXPECT_TRUE(written.contains((*match)[1].str())) << file.path().filename() << " opens " << (*match)[1];
        }
    }
    EXPECT_GT(named, 20) << "the sources were not found";
}
