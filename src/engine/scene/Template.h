// A <template> of content/scenes/templates, with values for its parameters, ready to be made at run time.
// As a field it is written  m_Row="fish-row"  or  m_Icon="item-icon id=Bait01".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Node;

class Template {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    Template() = default;
    explicit Template(std::string name, Parameters parameters = {});

    explicit operator bool() const { return !m_name.empty(); }
    const std::string& name() const { return m_name; }
    bool exists() const;
    Template with(std::string parameter, std::string value) const;

    // The new node has the template's own name and local pose. Its created hooks run inside this call.
    Node& instantiate(Node* parent = nullptr) const;

private:
    std::string m_name;
    Parameters m_parameters;
};

void parseField(std::string_view text, Template& value);
