// Saves know the stage's characters and boxes by their places, so those lists may grow at their ends and nowhere else.
// The lists as the last release saved them are pinned in fixtures/saved; after adding one at the end, add it there too.
#include "engine/assets/Assets.h"
#include "game/Hubs.h"
#include "game/save/SaveDataControl.h"
#include "game/stage/GameMain.h"
#include "support/BegunGame.h"

#include <gtest/gtest.h>

namespace {

Strings pinned(const std::string& list)
{
    Strings ids;
    for (std::string& line :
         text::split(text::readFile(Assets::programFolder() / "fixtures/saved" / list).value(), '\n')) {
        if (!line.empty() && !line.starts_with('#'))
            ids.push_back(std::move(line));
    }
    return ids;
}

// What changed at the first place where the stage's list leaves the pinned one; empty if it has only grown at its end.
std::string firstChange(const Strings& pinned, const Strings& stage)
{
    const auto [was, is] = std::ranges::mismatch(pinned, stage);
    if (was == pinned.end())
        return "";
    const auto place = was - pinned.begin();
    if (is == stage.end())
        return fmt::format("{} at place {} and all after it are gone", *was, place);
    const auto now = std::ranges::find(stage, *was);
    return fmt::format("{} at place {} {}, and {} stands there{}", *was, place,
                       now == stage.end() ? "is gone" : fmt::format("has moved to place {}", now - stage.begin()), *is,
                       contains(pinned, *is) ? "" : ", which is new: new ones go at the end");
}

// Characters by name, which is also their marker's id; boxes by their map and name, since names repeat.
Strings savedCharacters()
{
    Strings ids;
    for (const Ref<Node>& entry : gameMain().m_CharaList) {
        if (SaveDataControl::savedMarkerOfCharacter(*entry))
            ids.push_back(entry->name());
    }
    return ids;
}

Strings savedBoxes()
{
    Strings ids;
    for (const Ref<Node>& entry : gameMain().m_BoxList) {
        if (!SaveDataControl::savedMarkerOfBox(*entry))
            continue;
        const std::string id = entry->parent()->parent()->name() + "/" + entry->name();
        const auto repeats =
            std::ranges::count_if(ids, [&](const std::string& it) { return it == id || it.starts_with(id + "#"); });
        ids.push_back(repeats == 0 ? id : fmt::format("{}#{}", id, repeats + 1));
    }
    return ids;
}

} // namespace

TEST(SavedPlacesTest, TheCharactersAndBoxesKeepTheirPlacesInSaves)
{
    BegunGame game({});
    EXPECT_EQ(firstChange(pinned("characters.txt"), savedCharacters()), "") << "saves would load shifted from there on";
    EXPECT_EQ(firstChange(pinned("boxes.txt"), savedBoxes()), "") << "saves would load shifted from there on";
}

TEST(SavedPlacesTest, OnlyGrowingAtTheEndIsAllowed)
{
    const Strings was{"Mob001", "Man02", "Cow01"};
    const std::pair<Strings, std::string> cases[] = {
        {{"Mob001", "Man02", "Cow01", "Pod01"}, ""},
        {{"Mob001", "Pod01", "Man02", "Cow01"},
         "Man02 at place 1 has moved to place 2, and Pod01 stands there, which is new: new ones go at the end"},
        {{"Mob001", "Cow01", "Man02"}, "Man02 at place 1 has moved to place 2, and Cow01 stands there"},
        {{"Mob001", "Cow01"}, "Man02 at place 1 is gone, and Cow01 stands there"},
        {{"Mob001", "Man02"}, "Cow01 at place 2 and all after it are gone"},
    };
    for (const auto& [stage, change] : cases)
        EXPECT_EQ(firstChange(was, stage), change) << text::join(stage, ",");
}
