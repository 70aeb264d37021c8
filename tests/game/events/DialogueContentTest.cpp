// Follows every name between the dialogue tables, the scripts and the cast.
#include "data/master/ItemData.h"
#include "data/player/PlayerData.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Label.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"
#include "support/BegunGame.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Line = TextData::TextState;
using Command = TextControl::Command;

// Hands each dialogue line to the check under a trace that lives for that one call, so a failed
// expectation inside the check is reported with its group and its number, counted from 0. It reads
// the global text table, so a begun game has to exist before it is called.
void forEachLine(const std::function<void(const Line&)>& check)
{
    for (const auto& group : TextData::m_Instance->m_TextGroup) {
        for (size_t number = 0; number < group->m_StateList.size(); ++number) {
            SCOPED_TRACE(fmt::format("line {} of {}", number, group->m_ID));
            check(group->m_StateList[number]);
        }
    }
}

// Gathers the mini events' stem first and then those of each script. The list holds pointers into
// those owners, so it must not be kept longer than the game whose scripts it was read from.
std::vector<const Stem*> allStems()
{
    std::vector<const Stem*> stems{&EventControl::miniEvents()};
    for (const Ref<EventScript>& script : eventControl().m_Scripts) {
        for (const Stem& stem : script->stems())
            stems.push_back(&stem);
    }
    return stems;
}

// Takes a full id and asks each stem whether it knows it. The list of stems is built anew on each
// call, so the answer follows the scripts of the game that is running now.
bool isStep(std::string_view id)
{
    return std::ranges::any_of(allStems(), [&](const Stem* stem) { return stem->find(id); });
}

bool isItem(std::string_view id)
{
    return bool(findRecord(itemData().m_ItemParams, id));
}

// Picks the label by the speaker's name. "System" has to match exactly, while anything that begins
// with "Item:" goes to the label for received items. The rest, an empty name included, is measured
// in the ordinary talk label.
Label& labelFor(const Line& line)
{
    const UIText& window = scene::window();
    if (line.m_NameText == "System")
        return *window.m_SystemTextLabel;
    return line.m_NameText.starts_with("Item:") ? *window.m_ItemGetTextLabel : *window.m_TextLabel;
}

} // namespace

TEST(DialogueContent, EveryStepHasItsLine)
{
    BegunGame game;
    // A step can be set off from two sides, so the ids fired by the hub are put into one set with
    // the event text of each dialogue line before any step is looked up.
    const Strings byHub = EventControl::idsFiredByHub();
    std::set<std::string> fired(byHub.begin(), byHub.end());
    forEachLine([&](const Line& line) { fired.insert(line.m_EventText); });

    for (const Stem* stem : allStems()) {
        for (const Step& step : stem->steps) {
            const std::string id = stem->name + step.suffix;
            // Steps whose way of firing is not ByLine pass at once, since no line has to name
            // them. For the others the full id is the stem's name with the step's suffix joined
            // on, and that must be in the set.
            EXPECT_TRUE(step.fired != Fired::ByLine || fired.contains(id)) << "no line fires " << id;
        }
    }
}

TEST(DialogueContent, EveryCommandResolves)
{
    BegunGame game;
    const std::string sounds = Assets::get().read("sounds.tsv");
    forEachLine([&](const Line& line) {
        const auto [command, argument] = TextControl::parseCommand(line.m_EventText);
        if (command == Command::Event)
            EXPECT_TRUE(isStep(argument) || EventControl::isCommonEvent(argument)) << argument;
        if (command == Command::GiveItem)
            EXPECT_TRUE(isItem(argument)) << argument;
        // A sound command without an argument is let through. The tabs on both sides make the name
        // match a whole column of the table, so "bgm" would not pass just because "bgm_boss01" is
        // listed.
        if ((command == Command::Sound || command == Command::PlayMusic) && !argument.empty())
            EXPECT_TRUE(text::contains(sounds, "\t" + argument + "\t")) << argument;
        if (line.m_NameText.starts_with("Item:")) {
            // The prefix "Item:" is five characters long, so "Item:RandomItem" leaves
            // "RandomItem". That name and the two with an @ are accepted without a record in the
            // item table.
            const std::string item = line.m_NameText.substr(5);
            EXPECT_TRUE(isItem(item) || contains(Strings{"RandomItem", "@Milk", "@Egg"}, item)) << item;
        }
    });
}

TEST(DialogueContent, EveryTalkResolvesAndNoNameIsTakenTwice)
{
    BegunGame game;
    std::set<std::string> groups, cast;
    for (const auto& group : TextData::m_Instance->m_TextGroup)
        EXPECT_TRUE(groups.insert(group->m_ID).second) << "two text groups are called " << group->m_ID;

    for (const Ref<Node>& character : gameMain().m_CharaList) {
        EXPECT_TRUE(cast.insert(character->name()).second) << "two characters are called " << character->name();
        const EventObject& marker = character->get<EventObject>("Chara/Event");
        Strings ids = marker.m_CommentIDList;
        // The first value is left out of the ids to be checked. The test for an empty list has to
        // come first, because one past the beginning of an empty list is not a valid position.
        if (!marker.m_Value.empty())
            ids.insert(ids.end(), marker.m_Value.begin() + 1, marker.m_Value.end());
        // An empty id and "-" need no text group. Any other id that a character can say must be
        // one of the groups collected above, which is why the groups are gathered before the cast.
        for (const std::string& id : ids)
            EXPECT_TRUE(id.empty() || id == "-" || groups.contains(id)) << character->name() << " says " << id;
    }
}

TEST(DialogueContent, EveryTextFitsTheWindow)
{
    // The name has six characters and is put in place before the texts are resolved, so lines that
    // mention the player are measured with a name of that length.
    BegunGame game({.edit = [](PlayerData& model) { model.SetPlayerName("ろくもじの名"); }});
    forEachLine([](const Line& line) {
        const std::string words = UIText::resolvePlaceholders(line.m_MainText);
        Label& label = labelFor(line);
        label.setText(words);
        EXPECT_FALSE(text::contains(words, "@")) << words;
        EXPECT_EQ(Label::missingGlyphs(words), "") << words;
        // Text that fits merely because the label made it smaller fails too, as the shrinkage must
        // be exactly 1. The label measures the text it was last given, so setText has to come
        // before these questions.
        EXPECT_TRUE(label.fitsBox() && label.shrinkage() == 1) << "too long: " << words;
        // A text with one line break may fill two lines. A third would mean that the label broke a
        // line where the writer did not.
        EXPECT_LE(label.lineCount(), std::ranges::count(words, '\n') + 1) << "a line wraps by itself: " << words;
    });
}

// No step gives these two, and the last boat cannot be built without them.
TEST(DialogueContent, TheLastBoatsGiftsAreEachGivenOnceJustBeforeTheirStoryEnds)
{
    BegunGame game;
    for (const auto& [part, closingStep] :
         {std::pair<std::string, std::string>{"Parts12", "MainStoryShark005g"}, {"Parts14", "MainStoryPen003g"}}) {
        // The gifts are counted over all groups. A total of 0 would mean that the part cannot be
        // had from the dialogue, and 2 that it could be had twice. The group that gives it must
        // also end on the closing step.
        int gifts = 0;
        for (const auto& group : TextData::m_Instance->m_TextGroup) {
            const auto here = std::ranges::count(group->m_StateList, "ItemGet:" + part, &Line::m_EventText);
            gifts += int(here);
            if (here > 0)
                EXPECT_EQ(group->m_StateList.back().m_EventText, closingStep) << group->m_ID << " could be heard again";
        }
        EXPECT_EQ(gifts, 1) << part;
    }
}
