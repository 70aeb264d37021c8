// The values that ${...} stands for inside a template or a repeat.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Parameters {
public:
    explicit Parameters(const Parameters* outer = nullptr) : m_outer(outer) {}

    void reserve(size_t count) { m_values.reserve(count); }
    void set(std::string name, std::string value);
    const std::string* find(std::string_view name) const;
    // Replaces each ${name}, ${arithmetic} and ${either:width}. A mistake is a Fault.
    std::string expand(std::string_view text) const;

private:
    void evaluate(std::string_view expression, std::string& result) const; // onto the end of result

    const Parameters* m_outer;
    std::vector<std::pair<std::string, std::string>> m_values;
};
