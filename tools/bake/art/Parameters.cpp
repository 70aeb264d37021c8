/*
 * Fills the gaps in a text by recursion. fill() looks for "${", closingBrace() finds where that
 * gap ends, and evaluate() turns what stands between into a value. A default goes back through
 * fill(), so it may hold gaps of its own, while a value from the map goes in as it stands and is
 * not searched for gaps.
 */
#include "bake/art/Parameters.h"

#include "base/Fault.h"
#include "base/Text.h"

#include <charconv>

namespace {

struct Shade {
    std::string_view suffix;
    glm::vec3 towards;
    float amount;
};

// Shadows lean to the ink blue of the outlines, which keeps them from going muddy.
const Shade Shades[] = {
    {":dark", {0x0F, 0x20, 0x4A}, 0.28f},
    {":light", {0xFF, 0xFF, 0xFF}, 0.4f},
};

// Empty and "none" pass through unshaded, so a gap that chose nothing still reads as such.
// "#804020" with ":dark" becomes "#60372C": red is 128 * 0.72 + 15 * 0.28 = 96.
std::string shaded(std::string colour, const Shade& shade)
{
    if (colour.empty() || colour == "none")
        return colour;
    if (colour == "white" || colour == "black")
        colour = colour == "white" ? "#FFF" : "#000";
    if (colour.size() == 4 && colour[0] == '#')
        colour = {'#', colour[1], colour[1], colour[2], colour[2], colour[3], colour[3]};
    unsigned rgb = 0;
    // The length is tested first so that the indexes exist. All six digits must parse; whatever
    // follows them, such as an alpha, is put back unchanged at the end.
    if (colour.size() < 7 || colour[0] != '#' || std::from_chars(&colour[1], &colour[7], rgb, 16).ptr != &colour[7])
        fail("\"{}\" cannot be shaded: it is not a #RRGGBB colour", colour);
    const glm::ivec3 mixed =
        glm::round(glm::mix(glm::vec3(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF), shade.towards, shade.amount));
    return fmt::format("#{:02X}{:02X}{:02X}{}", mixed.x, mixed.y, mixed.z, colour.substr(7));
}

// `opening` must be the index of a "{", or the depth is 0 at once. Nested gaps are counted, so
// "${a|${b}}" ends at its last brace.
size_t closingBrace(std::string_view text, size_t opening)
{
    int depth = 0;
    for (size_t i = opening; i < text.size(); ++i) {
        depth += (text[i] == '{') - (text[i] == '}');
        if (depth == 0)
            return i;
    }
    fail("\"${{\" is never closed");
}

} // namespace

Parameters::Filled Parameters::fill(std::string_view text) const
{
    Filled filled;
    for (size_t start = text.find("${"); start != text.npos; start = text.find("${")) {
        const size_t end = closingBrace(text, start + 1);
        const std::string value = evaluate(text.substr(start + 2, end - start - 2));
        filled.choseNothing |= value.empty() || value == "none";
        filled.text.append(text.substr(0, start)).append(value);
        text.remove_prefix(end + 1);
    }
    filled.text.append(text);
    return filled;
}

std::string Parameters::evaluate(std::string_view gap) const
{
    // Without a bar this is the gap's whole length, and the name is the whole gap.
    const size_t bar = std::min(gap.find('|'), gap.size());
    const std::string_view name = gap.substr(0, bar);
    // A shade may follow the name or the default; either way it applies to whichever is used.
    for (const Shade& shade : Shades) {
        if (gap.ends_with(shade.suffix))
            return shaded(evaluate(gap.substr(0, gap.size() - shade.suffix.size())), shade);
        // "c:dark|#FFF" is evaluated as "c|#FFF" and then shaded. One suffix goes at each call, so
        // the recursion ends.
        if (name.ends_with(shade.suffix))
            return shaded(evaluate(std::string(gap).erase(bar - shade.suffix.size(), shade.suffix.size())), shade);
    }
    const auto found = m_values.find(name);
    // An empty value gives way to a default, but without one it is returned as it is.
    if (bar < gap.size() && (found == m_values.end() || found->second.empty()))
        return fill(gap.substr(bar + 1)).text;
    if (found == m_values.end())
        fail("missing parameter \"{}\"", name);
    return found->second;
}
