// The attributes of an element that describe its node rather than a component or a template's parameters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Node;
struct Markup;

class NodeAttributes {
public:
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

    std::vector<Attribute> m_values;
};
