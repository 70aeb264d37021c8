/*
 * Parses XML with pugixml and copies it into a tree of Markup elements that outlives the parsed
 * document. A Converter first notes where the lines of the source end, so that each element can
 * carry its line number. Readers then take attributes through find(), get() and require(), and
 * content that is refused ends in a ContentError with file and line.
 */
#include "engine/assets/Markup.h"

#include "engine/assets/Assets.h"

#include <pugixml.hpp>

namespace {

bool isElement(const pugi::xml_node& node)
{
    return node.type() == pugi::node_element;
}

class Converter {
public:
    Converter(std::string_view source, const std::string& file) : m_file(std::make_shared<std::string>(file))
    {
        for (size_t at = source.find('\n'); at != source.npos; at = source.find('\n', at + 1))
            m_lineEnds.push_back(ptrdiff_t(at));
    }

    int lineAt(ptrdiff_t offset) const
    {
        return 1 + int(std::lower_bound(m_lineEnds.begin(), m_lineEnds.end(), offset) - m_lineEnds.begin());
    }

    Markup convert(const pugi::xml_node& source) const
    {
        Markup element{.name = source.name(), .file = m_file, .line = lineAt(source.offset_debug())};
        // Counted first, so that each list is made once at its size rather than grown piece by piece.
        const auto attributes = source.attributes();
        const auto children = source.children();
        element.attributes.reserve(size_t(std::distance(attributes.begin(), attributes.end())));
        element.children.reserve(size_t(std::count_if(children.begin(), children.end(), isElement)));
        for (const pugi::xml_attribute& attribute : attributes) {
            // pugixml accepts a repeated attribute, so each one is checked here against those
            // already copied.
            if (element.find(attribute.name()))
                element.reject(fmt::format("{} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        // Text before, between and after child elements is joined into one string, so its place
        // among them is lost.
        for (const pugi::xml_node& child : children) {
            if (isElement(child))
                element.children.push_back(convert(child));
            else
                element.text += child.value();
        }
        return element;
    }

private:
    std::shared_ptr<const std::string> m_file;
    std::vector<ptrdiff_t> m_lineEnds;
};

} // namespace

Markup Markup::load(const std::string& asset)
{
    return parse(Assets::get().read(asset), asset);
}

Markup Markup::parse(std::string_view source, const std::string& file)
{
    // Made before parsing, because a syntax error needs its line number too.
    const Converter converter(source, file);
    pugi::xml_document document;
    if (const auto result =
            document.load_buffer(source.data(), source.size(), pugi::parse_default, pugi::encoding_utf8);
        !result)
        throw ContentError(file, converter.lineAt(result.offset), result.description());
    // parse_default keeps neither comments nor processing instructions, so a sibling of the root
    // is another element.
    if (const pugi::xml_node second = document.document_element().next_sibling())
        throw ContentError(file, converter.lineAt(second.offset_debug()), "a file has one root element");
    return converter.convert(document.document_element());
}

const std::string* Markup::find(std::string_view attribute) const
{
    for (const Attribute& candidate : attributes) {
        if (candidate.name == attribute)
            return &candidate.value;
    }
    return nullptr;
}

const std::string& Markup::require(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    if (!value)
        reject(fmt::format("<{}> needs {}", name, attribute));
    return *value;
}

std::string Markup::get(std::string_view attribute, std::string_view otherwise) const
{
    const std::string* value = find(attribute);
    // An attribute that is present but empty gives the empty string, not the fallback.
    return value ? *value : std::string(otherwise);
}

void Markup::allowOnly(std::initializer_list<std::string_view> attributeNames) const
{
    for (const Attribute& attribute : attributes) {
        if (!contains(attributeNames, attribute.name))
            reject(fmt::format("<{}> has no attribute {}", name, attribute.name));
    }
}

void Markup::reject(const std::string& what) const
{
    // An element that was not made by parse() may have no file to name.
    throw ContentError(file ? *file : "?", line, what);
}
