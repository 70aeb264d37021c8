// Reads a key/value table, today's or an earlier release's. Only the store's own sources include this.
#pragma once

#include "data/store/RecordCodec.h"

#include <SQLiteCpp/SQLiteCpp.h>

template <class Visit>
void forEachRow(const SQLite::Database& database, const std::string& table, Visit visit)
{
    SQLite::Statement query(database, "SELECT key, value, type FROM " + table);
    const auto cell = [&query](int index) {
        const SQLite::Column column = query.getColumn(index);
        return column.isNull() ? std::nullopt : std::optional(column.getString());
    };
    while (query.executeStep())
        visit(etc_data{cell(0).value_or(""), cell(1), cell(2)});
}
