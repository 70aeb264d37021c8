/*
 * Works out the folder beside the data folder and turns what it holds into rows or store values
 * for MySQL::createTable, which asks here when its table is new. That caller prefers the database
 * file, whose rows are handed over undecoded. Otherwise sharedObject picks one table from the map
 * that ReadFileStream builds by passing each file through AmfReader and convertAmfObject. Nothing
 * is cached: only the folder and the debug flag are kept, so each question goes to the disk again.
 */
#include "data/store/EarlierRelease.h"

#include "base/Fault.h"
#include "base/Log.h"
#include "base/Text.h"
#include "data/store/AmfReader.h"
#include "data/store/SqlRows.h"

#include <set>

namespace fs = std::filesystem;

namespace {

constexpr auto DatabaseFile = "voskDB.db";
// MySqlLiteManager::getLocal puts the same prefix before a table's name, so the two must change
// together.
constexpr std::string_view TablePrefix = "etc_data_";
constexpr auto SharedObjectMark = "_prim";

using Shape = AmfValue::Shape;

bool isFile(const fs::path& path)
{
    std::error_code unreadable;
    return fs::is_regular_file(path, unreadable);
}

// An object makes a dictionary of every collection in it. A table leaves its arrays alone, and an array its tables too.
bool becomesDictionary(Shape child, Shape parent)
{
    // A table inside an array gives false, as does an array inside a table or another array. A
    // List or a Scalar gives false under every parent.
    return child == Shape::Object || (child == Shape::Table && parent != Shape::Array)
        || (child == Shape::Array && parent == Shape::Object);
}

// What a row has no room for, such as a third level, becomes nothing: a collection's scalar is empty.
StoreDictionary hashtableToDictionary(const AmfValue& collection)
{
    StoreDictionary dictionary;
    for (const auto& [key, member] : collection.members) {
        if (!becomesDictionary(member->shape, collection.shape)) {
            dictionary[key] = member->scalar;
            continue;
        }
        InnerDictionary inner;
        for (const auto& [innerKey, innerMember] : member->members)
            inner[innerKey] = innerMember->scalar;
        dictionary[key] = std::move(inner);
    }
    return dictionary;
}

std::string sharedObjectName(const std::string& table)
{
    // For example, etc_data_user gives user_prim. ReadFileStream reverses this to get from a file
    // to its table, so both must agree.
    return text::replace(table, TablePrefix, "") + SharedObjectMark;
}

} // namespace

EarlierRelease::EarlierRelease(const fs::path& dataFolder, bool debugMode)
    : m_folder(getDirectoryInfoByPlatform(dataFolder))
    , m_debug(debugMode)
{
}

fs::path EarlierRelease::getDirectoryInfoByPlatform(const fs::path& dataFolder)
{
    // The ".." is resolved on the text of the path alone, so /a/b leads to a folder under /a even
    // if /a/b does not exist.
    fs::path folder = (dataFolder / "../jp.harrowdale.vosk/Local Store").lexically_normal();
    logInfo("dir === {}", dataFolder.string());
    logInfo("dir === {}", folder.string());
    return folder;
}

StoreMap EarlierRelease::convertAmfObject(const AmfValue& object)
{
    StoreMap values;
    for (const auto& [key, member] : object.members) {
        if (becomesDictionary(member->shape, Shape::Object))
            values[key] = hashtableToDictionary(*member);
        else if (member->shape == Shape::List) // a vector of one kind: only arrays of any values are taken over
            values[key] = std::monostate();
        else
            values[key] = toStoreValue(member->scalar);
    }
    return values;
}

bool EarlierRelease::hasDatabase() const
{
    return isFile(m_folder / DatabaseFile);
}

bool EarlierRelease::hasSharedObject(const std::string& table) const
{
    const bool found = isFile(m_folder / sharedObjectName(table));
    if (m_debug)
        logInfo("ある？{}/{} :::{}", m_folder.string(), sharedObjectName(table), found ? "True" : "False");
    return found;
}

std::vector<etc_data> EarlierRelease::convertOldDatabase(const std::string& table) const
{
    if (m_debug)
        logInfo("vosk.dbをコンバートします");
    // Declared outside the try, so the rows read before an exception are still returned.
    std::vector<etc_data> records;
    try {
        const SQLite::Database database((m_folder / DatabaseFile).string(), SQLite::OPEN_READONLY);
        forEachRow(database, table, [&records](const etc_data& record) { records.push_back(record); });
    } catch (const SQLite::Exception& error) {
        logWarning("旧データベースは存在するが、{} テーブルは存在しない ({})", table, error.what());
    }
    return records;
}

StoreMap EarlierRelease::sharedObject(const std::string& table) const
{
    if (m_debug)
        logInfo("過去DBがMyFileObject");
    // Indexing the temporary map adds an empty entry for a table that was not found, so the caller
    // then gets an empty map.
    StoreMap values = ReadFileStream()[table];
    if (m_debug)
        logInfo("sharedObject[{}]のデータをdataに移す", table);
    return values;
}

std::map<std::string, StoreMap> EarlierRelease::ReadFileStream() const
{
    std::error_code unreadable;
    // A folder that cannot be opened gives the end iterator, hence no files. The set sorts the
    // paths, so the order does not depend on how the system lists them.
    const std::set<fs::path> files(fs::directory_iterator(m_folder, unreadable), fs::directory_iterator());

    std::map<std::string, StoreMap> sharedObjects;
    for (const fs::path& path : files) {
        const std::string file = path.filename().string();
        if (!isFile(path) || text::contains(file, ".db") || text::contains(file, ".sol")
            || !text::contains(file, SharedObjectMark))
            continue;
        try {
            const auto object = AmfReader::readObject(text::readFile(path).value_or(""));
            const std::string table = std::string(TablePrefix) + text::replace(file, SharedObjectMark, "");
            if (!object) {
                logWarning("{} is null object.", file);
                continue;
            }
            sharedObjects[table] = convertAmfObject(*object);
            if (m_debug)
                logInfo("コンバート完了");
        } catch (const Fault& fault) {
            // Caught inside the loop, so a file that cannot be decoded costs only its own table.
            logWarning("{}はコンバートできないファイルです ({})", file, fault.what());
        }
    }
    return sharedObjects;
}
