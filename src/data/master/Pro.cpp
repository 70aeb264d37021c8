#include "data/master/Pro.h"

#include "base/Log.h"

void Pro::onCreated()
{
    if (&Instance() != this) {
        node().destroy();
        return;
    }
#define LOAD(key, Key) key = TextTable::load(#key);
    MASTER_TABLES(LOAD)
    DIALOGUE_TABLES(LOAD)
#undef LOAD
    logInfo("Pro　コンストラクタ終了");
}

std::vector<const TextTable*> Pro::dialogueTables() const
{
#define ADDRESS(key, Key) &key,
    return {DIALOGUE_TABLES(ADDRESS)};
#undef ADDRESS
}
