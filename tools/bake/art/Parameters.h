// The named values that fill the ${…} gaps in parts and symbols.
#pragma once

#include <map>
#include <string>
#include <string_view>

class Parameters {
public:
    struct Filled {
        std::string text;
        bool choseNothing = false; // some gap came out empty or as "none"
    };

    void set(std::string name, std::string value) { m_values[std::move(name)] = std::move(value); }
    // Fills ${name}, ${name|default}, ${name:dark} and ${name:light}. A missing name is a Fault.
    Filled fill(std::string_view text) const;

private:
    std::string evaluate(std::string_view gap) const;

    std::map<std::string, std::string, std::less<>> m_values;
};
