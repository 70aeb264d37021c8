#include "data/store/MySQL.h"

#include "base/Fault.h"
#include "base/Log.h"
#include "base/Text.h"
#include "data/store/EarlierRelease.h"
#include "data/store/SqlRows.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

struct Changes {
    Strings written, removed;
};

// Both maps are in the order of their keys, so one walk compares them. A key that holds nothing is always written.
Changes changesBetween(const StoreMap& before, const StoreMap& now)
{
    Changes changes;
    auto old = before.begin();
    for (const auto& [key, value] : now) {
        int order = 1;
        for (; old != before.end() && (order = old->first.compare(key)) < 0; ++old)
            changes.removed.push_back(old->first);
        const StoreValue* was = old != before.end() && order == 0 ? &old++->second : nullptr;
        if (!was || std::holds_alternative<std::monostate>(value) || !codec::ValueEquals(value, *was))
            changes.written.push_back(key);
    }
    for (; old != before.end(); ++old)
        changes.removed.push_back(old->first);
    return changes;
}

} // namespace

MySQL::MySQL(const std::filesystem::path& file, std::string tableName, bool debugMode)
    : name(std::move(tableName))
    , debuging(debugMode)
{
    try {
        manager = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        if (manager->tableExists(name))
            load();
        else
            createTable(file.parent_path());
    } catch (const SQLite::Exception& error) {
        // Going on would begin a new game, whose first save would overwrite whatever can still be rescued.
        throw FatalError(fmt::format("セーブデータを読み込めませんでした。ファイルは変更していません。\n{}\n({})",
                                     file.string(), error.what()));
    }
}

MySQL::~MySQL() = default;

// Ready to bind, whatever the last use left behind: a failed step is reported by the step, not here.
SQLite::Statement& MySQL::prepared(std::unique_ptr<SQLite::Statement>& statement, const std::string& sql)
{
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(*manager, sql);
    statement->tryReset();
    statement->clearBindings();
    return *statement;
}

// One transaction, since the import is never tried again once the table exists.
void MySQL::createTable(const std::filesystem::path& folder)
{
    SQLite::Transaction transaction(*manager);
    manager->exec("CREATE TABLE IF NOT EXISTS " + name
                  + "(key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
    const EarlierRelease earlier(folder, debuging);
    const bool sharedObjectLeft = earlier.hasSharedObject(name);
    if (earlier.hasDatabase()) {
        for (const etc_data& record : earlier.convertOldDatabase(name))
            upload(record);
        load();
    } else if (sharedObjectLeft) {
        data = dataLast = earlier.sharedObject(name);
        for (const auto& [key, value] : data)
            upload(codec::createRecord(key, value));
    }
    transaction.commit();
}

void MySQL::load()
{
    forEachRow(*manager, name, [this](const etc_data& record) {
        auto value = codec::readRecord(record);
        if (debuging && value)
            logInfo("{}をロード type{}", record.key, record.type.value_or(""));
        else if (debuging)
            logInfo("{}のデータ形式:{}は読み取れませんでした", record.key, record.type.value_or(""));
        if (value)
            dataLast[record.key] = std::move(*value);
    });
    data = dataLast;
}

bool MySQL::flush()
{
    const Changes changes = changesBetween(dataLast, data);
    try {
        SQLite::Transaction transaction(*manager); // touches the disk only once something is written
        for (const std::string& key : changes.written)
            upload(codec::createRecord(key, data.at(key)));
        for (const std::string& key : changes.removed)
            DeleteRecord(key);
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        logError("Could not save to {}: {}", manager->getFilename(), error.what());
        return false;
    }
    for (const std::string& key : changes.written)
        dataLast[key] = data.at(key);
    for (const std::string& key : changes.removed)
        dataLast.erase(key);
    return true;
}

bool MySQL::clear()
{
    try {
        manager->exec("DELETE FROM " + name);
    } catch (const SQLite::Exception& error) {
        logError("Could not clear {}: {}", manager->getFilename(), error.what());
        return false;
    }
    data.clear();
    dataLast.clear();
    return true;
}

bool MySQL::has(std::string_view key) const
{
    const auto entry = data.find(key);
    return entry != data.end() && !std::holds_alternative<std::monostate>(entry->second);
}

// A key that is new to the map may still have a row: one that the load could not decode. Most rows are there
// already, and updating one costs less than an insert that turns into an update.
void MySQL::upload(const etc_data& record)
{
    const auto bind = [&record](SQLite::Statement& statement, int value, int type, int key) {
        statement.bindNoCopy(key, record.key);
        if (record.value)
            statement.bindNoCopy(value, *record.value);
        if (record.type)
            statement.bindNoCopy(type, *record.type);
    };
    SQLite::Statement& update = prepared(updating, "UPDATE " + name + " SET value = ?, type = ? WHERE key = ?");
    bind(update, 1, 2, 3);
    const int updated = update.exec();
    update.reset();
    if (updated > 0)
        return;
    SQLite::Statement& insert = prepared(inserting, "INSERT INTO " + name + " (value, type, key) VALUES (?, ?, ?)");
    bind(insert, 1, 2, 3);
    insert.exec();
    insert.reset();
}

void MySQL::DeleteRecord(const std::string& key)
{
    SQLite::Statement& statement = prepared(deleting, "DELETE FROM " + name + " WHERE key = ?");
    statement.bindNoCopy(1, key);
    statement.exec();
    statement.reset();
}
