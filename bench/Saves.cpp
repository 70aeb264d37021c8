// Saving a large game, against the least that SQLite needs to store what changed.
#include "data/player/PlayerData.h"
#include "data/store/MySQL.h"
#include "data/store/MySqlLiteManager.h"
#include "game/Hubs.h"
#include "game/save/SaveDataControl.h"
#include "shell/MainEngine.h"
#include "support/FullTanks.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int saves = 200;

// What a sale changes: the purse, the list of things owned, and a tank.
void trade(int turn)
{
    // Turn 0 still adds 1, so the purse is never left as it was. Both rotations keep the same
    // entries in another order and need at least one, since they go by begin() + 1.
    PlayerData& model = playerData();
    model.AddMoney(turn + 1);
    std::ranges::rotate(model.m_ItemState, model.m_ItemState.begin() + 1);
    Strings& tank = model.m_AquaState.at(0)->m_GUID;
    std::ranges::rotate(tank, tank.begin() + 1);
}

// Trades and saves once, then returns the rows whose key is new or whose value differs from the
// copy taken before. Keys that the save removed are not reported.
std::vector<etc_data> rowsChangedByTrade(int turn)
{
    const MySQL& store = *MainEngine::Instance().so;
    const StoreMap before = store.data;
    trade(turn);
    saveData().SaveAllState();
    std::vector<etc_data> rows;
    for (const auto& [key, value] : store.data) {
        if (!before.contains(key) || !codec::ValueEquals(value, before.at(key)))
            rows.push_back(codec::createRecord(key, value));
    }
    return rows;
}

void wholeSave(benchmark::State& state)
{
    const BegunGame game(fullTanks());
    // Saves once untimed, so that each timed save follows exactly one trade.
    saveData().SaveAllState();
    int turn = 0;
    for (auto _ : state) {
        trade(turn++);
        saveData().SaveAllState();
    }
}

void bareTransaction(benchmark::State& state)
{
    BegunGame game(fullTanks());
    saveData().SaveAllState();
    // The list is built from left to right, so the second set holds what changed after the first.
    // Taking them in turn keeps the loop from writing the same set twice running.
    const std::vector<etc_data> changes[] = {rowsChangedByTrade(0), rowsChangedByTrade(1)};
    game.kill();

    SQLite::Database database((game.dataFolder() / MySqlLiteManager::FileName).string(), SQLite::OPEN_READWRITE);
    SQLite::Statement update(database, "UPDATE etc_data_game_vosk SET value = ? WHERE key = ?");
    int turn = 0;
    for (auto _ : state) {
        // Rolls back in its destructor unless commit() is reached.
        SQLite::Transaction transaction(database);
        for (const etc_data& row : changes[turn++ % 2]) {
            // Parameters count from 1 in the order of the SQL text, so the value comes before the
            // key.
            update.bind(1, row.value.value());
            update.bind(2, row.key);
            update.exec();
            update.reset();
        }
        transaction.commit();
    }
    state.counters["rows"] = double(changes[0].size());
}

BENCHMARK(wholeSave)->Name("Save/FullTanks")->Iterations(saves)->Unit(benchmark::kMillisecond);
BENCHMARK(bareTransaction)->Name("Save/BareTransaction")->Iterations(saves)->Unit(benchmark::kMillisecond);

} // namespace
