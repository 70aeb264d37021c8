#include "engine/render/SpriteRef.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SpriteIndex.h"
#include "engine/render/SpriteData.h"

namespace {

// One SpriteData for each name in use, so that references compare by address. The records are made as they are
// first asked for, in one block that every reference shares, so that making one allocates nothing of its own and
// copying a reference counts on a single, warm count.
class SpriteLibrary : public System {
public:
    SpriteLibrary()
        : m_index(Assets::get().path("sprites.tsv").parent_path())
        , m_records(std::make_shared<Records>())
        , m_recordOf(m_index.sprites().size(), nullptr)
    {
        m_records->reserve(m_index.sprites().size()); // at most one each, so the records never move
        for (const AtlasPage& page : m_index.pages())
            m_pages.push_back(
                std::make_shared<TexturePage>(TexturePage{.file = page.file, .size = {page.width, page.height}}));
    }

    std::shared_ptr<const SpriteData> find(std::string_view name)
    {
        const SpriteIndex::Found found = m_index.lookUp(name);
        if (!found.info)
            return nullptr;
        const SpriteData*& record = m_recordOf[found.number];
        if (!record)
            record = &m_records->emplace_back(describe(name, *found.info));
        return {m_records, record};
    }

private:
    using Records = std::vector<SpriteData>;

    // The index measures downwards; everything from here on measures upwards.
    SpriteData describe(std::string_view name, const SpriteInfo& info) const
    {
        const Vec2 corner(info.x, info.y);
        const Vec2 bottomLeft(-info.pivot.x, info.pivot.y - info.size.y);
        const Vec2 trimCorner(info.trimOffset.x, info.size.y - info.trimOffset.y - info.trimSize.y);
        return {.name = std::string(name),
                .page = m_pages.at(info.page),
                .texels = {corner, corner + Vec2(info.width, info.height)},
                .bounds = {bottomLeft, bottomLeft + info.size},
                .trim = {trimCorner / info.size, (trimCorner + info.trimSize) / info.size},
                .sliceMin = {info.sliceLeft, info.sliceBottom},
                .sliceMax = {info.sliceRight, info.sliceTop}};
    }

    SpriteIndex m_index;
    std::vector<std::shared_ptr<TexturePage>> m_pages;
    std::shared_ptr<Records> m_records;
    std::vector<const SpriteData*> m_recordOf; // by the sprite's number in the index; null until made
};

} // namespace

SpriteRef::SpriteRef(std::string_view name) : SpriteRef(find(name))
{
    if (!m_data)
        fail("there is no sprite \"{}\"", name);
}

SpriteRef SpriteRef::find(std::string_view name)
{
    SpriteRef sprite;
    sprite.m_data = Engine::system<SpriteLibrary>().find(name);
    return sprite;
}

SpriteRef SpriteRef::from(Pixels pixels, float density)
{
    if (pixels.empty())
        return {};
    const Vec2 size(pixels.width(), pixels.height());
    SpriteRef sprite;
    sprite.m_data = std::make_shared<SpriteData>(
        SpriteData{.page = std::make_shared<TexturePage>(TexturePage{.pixels = std::move(pixels)}),
                   .texels = {Vec2(0), size},
                   .bounds = Rect::around(Vec2(0), size / density)});
    return sprite;
}

const std::string& SpriteRef::name() const
{
    static const std::string none;
    return m_data ? m_data->name : none;
}

Rect SpriteRef::bounds() const
{
    return m_data ? m_data->bounds : Rect{};
}

Rect SpriteRef::drawn() const
{
    if (!m_data)
        return {};
    const Rect& bounds = m_data->bounds;
    return {bounds.min + m_data->trim.min * bounds.size(), bounds.min + m_data->trim.max * bounds.size()};
}

const SpriteData& SpriteRef::data() const
{
    if (!m_data)
        fail("an empty sprite was used");
    return *m_data;
}

void parseField(std::string_view text, SpriteRef& value)
{
    value = text.empty() ? SpriteRef() : SpriteRef(text);
}
