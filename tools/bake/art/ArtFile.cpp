/*
 * Parses one SVG file and indexes its elements by id in one recursive walk. The walk fills two
 * maps: parts, which references from elsewhere can reach, and locals, which are keyed by the
 * outermost element around them. The keys are views into the parsed document, so the maps depend
 * on it staying alive. Newline offsets gathered before parsing turn node offsets into line numbers
 * for errors.
 */
#include "bake/art/ArtFile.h"

namespace {

// Children of the root, and of its <defs>.
bool isOutermost(pugi::xml_node node, pugi::xml_node root)
{
    const pugi::xml_node parent = node.parent();
    return parent == root || (isElement(parent, "defs") && parent.parent() == root);
}

} // namespace

ArtFile::ArtFile(const fs::path& path, std::string set) : m_path(path), m_set(std::move(set))
{
    const std::string source = files::read(path);
    for (size_t end = source.find('\n'); end != source.npos; end = source.find('\n', end + 1))
        m_lineEnds.push_back(static_cast<ptrdiff_t>(end));
    const pugi::xml_parse_result parsed = m_document.load_buffer(source.data(), source.size());
    if (!parsed)
        throw ContentError(files::display(path), lineAt(parsed.offset), parsed.description());
    if (!isElement(root(), "svg"))
        throw error(root(), "the root element must be <svg>");
    for (pugi::xml_node child : root())
        index(child, child, false);
}

// `owner` is the outermost element around the node; `shared` is true for whatever lies below the
// root's defs.
void ArtFile::index(pugi::xml_node node, pugi::xml_node owner, bool shared)
{
    if (isElement(node, "style"))
        m_style += node.text().get();
    const std::string_view id = node.attribute("id").value();
    const bool outermost = isOutermost(node, root());
    if (outermost)
        owner = node;
    if (!id.empty())
        m_locals.emplace(std::pair(owner, id), node);

    if (!id.empty() && (outermost || shared) && !node.attribute("data-recipe")) {
        const auto [known, added] = m_parts.emplace(id, node);
        // A sprite may be named after the part that it shows: references then mean the part.
        const auto rank = [&](pugi::xml_node each) {
            // A direct child of defs (2) beats a sprite's symbol (1), which beats an element
            // deeper in defs (0). On a tie the first one stays.
            return each.parent() == root() ? 1 : isOutermost(each, root()) ? 2 : 0;
        };
        if (!added && rank(node) == 2 && rank(known->second) == 2)
            throw error(node, fmt::format("duplicate part \"{}\" (also at line {})", id, lineOf(known->second)));
        if (rank(node) > rank(known->second))
            known->second = node;
    }
    for (pugi::xml_node child : node)
        index(child, owner, shared || (outermost && isElement(node, "defs")));
}

pugi::xml_node ArtFile::part(std::string_view id) const
{
    const auto found = m_parts.find(id);
    return found == m_parts.end() ? pugi::xml_node() : found->second;
}

pugi::xml_node ArtFile::local(std::string_view id, pugi::xml_node from) const
{
    while (from && !isOutermost(from, root()))
        from = from.parent();
    // The outermost element itself does not count as local, so its own id is left to the wider
    // lookup.
    const auto found = m_locals.find({from, id});
    return found == m_locals.end() || found->second == from ? pugi::xml_node() : found->second;
}

int ArtFile::lineAt(ptrdiff_t offset) const
{
    return 1 + static_cast<int>(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin());
}

ContentError ArtFile::error(pugi::xml_node node, const std::string& what) const
{
    return {files::display(m_path), lineOf(node), what};
}
