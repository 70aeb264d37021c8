/*
 * Fills the table members in one parallel load when the singleton is created, and can start that
 * reading earlier.
 */
#include "data/master/Pro.h"

#include "base/Log.h"

void Pro::onCreated()
{
    // A second instance removes itself before loading anything.
    if (&Instance() != this) {
        node().destroy();
        return;
    }
// Makes pairs such as {"quizData", &quizData}, so a member's name must equal its table's name.
#define LOAD(key, Key) {#key, &key},
    const std::pair<std::string_view, TextTable*> tables[] = {MASTER_TABLES(LOAD) DIALOGUE_TABLES(LOAD)};
#undef LOAD
    TextTable::loadAll(tables);
    logInfo("Pro　コンストラクタ終了");
}

void Pro::readTablesAhead()
{
    // Those that the game scene's other holders load for themselves.
    Strings names = {"fishLooks", "skinData", "spawnGroups", "areaData", "questData"};
    // An existing Pro already holds these.
    if (!ifMade()) {
#define NAME(key, Key) #key,
        names.insert(names.end(), {MASTER_TABLES(NAME) DIALOGUE_TABLES(NAME)});
#undef NAME
    }
    TextTable::readAhead(std::move(names));
}

std::vector<const TextTable*> Pro::dialogueTables() const
{
#define ADDRESS(key, Key) &key,
    return {DIALOGUE_TABLES(ADDRESS)};
#undef ADDRESS
}
