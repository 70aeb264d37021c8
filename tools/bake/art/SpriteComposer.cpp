/*
 * Builds the SVG for one symbol by walking its tree. element() writes a tag from attributes() and
 * children(), and a reference found in an attribute leads to include(), which calls element()
 * again for the part it names. Along the way include() gathers the copies in m_defs and the files
 * in m_filesUsed, so compose() can put the document together only after the walk. Parameters are
 * passed down by value scope: a <use> or a sprite's symbol adds its own data- values for what lies
 * inside it.
 */
#include "bake/art/SpriteComposer.h"

#include "base/Number.h"
#include "base/Text.h"

namespace {

// Bounds the recursion through include(). Parts that refer to each other in a circle would
// otherwise use up the stack.
constexpr int DeepestNesting = 40;

// These draw nothing where they stand; they are copied when something refers to them.
constexpr std::string_view Undrawn[] = {"defs",    "symbol", "clipPath", "mask",  "linearGradient", "radialGradient",
                                        "pattern", "filter", "marker",   "style", "title",          "desc"};
// What a root or a symbol loses when it becomes a group.
constexpr std::string_view ViewportAttributes[] = {"viewBox", "width", "height", "x", "y", "preserveAspectRatio",
                                                   "version"};
constexpr std::string_view Settings[] = {"data-recipe", "data-scale", "data-slice", "data-tile"};
constexpr std::string_view DataPrefix = "data-";

std::string escaped(std::string plain)
{
    if (plain.find_first_of("&<\"") == plain.npos)
        return plain;
    // The ampersand must go first, or it would escape the entities that the other two replacements
    // put in.
    return text::replace(text::replace(text::replace(plain, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

bool isHref(std::string_view name)
{
    return name == "href" || name == "xlink:href";
}

std::vector<float> numbers(const std::string& list)
{
    std::vector<float> values;
    for (const std::string& word : text::words(text::replace(list, ",", " ")))
        values.push_back(number::toFloat(word));
    return values;
}

// The values that hold inside a <use> or a sprite's symbol.
Parameters inside(pugi::xml_node node, const Parameters& outer)
{
    // Gaps are filled from `outer`, so attributes of one element do not see each other and their
    // order does not matter. It also lets a symbol declare a default: data-tint="${tint|red}"
    // keeps a tint that was passed in and is red otherwise, while a plain data-tint="red"
    // overrides it.
    Parameters inner = outer;
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        // On a symbol these names steer the baker and are not parameters. On a <use> the same
        // names are passed on like others.
        if (name.starts_with(DataPrefix) && !(isElement(node, "symbol") && contains(Settings, name)))
            inner.set(std::string(name.substr(DataPrefix.size())), outer.fill(attribute.value()).text);
    }
    return inner;
}

// True for a <use> whose href had a gap that came out empty or as "none", as "#${hat|none}" does
// when no hat is given. Such a <use> is left out and its part is never looked up.
bool choosesNothing(pugi::xml_node use, const Parameters& values)
{
    return std::ranges::any_of(use.attributes(), [&](pugi::xml_attribute attribute) {
        return isHref(attribute.name()) && values.fill(attribute.value()).choseNothing;
    });
}

} // namespace

// The library, the row and the place are kept as references and must outlive the composer. The
// symbol's own file goes first into m_filesUsed, which compose() relies on for the order of
// styles.
SpriteComposer::SpriteComposer(const ArtLibrary& library, ArtNode symbol, const Parameters& row,
                               const std::string& rowPlace)
    : m_library(library)
    , m_symbol(symbol)
    , m_row(row)
    , m_rowPlace(rowPlace)
    , m_filesUsed{symbol.file}
{
}

std::string SpriteComposer::name() const
try {
    const std::string id = m_row.fill(m_symbol.node.attribute("id").value()).text;
    if (id.empty())
        fail("a symbol needs an id");
    return m_symbol.file->set() + "/" + id;
} catch (const Fault& fault) {
    // error() calls name() when the fault lies in some other node. Passing m_symbol here keeps the
    // two from calling each other without end.
    throw error(m_symbol, fault);
}

SpriteJob SpriteComposer::compose()
try {
    // name() runs before anything else, so a bad id is reported here and not while another error
    // is being worded.
    SpriteJob job{name(), m_symbol.file->set(), files::display(m_symbol.file->path()),
                  m_symbol.file->lineOf(m_symbol.node)};
    readLayout(job);
    // The root's attributes go on a group round the sprite, so that presentation set on the whole
    // file, such as a stroke, is still inherited.
    const std::string inherited = attributes({m_symbol.file, m_symbol.file->root()}, "g", m_row);
    const std::string body = element(m_symbol, "g", m_row);
    std::string style;
    // The list is walked backwards so that the symbol's own file comes last. Between CSS rules of
    // equal weight the later one wins, so its styles override those of the files it borrows from.
    for (auto file = m_filesUsed.rbegin(); file != m_filesUsed.rend(); ++file)
        style += escaped((*file)->style());
    job.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                          R"(font-family="MotoyaLMaru"><style>{}</style><defs>{}</defs><g{}>{}</g></svg>)",
                          -job.pivot.x, -job.pivot.y, job.size.x, job.size.y, style, m_defs, inherited, body);
    return job;
} catch (const Fault& fault) {
    throw error(m_symbol, fault);
}

// The symbol's own attribute wins over the root's, even when it is empty. If neither has it, the
// result is an empty string, which readLayout() takes as "not set" for the optional settings.
std::string SpriteComposer::setting(const char* name) const
{
    const pugi::xml_attribute own = m_symbol.node.attribute(name);
    return m_row.fill((own ? own : m_symbol.file->root().attribute(name)).value()).text;
}

void SpriteComposer::readLayout(SpriteJob& job) const
{
    const std::vector<float> box = numbers(setting("viewBox"));
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        fail("viewBox must be \"left top width height\"");
    // The pivot is where the drawing's origin lies, seen from the top left corner. A viewBox of
    // "-50 -100 100 120" gives a pivot of 50, 100, and compose() negates it again to write the
    // same box.
    job.pivot = glm::vec2(0) - glm::vec2(box[0], box[1]);
    job.size = {box[2], box[3]};
    job.tiled = setting("data-tile") == "true";

    if (const std::string scale = setting("data-scale"); !scale.empty())
        job.scale = number::toFloat(scale);
    if (job.scale <= 0)
        fail("data-scale must be above 0");

    // Left out, the slice stays all zeros, which SpriteJob.cpp takes to mean that the sprite may
    // be trimmed.
    const std::vector<float> slice = numbers(setting("data-slice"));
    if (slice.empty())
        return;
    // Opposite margins may meet but not overlap: in a box 100 wide, 60 and 40 pass, while 60 and
    // 50 are refused.
    if (slice.size() != 4 || std::ranges::min(slice) < 0 || slice[0] + slice[2] > box[2]
        || slice[1] + slice[3] > box[3])
        fail("data-slice must be \"left top right bottom\", and fit the viewBox");
    std::ranges::copy(slice, job.slice.begin());
}

std::string SpriteComposer::element(ArtNode source, std::string_view tag, const Parameters& values)
try {
    const bool isUse = tag == "use";
    if (isUse && choosesNothing(source.node, values))
        return {};
    const std::string head = attributes(source, tag, values);
    // Elements directly under the root may declare data- values for their contents. Their own
    // attributes are filled with the values from outside, since `head` is made without inside().
    const bool isSprite = source.node.parent() == source.file->root();
    const std::string body = isSprite ? children(source, inside(source.node, values)) : children(source, values);
    return fmt::format("<{0}{1}>{2}</{0}>", tag, head, body);
} catch (const Fault& fault) {
    throw error(source, fault);
}

std::string SpriteComposer::attributes(ArtNode source, std::string_view tag, const Parameters& values)
{
    std::string result;
    for (pugi::xml_attribute attribute : source.node.attributes()) {
        // Ids are dropped because include() gives the copies new ones, and data- attributes have
        // done their work by the time the text is written.
        const std::string_view name = attribute.name();
        if (name == "id" || name.starts_with(DataPrefix) || name.starts_with("xmlns")
            || (tag == "g" && contains(ViewportAttributes, name)))
            continue;
        const Parameters::Filled value = values.fill(attribute.value());
        if (isHref(name)) {
            if (!value.text.starts_with('#'))
                fail("href must name a part, as in \"#{}\"", value.text);
            // The part is filled with the data- values of the referring element on top of the
            // current ones. Both spellings of href come out as plain href.
            result += fmt::format(" href=\"#{}\"", include(value.text.substr(1), source, inside(source.node, values)));
        } else if (name == "font-family" && value.text.starts_with("M PLUS") && !text::contains(value.text, ",")) {
            // Unquoted, a name with a number in it is silently ignored.
            result += fmt::format(" font-family=\"'{}'\"", escaped(value.text));
        } else if (!value.text.empty()) {
            // An attribute that fills to nothing is not written at all, so stroke="${line|}"
            // leaves the stroke to be inherited when no line is given.
            result += fmt::format(" {}=\"{}\"", name, escaped(withUrls(value, source, values)));
        }
    }
    return result;
}

std::string SpriteComposer::children(ArtNode source, const Parameters& values)
{
    std::string result;
    for (pugi::xml_node child : source.node) {
        if (child.type() != pugi::node_element)
            result += escaped(values.fill(child.value()).text);
        else if (!contains(Undrawn, std::string_view(child.name())))
            result += element({source.file, child}, child.name(), values);
    }
    return result;
}

std::string SpriteComposer::withUrls(const Parameters::Filled& value, ArtNode from, const Parameters& values)
{
    constexpr std::string_view Opening = "url(#";
    // "url(#${fill|none})" fills to "url(#none)", which names no part. The whole attribute becomes
    // "none" instead.
    if (value.choseNothing && value.text.starts_with(Opening))
        return "none";
    std::string result = value.text;
    for (size_t at = result.find(Opening); at != result.npos; at = result.find(Opening, at)) {
        at += Opening.size();
        const size_t length = result.find(')', at) - at;
        // The reference is replaced by the id of the filled copy. The search goes on from the
        // start of that id, so several references in one attribute are handled in turn.
        result.replace(at, length, include(result.substr(at, length), from, values));
    }
    return result;
}

// The filled text is itself the key of m_copies: two uses that fill a part alike share one copy,
// and any difference makes a new one. Nested parts are included while `filled` is being made, so
// they come earlier in m_defs and have lower numbers.
std::string SpriteComposer::include(std::string_view id, ArtNode from, const Parameters& values)
{
    const ArtNode part = m_library.resolve(id, from, m_symbol.file->set());
    if (++m_depth > DeepestNesting)
        fail("part \"{}\" uses itself", id);
    if (!contains(m_filesUsed, part.file))
        m_filesUsed.push_back(part.file);
    // Unless the <use> gives it a size, a symbol is drawn round its origin like any other part.
    const bool asGroup = isElement(part.node, "symbol") && !from.node.attribute("width");
    const std::string_view tag = asGroup ? "g" : part.node.name();
    std::string filled = element(part, tag, values);
    // The size is taken before the insertion, so the first copy is p0. When the text is known
    // already, the old number comes back and `added` is false.
    const auto [copy, added] = m_copies.emplace(std::move(filled), m_copies.size());
    --m_depth;

    std::string copyId = fmt::format("p{}", copy->second);
    // The id is spliced in after the tag name: with tag "g", "<g fill=..." becomes "<g id="p0"
    // fill=...". This depends on element() starting its text with "<" and the same tag. The text
    // is empty when the part is a <use> that chose nothing, and then nothing is defined.
    if (added && !copy->first.empty())
        m_defs += fmt::format("<{} id=\"{}\"{}", tag, copyId, std::string_view(copy->first).substr(1 + tag.size()));
    return copyId;
}

ContentError SpriteComposer::error(ArtNode at, const Fault& fault) const
{
    std::string what = fault.what();
    // The position points at the faulty node, which may be in a shared part. The suffix tells
    // which row or sprite led there.
    if (!m_rowPlace.empty())
        what += fmt::format(" (for the row at {})", m_rowPlace);
    else if (at.node != m_symbol.node)
        what += fmt::format(" (in sprite \"{}\")", name());
    return at.file->error(at.node, what);
}
