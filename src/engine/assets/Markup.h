// An XML file as plain elements that know their file and line, for strict readers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Markup {
    struct Attribute {
        std::string name, value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;

    // Both give the root element, or throw a ContentError.
    static Markup load(const std::string& asset);
    static Markup parse(std::string_view source, const std::string& file);

    const std::string* find(std::string_view attribute) const;
    const std::string& require(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view otherwise = {}) const;
    void allowOnly(std::initializer_list<std::string_view> attributeNames) const;
    [[noreturn]] void reject(const std::string& what) const;
};
