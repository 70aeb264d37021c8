// The components that scene files may name. Each folder adds its own in a Components.cpp.
#pragma once

#include "engine/scene/Engine.h"

#include <typeindex>
#include <unordered_map>

class Registry : public System {
public:
    using Factory = std::shared_ptr<Component> (*)();

    // Each is known to scenes by its class name. A component is made in one block with its count of owners, and, as
    // with `new T`, left to its constructor to initialise.
    template <class... T>
    void add()
    {
        (add(typeid(T), []() -> std::shared_ptr<Component> { return std::make_shared_for_overwrite<T>(); }), ...);
    }

    Factory find(std::string_view name) const; // null if unknown
    std::shared_ptr<Component> makeLike(const Component& original) const;
    std::vector<std::string> names() const;

private:
    void add(const std::type_info& type, Factory factory);

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> m_factories;
    std::unordered_map<std::type_index, Factory> m_factoriesByType;
};

std::string typeName(const std::type_info& type);
