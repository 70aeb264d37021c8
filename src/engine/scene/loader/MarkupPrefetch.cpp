#include "engine/scene/loader/MarkupPrefetch.h"

#include "engine/assets/Assets.h"

namespace {

// Each ${name} of a known value becomes it, and any other ${...} becomes *.
std::string putIn(std::string_view text, const std::vector<std::pair<std::string, std::string>>& values)
{
    std::string result;
    for (size_t open; (open = text.find("${")) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            return result.append(text);
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const auto known =
            std::ranges::find_if(values.rbegin(), values.rend(), [&](const auto& v) { return v.first == name; });
        result.append(text.substr(0, open)).append(known == values.rend() ? "*" : known->second);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool isPlain(std::string_view text)
{
    return !text::contains(text, "${");
}

bool includesFiles(const Markup& element)
{
    return std::ranges::any_of(element.children,
                               [](const Markup& child) { return child.name == "include" || includesFiles(child); });
}

} // namespace

// The reader touches nothing of the engine but the assets, which nothing changes while a scene is built. The
// templates that include files are copied, since a scene may define more while it is built.
MarkupPrefetch::MarkupPrefetch(const Markup& scene, const Assets& assets, const Templates& templates) : m_assets(assets)
{
    for (const auto& [name, definition] : templates) {
        if (includesFiles(definition))
            m_templates.emplace(name, definition);
    }
    m_reader = std::async(std::launch::async, [this, &scene] { readAhead(scene); });
}

MarkupPrefetch::~MarkupPrefetch()
{
    m_stop = true;
    m_reader.wait();
}

std::optional<Markup> MarkupPrefetch::take(const std::string& file)
{
    std::unique_lock lock(m_lock);
    const auto [entry, isNew] = m_entries.try_emplace(file);
    if (std::exchange(entry->second.taken, true))
        return std::nullopt;
    if (isNew) // the reader has not come so far, and now will not read it
        return std::nullopt;
    m_read.wait(lock, [&entry = entry->second] { return entry.done; });
    if (entry->second.fault)
        std::rethrow_exception(entry->second.fault);
    return std::move(entry->second.markup);
}

void MarkupPrefetch::readAhead(const Markup& scene)
{
    try {
        std::vector<Include> includes;
        Definitions inside;
        collect(scene, {}, inside, includes);
        for (const Include& include : includes)
            read(include);
    } catch (...) {
        // The builder reads for itself whatever was not read here, and meets the same fault if there is one.
    }
}

// In the order the builder meets them: each file, then the files it includes.
void MarkupPrefetch::read(const Include& include)
{
    for (const std::string& name : filesOf(include.pattern)) {
        if (m_stop)
            return;
        Entry* entry = nullptr;
        {
            const std::lock_guard lock(m_lock);
            const auto [found, isNew] = m_entries.try_emplace(name);
            if (!isNew)
                continue;
            entry = &found->second;
        }
        std::optional<Markup> markup;
        std::exception_ptr fault;
        std::vector<Include> next;
        try {
            markup = Markup::parse(m_assets.read(name), name);
        } catch (...) {
            fault = std::current_exception();
        }
        try {
            if (markup) {
                Definitions inside;
                collect(*markup, include.values, inside, next); // before the builder may take it away
            }
        } catch (...) {
            next.clear();
        }
        {
            const std::lock_guard lock(m_lock);
            entry->markup = std::move(markup);
            entry->fault = fault;
            entry->done = true;
        }
        m_read.notify_all();
        for (const Include& inner : next)
            read(inner);
    }
}

void MarkupPrefetch::collect(const Markup& element, const Values& values, Definitions& inside,
                             std::vector<Include>& found) const
{
    for (const Markup& child : element.children) {
        if (child.name == "include") {
            if (const std::string* file = child.find("file"))
                found.push_back({putIn(*file, values), values});
        } else if (const std::string* list = child.find("values"); child.name == "repeat" && list && isPlain(*list)) {
            const Strings each = list->empty() ? Strings{} : text::split(*list, ',');
            const std::string* var = child.find("var");
            for (size_t i = 0; i < each.size() && var; ++i) {
                Values inner = values;
                inner.emplace_back("index", std::to_string(i));
                inner.emplace_back(*var, std::string(text::trim(each[i])));
                collect(child, inner, inside, found);
            }
        } else {
            if (const auto definition = m_templates.find(child.name); definition != m_templates.end())
                collectFromTemplate(child, definition->second, inside, found);
            collect(child, values, inside, found);
        }
    }
}

// A template's includes come before what its use puts into its slot, as the builder meets them.
void MarkupPrefetch::collectFromTemplate(const Markup& use, const Markup& definition, Definitions& inside,
                                         std::vector<Include>& found) const
{
    if (contains(inside, &definition))
        return;
    Values given;
    for (const auto& [name, value] : definition.attributes) {
        if (isPlain(value) && value != "?")
            given.emplace_back(name, value);
    }
    given.emplace_back("name", use.name);
    for (const auto& [name, value] : use.attributes) {
        if (isPlain(value))
            given.emplace_back(name, value);
    }
    inside.push_back(&definition);
    collect(definition, given, inside, found);
    inside.pop_back();
}

Strings MarkupPrefetch::filesOf(const std::string& pattern) const
{
    if (!text::contains(pattern, "*"))
        return {pattern};
    // As the builder finds them.
    const size_t slash = pattern.rfind('/');
    Strings files = m_assets.list(pattern.substr(0, slash), ".xml");
    std::erase_if(files,
                  [&](const std::string& file) { return file.rfind('/') != slash || !text::matches(file, pattern); });
    return files;
}
