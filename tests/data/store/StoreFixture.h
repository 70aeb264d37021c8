// A data folder with a save file, and a way to look at the file behind the store's back.
#pragma once

#include "data/store/MySQL.h"
#include "support/ScratchFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

class StoreFixture : public testing::Test {
protected:
    static constexpr auto Table = "etc_data_game_vosk";

    StoreFixture() { std::filesystem::create_directories(file.parent_path()); }

    MySQL open() const { return MySQL(file, Table); }
    void execute(const std::string& sql) const
    {
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql);
    }
    std::string ask(const std::string& sql) const
    {
        return SQLite::Database(file.string()).execAndGet(sql).getString();
    }
    std::string row(const std::string& key) const
    {
        return ask("SELECT type || ' ' || value FROM etc_data_game_vosk WHERE key = '" + key + "'");
    }

    ScratchFolder root;
    std::filesystem::path file = root.path() / "hoshinagi/save.db";
};
