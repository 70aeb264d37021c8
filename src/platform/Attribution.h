// Where a phone would report which advertisement led to the install. A desktop has nobody to tell, so it only keeps
// count.
#pragma once

#include <string>

class Attribution {
public:
    enum class Store { GooglePlay };

    Attribution(std::string key, Store store) : m_key(std::move(key)), m_store(store) {}

    void connect() { ++m_connections; }
    int connections() const { return m_connections; }
    const std::string& key() const { return m_key; }
    Store store() const { return m_store; }

private:
    std::string m_key;
    Store m_store;
    int m_connections = 0;
};
