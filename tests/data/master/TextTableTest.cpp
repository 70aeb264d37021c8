/*
 * Checks how tab-separated text becomes rows, blocks and dialogue groups, and how tables are found
 * among the content files. The parsing tests build tables from literals through a helper, while
 * the file tests write a scratch folder and lay it over the assets before they load.
 */
#include "data/master/TextTable.h"
#include "data/master/TextData.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"
#include "support/ScratchFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TextTable tableOf(std::string_view source)
{
    TextTable table;
    table.append(source, "t.tsv");
    return table;
}

} // namespace

TEST(TextTable, KeepsEmptyCellsAndTakesAnyLineEnding)
{
    // The pair \r\n, a lone \r and a lone \n each end one line, and the last \n ends the empty
    // fourth row instead of opening a fifth.
    const TextTable table = tableOf("a,b\t\t\r\nc\rd\n\n");
    ASSERT_EQ(table.length(), 4);
    EXPECT_THAT(table.rows()[0].cells, ElementsAre("a,b", "", ""));
    EXPECT_THAT(table.rows()[3].cells, ElementsAre(""));
    EXPECT_THROW(table.cell(1, 1), Fault);
    EXPECT_THROW(table.cell(4, 0), Fault);
}

TEST(TextTable, NamesTheLineOfABadCellOrAShortBlock)
{
    const TextTable table = tableOf("header\n1\nx\n3\n");
    EXPECT_THAT([&] { table.rows()[2].integer(0); }, ThrowsMessage<ContentError>(HasSubstr("t.tsv:3")));
    EXPECT_THAT([&] { table.blocks(2); }, ThrowsMessage<ContentError>(HasSubstr("t.tsv:4")));
    EXPECT_EQ(table.blocks(3).size(), 1u);
}

using TableFiles = EngineTest;

TEST_F(TableFiles, AFolderContinuesATableInNameOrder)
{
    const ScratchFolder content;
    content.write("tables/story.tsv", "header\n1\n");
    content.write("tables/story/b.tsv", "header\n3");
    content.write("tables/story/a.tsv", "header\n2\n");
    Assets::get().overlay(content.path());

    // The folder's files follow story.tsv by name, a before b although b was written first, and
    // their own header rows are dropped.
    const TextTable table = TextTable::load("story");
    Strings column;
    for (const TextTable::Row& row : table.rows())
        column.push_back(row.text(0));
    EXPECT_THAT(column, ElementsAre("header", "1", "2", "3"));
    EXPECT_THROW(TextTable::load("absent"), ContentError);

    // Read together, each table is whole, and the first one missing in the order given is the fault.
    TextTable story, gone, lost;
    const std::pair<std::string_view, TextTable*> tables[] = {{"story", &story}, {"gone", &gone}, {"lost", &lost}};
    EXPECT_THAT([&] { TextTable::loadAll(tables); }, ThrowsMessage<ContentError>(HasSubstr("tables/gone.tsv")));
    EXPECT_EQ(story.length(), 4);
}

TEST_F(TableFiles, ATableReadAheadIsHandedOutOnceAndItsFaultWaitsForItsLoad)
{
    const ScratchFolder content;
    content.write("tables/story.tsv", "header\n1\n");
    Assets::get().overlay(content.path());

    TextTable::readAhead({"story", "gone"});
    EXPECT_EQ(TextTable::load("story").rows().at(1).text(0), "1");
    TextTable gone;
    const std::pair<std::string_view, TextTable*> tables[] = {{"gone", &gone}};
    EXPECT_THAT([&] { TextTable::loadAll(tables); }, ThrowsMessage<ContentError>(HasSubstr("tables/gone.tsv")));

    // A later load reads the file as it is then.
    content.write("tables/story.tsv", "header\n2\n");
    EXPECT_EQ(TextTable::load("story").rows().at(1).text(0), "2");
}

TEST(Dialogue, AGroupEndsAtAnotherIdOrAClosingRow)
{
    const auto groups = TextData::readGroups(tableOf("header\n"
                                                     "\tA\tUmi\tone@ntwo@N\tWave\n"
                                                     "\tA\t\t\t\n"
                                                     "\tB\t\t\t\n"
                                                     "\t\n"
                                                     "\t\n"
                                                     "\tB\t\t\t\n"
                                                     "\tUnclosed\t\t\t\n"));
    // The blank second A row stays in the same group. The first closing row ends B and the second
    // adds no group, so the next B starts afresh; Unclosed ends it but is itself dropped, as no
    // row follows.
    EXPECT_THAT(idsWhere(groups, [](const auto&) { return true; }), ElementsAre("A", "B", "B"));
    ASSERT_EQ(groups[0]->m_StateList.size(), 2u);
    // Only the lowercase @n becomes a line break; @N stays as written.
    EXPECT_EQ(groups[0]->m_StateList[0].m_MainText, "one\ntwo@N");
    EXPECT_EQ(groups[0]->m_StateList[0].m_EventText, "Wave");
}
