#include "platform/web/PageBudget.h"

#include "base/Number.h"
#include "base/Text.h"

#include <fmt/format.h>
#include <gumbo.h>

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

struct Tally {
    int elements = 0, depth = 0, widest = 0, words = 0;
    size_t longestWord = 0;
    std::unordered_set<char32_t> characters;
    std::string css;
    bool wideSpan = false, foreign = false;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

void countText(std::string_view text, Tally& tally)
{
    size_t word = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isSpace(text[i])) {
            tally.words += word > 0 || i == 0 || !isSpace(text[i - 1]); // the space itself is one too
            word = 0;
            continue;
        }
        tally.words += word == 0;
        tally.longestWord = std::max(tally.longestWord, ++word);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0xC0) { // the first byte of a character outside ASCII: its bytes make a key
            char32_t key = byte;
            for (size_t j = i + 1; j < text.size() && j < i + 4 && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80;
                 ++j)
                key = key << 8 | static_cast<unsigned char>(text[j]);
            tally.characters.insert(key);
        }
    }
}

void countElement(const GumboElement& element, Tally& tally)
{
    ++tally.elements;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto& attribute = *static_cast<const GumboAttribute*>(element.attributes.data[i]);
        const std::string_view name = attribute.name; // the parser lowers its case
        if (name == "style")
            tally.css += fmt::format("\n{};", attribute.value); // a declaration list: it has no selectors
        if (name == "colspan" || name == "rowspan") {
            const std::optional<int> span = number::tryInt(text::trim(attribute.value));
            tally.wideSpan |= !span || *span < 0 || *span > PageBudget::widestSpan;
        }
    }
}

// All the text below a node, in order, walked without recursion.
std::string textWithin(const GumboNode& root)
{
    std::string text;
    std::vector<const GumboNode*> open{&root};
    while (!open.empty()) {
        const GumboNode* node = open.back();
        open.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
            if (node->type != GUMBO_NODE_DOCUMENT && node->type != GUMBO_NODE_COMMENT)
                text += node->v.text.text;
            continue;
        }
        const GumboVector& children = node->v.element.children;
        for (unsigned i = children.length; i-- > 0;)
            open.push_back(static_cast<const GumboNode*>(children.data[i]));
    }
    return text;
}

// Walked without recursion: the tree may be as deep as the page is long.
Tally measure(const GumboNode& root)
{
    Tally tally;
    std::vector<std::pair<const GumboNode*, int>> open{{&root, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        const GumboVector* children = nullptr;
        switch (node->type) {
        case GUMBO_NODE_DOCUMENT: children = &node->v.document.children; break;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            countElement(node->v.element, tally);
            tally.depth = std::max(tally.depth, depth);
            children = &node->v.element.children;
            tally.widest = std::max(tally.widest, int(children->length));
            tally.foreign |= node->v.element.tag_namespace != GUMBO_NAMESPACE_HTML;
            if (node->v.element.tag == GUMBO_TAG_STYLE) {
                tally.css += textWithin(*node); // as the layout reads a style: all the text below it, none of it drawn
                children = nullptr;
            }
            break;
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE: countText(node->v.text.text, tally); break;
        case GUMBO_NODE_COMMENT: break;
        }
        for (unsigned i = 0; children && i < children->length; ++i)
            open.emplace_back(static_cast<const GumboNode*>(children->data[i]), depth + 1);
    }
    return tally;
}

// The steps that each selector may take from an element to others: a compound before a combinator may be looked for
// at every level above, so each step multiplies the work by the reach.
long selectorWork(std::string css, long elements, long depth, long widest)
{
    for (size_t comment = css.find("/*"); comment != css.npos; comment = css.find("/*", comment))
        css.erase(comment,
                  css.find("*/", comment + 2) == css.npos ? css.npos : css.find("*/", comment + 2) + 2 - comment);
    // A selector runs from the end of the last block, or the start of the one around it, to its own block: a stray
    // closing brace or a semicolon between is a part of it, as the layout reads it.
    long work = 0;
    size_t preludeStart = 0;
    int blocks = 0;
    for (size_t i = 0; i < css.size() && work <= PageBudget::mostSelectorWork; ++i) {
        const char c = css[i];
        if (c == '}' && blocks > 0) {
            --blocks;
            preludeStart = i + 1;
            continue;
        }
        if (c != '{')
            continue;
        ++blocks;
        const std::string_view prelude = text::trim(std::string_view(css).substr(preludeStart, i - preludeStart));
        preludeStart = i + 1;
        if (prelude.starts_with('@'))
            continue;
        for (const std::string& selector : text::split(prelude, ',')) {
            // Compounds are separated by spaces or by > + ~; brackets and parentheses hold no combinators.
            // A step up the tree may be taken at every level, one to the earlier siblings at each of them.
            // Each combinator is a step of its own, also one with nothing between it and the next.
            long cost = elements;
            const auto step = [&](long reach) { cost = cost <= PageBudget::mostSelectorWork ? cost * reach : cost; };
            // Brackets are not trusted to hold what is in them: the layout may not read them so.
            bool inCompound = false, spacePending = false;
            for (const char s : selector) {
                if (!isSpace(s) && s != '>' && s != '+' && s != '~') {
                    if (!inCompound && spacePending)
                        step(depth);
                    inCompound = true;
                    spacePending = false;
                    continue;
                }
                if (s == '>' || s == '+' || s == '~') {
                    step(s == '~' ? widest : depth);
                    spacePending = false;
                } else {
                    spacePending |= inCompound;
                }
                inCompound = false;
            }
            work += cost;
        }
    }
    return work;
}

// The layout fails outright on some styles: a table's parts given to the root element, which has no parent to hold
// the table. A page's own style need not speak of tables at all (its table elements lay out without), so none may;
// nor may it escape characters, which could spell the word otherwise.
std::optional<std::string> unsafeStyle(std::string_view css)
{
    std::string lower(css);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (text::contains(lower, "table"))
        return "the page's style speaks of tables";
    if (text::contains(lower, "\\"))
        return "the page's style escapes characters";
    if (text::contains(lower, "<")) // no rule has it; a style element left open has the rest of the page
        return "the page's style holds markup";
    // The layout's reader of style goes round for ever on some comments, closed or left open.
    if (text::contains(lower, "/*"))
        return "the page's style has a comment";
    // Nor does it read unbalanced style in time: braces, brackets and parentheses must each close what they open.
    for (const auto& [open, close] : {std::pair('{', '}'), std::pair('(', ')'), std::pair('[', ']')}) {
        int depth = 0;
        for (const char c : lower) {
            depth += (c == open) - (c == close);
            if (depth < 0)
                break;
        }
        if (depth != 0)
            return fmt::format("the page's style does not close each {} with {}", open, close);
    }
    return std::nullopt;
}

uint32_t bigEndian(std::string_view bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + size_t(i)]);
    return value;
}

bool fitsSize(uint32_t width, uint32_t height)
{
    constexpr uint32_t longestSide = 2048, largestArea = 1536 * 1024;
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide
        && uint64_t(width) * height <= largestArea;
}

std::optional<std::pair<uint32_t, uint32_t>> jpegSize(std::string_view bytes)
{
    size_t at = 2;
    while (at + 9 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return std::nullopt;
        const uint32_t marker = static_cast<unsigned char>(bytes[at + 1]);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
            return std::pair(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

// Only a size written once in the only svg element, as a plain number with or without px: the decoder takes the size
// of the last svg element that states one, in any unit.
std::optional<std::pair<uint32_t, uint32_t>> svgSize(std::string_view bytes)
{
    const size_t root = bytes.find("<svg");
    const size_t end = bytes.find('>', root);
    if (root == bytes.npos || end == bytes.npos || bytes.find("<svg", root + 1) != bytes.npos)
        return std::nullopt;
    const std::string_view tag = bytes.substr(root, end - root);
    const auto side = [&](std::string_view name) -> std::optional<uint32_t> {
        std::optional<size_t> found;
        for (size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
            if (!isSpace(tag[at - 1]))
                continue;
            if (found)
                return std::nullopt; // written twice
            found = at;
        }
        if (!found || tag.substr(*found + name.size(), 2) != "=\"")
            return std::nullopt;
        const size_t open = *found + name.size() + 2, close = tag.find('"', open);
        if (close == tag.npos)
            return std::nullopt;
        std::string_view value = tag.substr(open, close - open);
        if (value.ends_with("px"))
            value.remove_suffix(2);
        const std::optional<int> number = number::tryInt(value);
        return number && *number > 0 ? std::optional(uint32_t(*number)) : std::nullopt;
    };
    const auto width = side("width"), height = side("height");
    return width && height ? std::optional(std::pair(*width, *height)) : std::nullopt;
}

} // namespace

std::optional<std::string> PageBudget::excess(std::string_view html)
{
    if (html.size() > largestPage)
        return fmt::format("the page has {} bytes, over {}", html.size(), largestPage);
    // The parser too works longer on each tag the deeper it is, so tags are counted before it sees them.
    int tags = 0;
    for (size_t at = html.find('<'); at != html.npos && at + 1 < html.size(); at = html.find('<', at + 1))
        tags += std::isalpha(static_cast<unsigned char>(html[at + 1])) != 0;
    if (tags > mostElements)
        return fmt::format("the page has {} tags, over {}", tags, mostElements);
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> tree(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()),
        [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); });
    const Tally tally = measure(*tree->document);
    const auto over = [](std::string_view what, auto value, auto limit) -> std::optional<std::string> {
        if (value <= limit)
            return std::nullopt;
        return fmt::format("the page has {} {}, over {}", value, what, limit);
    };
    if (auto found = over("elements", tally.elements, mostElements))
        return found;
    if (auto found = over("levels of elements", tally.depth, deepest))
        return found;
    if (auto found = over("words and spaces", tally.words, mostWords))
        return found;
    if (auto found = over("bytes in its longest word", tally.longestWord, longestWord))
        return found;
    if (auto found = over("different characters", int(tally.characters.size()), mostCharacters))
        return found;
    if (auto found = over("bytes of style", tally.css.size(), largestStyle))
        return found;
    if (const std::optional<std::string> found = unsafeStyle(tally.css))
        return found;
    if (tally.foreign) // MathML and SVG inside a page lay out by rules of their own
        return "the page has elements of another language than HTML";
    if (tally.wideSpan)
        return fmt::format("the page has a column or row span that is not a number up to {}", widestSpan);
    return over("steps of selector work",
                selectorWork(tally.css, tally.elements, std::max(tally.depth, 1), std::max(tally.widest, 1)),
                mostSelectorWork);
}

bool PageBudget::fitsPicture(std::string_view bytes)
{
    if (bytes.size() > largestPicture || bytes.size() < 24)
        return false;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.substr(12, 4) == "IHDR")
        return fitsSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (bytes.starts_with("\xFF\xD8\xFF")) {
        const auto size = jpegSize(bytes);
        return size && fitsSize(size->first, size->second);
    }
    if (text::trim(bytes).starts_with('<')) { // none of the other formats that the decoder knows starts so
        const auto size = svgSize(bytes);
        return size && fitsSize(size->first, size->second);
    }
    return false;
}
