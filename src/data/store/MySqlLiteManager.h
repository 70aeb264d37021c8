// Hands out the one store of each table of the save file. The stores stay open as long as the engine runs.
#pragma once

#include "base/Shared.h"
#include "data/store/MySQL.h"
#include "engine/scene/Engine.h"

class MySqlLiteManager : public System {
public:
    static constexpr auto FileName = "save.db";

    // The store of the table "etc_data_" + tableName. Only the first request for a table opens anything.
    static Shared<MySQL> getLocal(const std::filesystem::path& dataFolder, const std::string& tableName,
                                  bool debugMode = false);

private:
    std::map<std::string, Shared<MySQL>> mysqls;
};
