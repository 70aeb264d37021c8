#include "engine/scene/loader/MarkupPrefetch.h"

#include "engine/assets/Assets.h"

namespace {

void collectIncludes(const Markup& element, std::vector<const Markup*>& found)
{
    for (const Markup& child : element.children) {
        if (child.name == "include")
            found.push_back(&child);
        else
            collectIncludes(child, found);
    }
}

} // namespace

// The reader touches nothing of the engine but the assets, which nothing changes while a scene is built.
MarkupPrefetch::MarkupPrefetch(const Markup& scene, const Assets& assets) : m_assets(assets)
{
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
        read(includedBy(scene));
    } catch (...) {
        // The builder reads for itself whatever was not read here, and meets the same fault if there is one.
    }
}

// In the order the builder meets them: each file, then the files it includes.
void MarkupPrefetch::read(const Strings& files)
{
    for (const std::string& name : files) {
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
        Strings next;
        try {
            markup = Markup::parse(m_assets.read(name), name);
        } catch (...) {
            fault = std::current_exception();
        }
        try {
            if (markup)
                next = includedBy(*markup); // before the builder may take it away
        } catch (...) {
            // left to the builder
        }
        {
            const std::lock_guard lock(m_lock);
            entry->markup = std::move(markup);
            entry->fault = fault;
            entry->done = true;
        }
        m_read.notify_all();
        read(next);
    }
}

Strings MarkupPrefetch::includedBy(const Markup& file) const
{
    std::vector<const Markup*> includes;
    collectIncludes(file, includes);
    Strings files;
    for (const Markup* include : includes)
        std::ranges::move(filesOf(*include), std::back_inserter(files));
    return files;
}

Strings MarkupPrefetch::filesOf(const Markup& include) const
{
    const std::string* pattern = include.find("file");
    if (!pattern || text::contains(*pattern, "${"))
        return {};
    if (!text::contains(*pattern, "*"))
        return {*pattern};
    // As the builder finds them.
    const size_t slash = pattern->rfind('/');
    Strings files = m_assets.list(pattern->substr(0, slash), ".xml");
    std::erase_if(files,
                  [&](const std::string& file) { return file.rfind('/') != slash || !text::matches(file, *pattern); });
    return files;
}
