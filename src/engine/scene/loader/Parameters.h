// The values that ${...} stands for inside a template or a repeat.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Parameters {
public:
    explicit Parameters(const Parameters* outer = nullptr) : m_outer(outer) {}

    void reserve(size_t count) { m_values.reserve(count); }
    // A name, and a value that is referred to, must outlive these parameters: most lie in the markup.
    void set(std::string_view name, std::string value);
    void refer(std::string_view name, std::string_view value);
    void clear() { m_values.clear(); } // keeps the room
    std::optional<std::string_view> find(std::string_view name) const;
    // Replaces each ${name}, ${arithmetic} and ${either:width}. A mistake is a Fault.
    std::string expand(std::string_view text) const;

private:
    struct Value {
        std::string_view name;
        std::string_view referred; // if the value lies elsewhere
        std::string kept;          // else

        std::string_view text() const { return referred.data() ? referred : std::string_view(kept); }
    };

    void evaluate(std::string_view expression, std::string& result) const; // onto the end of result

    const Parameters* m_outer;
    std::vector<Value> m_values;
};
