// Ordered lists of shared records, and the ways in which the player model and the master tables search them.
// Ids are compared exactly, and the first match answers.
#pragma once

#include "base/Log.h"
#include "base/Shared.h"

#include <string>
#include <string_view>
#include <vector>

template <class T>
using Records = std::vector<Shared<T>>;

template <class T>
Shared<T> findRecord(const Records<T>& records, std::string_view key, std::string T::*field = &T::m_ID)
{
    for (const Shared<T>& record : records) {
        if (*record.*field == key)
            return record;
    }
    return nullptr;
}

// The same, with a warning when there is none.
template <class T>
Shared<T> lookUpRecord(const Records<T>& records, std::string_view key, std::string T::*field = &T::m_ID)
{
    Shared<T> record = findRecord(records, key, field);
    if (!record)
        logWarning("ID Not Found");
    return record;
}

template <class T, class Test>
std::vector<std::string> idsWhere(const Records<T>& records, Test test)
{
    std::vector<std::string> ids;
    for (const Shared<T>& record : records) {
        if (test(*record))
            ids.push_back(record->m_ID);
    }
    return ids;
}

template <class T>
std::vector<T*> allRecords(const Records<T>& records, std::string_view id)
{
    std::vector<T*> matches;
    for (const Shared<T>& record : records) {
        if (record->m_ID == id)
            matches.push_back(record.get());
    }
    return matches;
}
