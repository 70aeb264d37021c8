/*
 * Builds each table's store on first request and keeps it in the engine's MySqlLiteManager; later
 * requests share it, whatever their debugMode.
 */
#include "data/store/MySqlLiteManager.h"

#include "base/Log.h"

Shared<MySQL> MySqlLiteManager::getLocal(const std::filesystem::path& dataFolder, const std::string& tableName,
                                         bool debugMode)
{
    logInfo("{}", (dataFolder / FileName).string());
    const std::string table = "etc_data_" + tableName;
    // A reference into the map, so the assignment below also registers the store.
    Shared<MySQL>& store = Engine::system<MySqlLiteManager>().mysqls[table];
    if (!store) {
        logInfo("MySQLにテーブル{}を生成します", table);
        store = std::make_shared<MySQL>(dataFolder / FileName, table, debugMode);
    }
    return store;
}
