/*
 * Turns marked-up text into positioned glyphs in two passes. The first strips tags and gives each
 * remaining character the size, colour and weight open at that point. The second cuts the glyphs
 * into lines, then sets each glyph's x, each line's width and baseline, and the total size. Lines
 * hold index ranges into the one glyph list, each beginning where the last ended.
 */
#include "engine/ui/TextLayout.h"

#include "base/Utf8.h"
#include "engine/ui/Fonts.h"

#include <charconv>
#include <cmath>

namespace {

using Glyph = TextLayout::Glyph;

constexpr float ascent = 0.875f; // of the em
constexpr float slack = 0.01f;   // so that a box made to measure never wraps
constexpr std::u32string_view neverFirst = U"、。，．・：；？！ー～…‥）」』】〕〉》］｝”’々ゝゞ♪％"
                                           U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}% 　";
constexpr std::u32string_view neverLast = U"（「『【〔〈《［｛“‘([{";

// The tags that are open at a point in the text.
class Tags {
public:
    explicit Tags(const TextLayout::Style& style) : m_style(style) {}

    // Removes a tag from the front of the text, if one is there.
    bool consume(std::string_view& text)
    {
        const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        // A tag that is unknown or malformed leaves the text untouched, so the caller takes its
        // '<' as an ordinary character.
        if (end == text.npos || !apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Glyph glyph(char32_t character) const
    {
        const float size = (m_sizes.empty() ? m_style.fontSize : m_sizes.back()) * m_style.scale;
        return {.character = character,
                .size = size,
                .advance = Fonts::get().advance(character) * size,
                .color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back()),
                .bold = m_bold};
    }

private:
    bool apply(std::string_view tag)
    {
        if (tag.starts_with("color=#"))
            return openColor(tag.substr(7));
        if (tag.starts_with("size="))
            return openSize(tag.substr(5));
        // A closing tag with nothing open changes nothing, but the return below still accepts it,
        // so it is not drawn.
        if (tag == "/color" && !m_colors.empty())
            m_colors.pop_back();
        if (tag == "/size" && !m_sizes.empty())
            m_sizes.pop_back();
        if (tag == "b" || tag == "/b")
            m_bold = tag == "b";
        return tag == "/color" || tag == "/size" || tag == "b" || tag == "/b";
    }

    bool openColor(std::string_view digits)
    {
        uint32_t value = 0;
        // Parsing must reach the last digit, which rejects stray letters. With eight digits the
        // low byte is alpha: FF000080 is red at 128/255, about half.
        if ((digits.size() != 6 && digits.size() != 8)
            || std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end())
            return false;
        m_colors.push_back(digits.size() == 6 ? Color::hex(value) : Color::hex(value >> 8, float(value & 255) / 255));
        return true;
    }

    bool openSize(std::string_view number)
    {
        const bool percent = number.ends_with('%');
        number.remove_suffix(percent);
        float value = 0;
        // A failed parse leaves the value at 0, so the range test catches it, and its negated form
        // also rejects NaN.
        if (std::from_chars(number.begin(), number.end(), value).ptr != number.end() || !(value > 0 && value < 1000))
            return false;
        // A percentage is of the style's size, not of an enclosing tag's: 50% at 28 is 14, however
        // deeply nested. The style's scale comes later, in glyph().
        m_sizes.push_back(percent ? m_style.fontSize * value / 100 : value);
        return true;
    }

    // Held by reference, so the style must outlive this object.
    const TextLayout::Style& m_style;
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
    bool m_bold = false;
};

bool mayBreakBetween(char32_t before, char32_t after)
{
    const auto isLatin = [](char32_t c) { return c > ' ' && c < 0x80; };
    // Two visible ASCII characters never part here, which keeps Latin words whole. A space is in
    // neverFirst, so the break falls after it.
    return neverFirst.find(after) == neverFirst.npos && neverLast.find(before) == neverLast.npos
        && !(isLatin(before) && isLatin(after));
}

// A tab reaches the next stop, every four spaces' width from the start of its line, so that columns line up.
float advanceAt(const Glyph& glyph, float x)
{
    if (glyph.character != '\t')
        return glyph.advance;
    const float stop = 4 * Fonts::get().advance(' ') * glyph.size;
    // With stops at every 40, a tab at x 50 advances 30, and one exactly on a stop advances a full
    // 40.
    return stop > 0 ? stop - std::fmod(x, stop) : 0;
}

size_t lineEnd(const std::vector<Glyph>& glyphs, size_t begin, float wrapWidth, float letterSpacing)
{
    float x = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < glyphs.size(); ++i) {
        // The newline belongs to the line it ends, so a text that ends in one gets no extra empty
        // line.
        if (glyphs[i].character == '\n')
            return i + 1;
        // Noted before the width test, so that the glyph that overflows can itself open the next
        // line.
        if (i > begin && mayBreakBetween(glyphs[i - 1].character, glyphs[i].character))
            lastBreak = i;
        // A line takes at least one glyph however narrow the width, or the loop in of() would
        // never advance. Spaces may hang past the edge. With no allowed break, the line is cut at
        // the overflowing glyph.
        if (wrapWidth > 0 && i > begin && glyphs[i].character != ' ' && x + glyphs[i].advance > wrapWidth + slack)
            return lastBreak > begin ? lastBreak : i;
        x += advanceAt(glyphs[i], x) + letterSpacing;
    }
    return glyphs.size();
}

} // namespace

TextLayout TextLayout::of(std::string_view text, const Style& style)
{
    TextLayout layout;
    for (Tags tags(style); !text.empty();) {
        if (!tags.consume(text))
            layout.glyphs.push_back(tags.glyph(utf8::next(text)));
    }

    const float letterSpacing = style.letterSpacing * style.scale;
    for (size_t begin = 0; begin < layout.glyphs.size(); begin = layout.lines.back().end) {
        Line line{begin, lineEnd(layout.glyphs, begin, style.wrapWidth, letterSpacing)};
        float x = 0, height = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            Glyph& glyph = layout.glyphs[i];
            glyph.x = x;
            glyph.advance = advanceAt(glyph, x);
            x += glyph.advance + letterSpacing;
            // Spaces, tabs and newlines at the end add nothing to the width, so they do not shift
            // aligned text.
            if (glyph.character > ' ')
                line.width = glyph.x + glyph.advance;
            // A newline counts towards the height only when it is alone, which gives an empty line
            // its height.
            if (glyph.character != '\n' || i == line.begin)
                height = std::max(height, glyph.size);
        }
        // The extra spacing goes above every line but the first. At size 28 and spacing 1.3, the
        // first baseline is at 24.5, the second line's top at 36.4 and its baseline at 60.9.
        const float top = layout.lines.empty() ? 0 : layout.size.y + height * (style.lineSpacing - 1);
        line.baseline = top + height * ascent;
        layout.size = {std::max(layout.size.x, line.width), top + height};
        layout.lines.push_back(line);
    }
    return layout;
}
