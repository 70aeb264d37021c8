// The attributes of an element that describe its node rather than a component or a template's parameters.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

class Node;
struct Markup;

class NodeAttributes {
public:
    NodeAttributes() {} // given so that an empty set, made for every element, is not zeroed: only what is given is read

    static bool includes(std::string_view name);

    // The first value given for a name holds, so a template's use overrides its root.
    void offer(std::string_view name, std::string value, const Markup& writtenIn);
    const std::string* find(std::string_view name) const;
    void applyTo(Node& node) const; // a mistake is rejected where it was written

private:
    struct Attribute {
        std::string_view name;
        std::string value;
        const Markup* writtenIn;
    };

    static constexpr std::string_view names[] = {"name",  "tag",  "layer", "shown",  "pos",   "rot",
                                                 "scale", "size", "pivot", "anchor", "margin"};

    std::span<const Attribute> given() const { return {m_values.data(), m_count}; }

    // Each name is kept once at most, so that there is room for all without a list to grow for every node.
    std::array<Attribute, std::size(names)> m_values;
    size_t m_count = 0;
};
