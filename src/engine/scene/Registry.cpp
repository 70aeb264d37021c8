/*
 * Keeps component factories under two keys: the class name without its scope, for lookup by name,
 * and the exact type, for copies. add fills both maps, find reads the first and makeLike the
 * second. The names come from typeName, which cuts a readable type name after its last "::".
 */
#include "engine/scene/Registry.h"

#include <cxxabi.h>

std::string typeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    const size_t scope = name.rfind("::");
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

void Registry::add(const std::type_info& type, Factory factory)
{
    m_factories[typeName(type)] = factory;
    m_factoriesByType[type] = factory;
}

Registry::Factory Registry::find(std::string_view name) const
{
    const auto found = m_factories.find(name);
    return found == m_factories.end() ? nullptr : found->second;
}

std::shared_ptr<Component> Registry::makeLike(const Component& original) const
{
    // typeid sees the object's own class through the base reference, so a derived component gets
    // its own factory.
    const auto found = m_factoriesByType.find(typeid(original));
    if (found == m_factoriesByType.end())
        fail("{} is not a registered component", original.typeName());
    return found->second();
}

std::vector<std::string> Registry::names() const
{
    std::vector<std::string> result;
    result.reserve(m_factories.size());
    for (const auto& [name, factory] : m_factories)
        result.push_back(name);
    std::ranges::sort(result);
    return result;
}
