#include "engine/render/TextureCache.h"

#include "base/Fault.h"
#include "base/Parallel.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

namespace {

constexpr size_t budget = 60 << 20; // the sheet included
constexpr int largestShared = 1024;
constexpr int leastIdleFrames = 60; // so that a scene which is over the budget does not reload what blinks
constexpr size_t readingThreads = 8, pagesReadTogether = 8; // this thread among them

SDL_BlendMode premultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Lifted a quarter of the way to white, so that it reads as faded rather than as dark.
uint8_t paleGrey(const uint8_t* pixel)
{
    const int light = (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8;
    return uint8_t(light + (255 - light) / 4);
}

// Most of a page is either clear or opaque, and those pixels are known from their alpha alone.
void premultiply(uint8_t* p, const uint8_t* end)
{
    for (; p != end; p += 4) {
        const uint8_t alpha = p[3];
        if (alpha == 255)
            continue;
        if (alpha == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c)
            p[c] = uint8_t((p[c] * alpha + 127) / 255);
    }
}

// Each pixel the mean of four; with `premultiplyFirst`, of the four premultiplied, so the source can stay as it is.
Pixels halved(const Pixels& from, bool premultiplyFirst)
{
    Pixels to((from.width() + 1) / 2, (from.height() + 1) / 2);
    uint8_t* out = to.bytes();
    const size_t stride = size_t(from.width()) * 4;
    for (int y = 0; y < from.height(); y += 2) {
        const uint8_t* upper = from.bytes() + y * stride;
        const uint8_t* lower = y + 1 < from.height() ? upper + stride : upper;
        for (int x = 0; x < from.width(); x += 2, upper += 8, lower += 8, out += 4) {
            const int right = x + 1 < from.width() ? 4 : 0; // the last column of an odd width is paired with itself
            const uint8_t* four[] = {upper, upper + right, lower, lower + right};
            const int alphas = four[0][3] + four[1][3] + four[2][3] + four[3][3];
            if (alphas == 0 && premultiplyFirst) {
                std::memset(out, 0, 4);
            } else if (alphas == 4 * 255 || !premultiplyFirst) {
                for (int c = 0; c < 4; ++c)
                    out[c] = uint8_t((four[0][c] + four[1][c] + four[2][c] + four[3][c] + 2) / 4);
            } else {
                uint8_t block[16]; // the four pixels one after another
                for (int i = 0; i < 4; ++i)
                    std::memcpy(block + 4 * i, four[i], 4);
                premultiply(block, block + sizeof block);
                for (int c = 0; c < 4; ++c)
                    out[c] = uint8_t((block[c] + block[4 + c] + block[8 + c] + block[12 + c] + 2) / 4);
            }
        }
    }
    return to;
}

} // namespace

// Reads pages on threads of its own, no more than a few at a time, while this thread goes on drawing.
class TextureCache::Reader {
public:
    struct Job {
        Unread unread;
        Pixels pixels;
        std::exception_ptr fault;
        std::atomic<bool> done = false;
    };

    explicit Reader(const TextureCache& cache) : m_cache(cache) {}

    bool hasRoom() const { return m_jobs.size() < pagesReadTogether; }

    void add(Unread unread)
    {
        const auto job = m_jobs.emplace_back(std::make_shared<Job>());
        job->unread = std::move(unread);
        m_threads.add([&cache = m_cache, job] {
            try {
                const Unread& it = job->unread;
                job->pixels = cache.prepared(Pixels::load(it.page->file), it.tone, it.halvings);
            } catch (...) {
                job->fault = std::current_exception();
            }
            job->done = true;
        });
    }

    // In the order they were added.
    std::vector<std::shared_ptr<Job>> takeDone(bool waitForAll)
    {
        if (waitForAll)
            m_threads.waitUntilIdle();
        std::vector<std::shared_ptr<Job>> done;
        std::erase_if(m_jobs, [&](const std::shared_ptr<Job>& job) {
            const bool isDone = job->done;
            if (isDone)
                done.push_back(job);
            return isDone;
        });
        return done;
    }

private:
    const TextureCache& m_cache;
    std::vector<std::shared_ptr<Job>> m_jobs; // not yet taken back
    WorkQueue m_threads{readingThreads};      // last, so that its threads end first
};

TextureCache::TextureCache(SDL_Renderer* renderer)
    : m_renderer(renderer)
    , m_premultiplied(SDL_SetRenderDrawBlendMode(renderer, premultipliedBlend()) == 0)
{
    if (!m_premultiplied)
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    m_sheet = create(glm::ivec2(SheetSpace::side));
}

TextureCache::~TextureCache() = default;

const TextureCache::Texture& TextureCache::get(const std::shared_ptr<TexturePage>& page, Tone tone, int halvings)
{
    Entry& entry = m_entries[page.get()];
    if (entry.page.expired())
        entry = {.page = page};
    Texture& texture = entry.textures[{tone, halvings}];
    if (!texture.handle && !page->file.empty() && page->size.x > 0) {
        // Its place is taken now, for the frame's shapes to be measured against; its pixels come in finishFrame.
        glm::ivec2 size = page->size;
        for (int i = 0; i < halvings; ++i)
            size = (size + 1) / 2;
        texture = make(size, halvings, true);
        read({page, tone, halvings, &texture});
    } else if (!texture.handle) {
        // A picture made at run time has no padding to keep its neighbours out of the filter's reach.
        const bool padded = !page->file.empty() || !page->patches.empty();
        const Pixels pixels = prepared(page->file.empty() ? page->pixels : Pixels::load(page->file), tone, halvings);
        texture = make(glm::ivec2(pixels.width(), pixels.height()), halvings, padded);
        fill(texture, pixels);
        texture.patchesApplied = page->patches.size();
    }
    applyPatches(*page, tone, texture);
    texture.lastUsed = m_frame;
    return texture;
}

// Only glyph pages change, and they are never halved.
void TextureCache::applyPatches(const TexturePage& page, Tone tone, Texture& texture)
{
    while (texture.patchesApplied < page.patches.size()) {
        const auto [x, y, width, height] = page.patches[texture.patchesApplied++];
        const Pixels patch =
            prepared(page.pixels.cropped(x, page.pixels.height() - y - height, width, height), tone, 0);
        const SDL_Rect area{texture.corner().x + x, texture.corner().y + y, width, height};
        SDL_UpdateTexture(texture.handle.get(), &area, patch.bytes(), width * 4);
    }
}

Pixels TextureCache::prepared(const Pixels& source, Tone tone, int halvings) const
{
    Pixels pixels;
    if (tone == Tone::Normal && halvings > 0) {
        pixels = halved(source, m_premultiplied);
        --halvings;
    } else {
        pixels = source;
        uint8_t* const end = pixels.bytes() + size_t(pixels.width()) * pixels.height() * 4;
        if (tone != Tone::Normal) {
            for (uint8_t* p = pixels.bytes(); p != end; p += 4)
                p[0] = p[1] = p[2] = tone == Tone::Flat ? 255 : paleGrey(p);
        }
        if (m_premultiplied)
            premultiply(pixels.bytes(), end);
    }
    for (int i = 0; i < halvings; ++i)
        pixels = halved(pixels, false);
    return pixels;
}

std::shared_ptr<SDL_Texture> TextureCache::create(glm::ivec2 size) const
{
    SDL_Texture* handle =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!handle)
        return nullptr;
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(handle, m_premultiplied ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
    return {handle, SDL_DestroyTexture};
}

std::shared_ptr<const glm::ivec2> TextureCache::placeOnSheet(glm::ivec2 size)
{
    if (!m_sheet || std::max(size.x, size.y) > largestShared)
        return nullptr;
    do {
        if (auto place = m_space.take(size))
            return place;
    } while (dropIdlest(true));
    return nullptr;
}

TextureCache::Texture TextureCache::make(glm::ivec2 size, int halvings, bool mayShare)
{
    Texture texture{.place = mayShare ? placeOnSheet(size) : nullptr, .size = size};
    texture.fitsSheet = !texture.place && mayShare && m_sheet && std::max(size.x, size.y) <= largestShared;
    texture.handle = texture.place ? m_sheet : create(size);
    if (!texture.handle)
        fail("cannot make a texture: {}", SDL_GetError());
    texture.span = Vec2((texture.place ? glm::ivec2(SheetSpace::side) : size) << halvings);
    texture.bytes = texture.place ? 0 : size_t(size.x) * size.y * 4;
    return texture;
}

void TextureCache::fill(const Texture& texture, const Pixels& pixels)
{
    if (glm::ivec2(pixels.width(), pixels.height()) != texture.size)
        fail("a picture of {} x {} does not fill a texture of {} x {}", pixels.width(), pixels.height(), texture.size.x,
             texture.size.y);
    const SDL_Rect area{texture.corner().x, texture.corner().y, texture.size.x, texture.size.y};
    SDL_UpdateTexture(texture.handle.get(), &area, pixels.bytes(), texture.size.x * 4);
}

// The first pages that a frame draws are read while it is drawn, and those that have been read are uploaded as each
// new one is asked for. The rest wait for the end of the frame.
void TextureCache::read(Unread unread)
{
    if (!m_reader)
        m_reader = std::make_unique<Reader>(*this);
    fillRead(false);
    if (m_reader->hasRoom())
        m_reader->add(std::move(unread));
    else
        m_unread.push_back(std::move(unread));
}

// A page that could not be read leaves its texture unmade, and the fault is passed on by finishFrame.
void TextureCache::fillRead(bool waitForAll)
{
    if (!m_reader)
        return;
    for (const auto& job : m_reader->takeDone(waitForAll)) {
        if (job->fault) {
            *job->unread.texture = {};
            if (!m_readFault)
                m_readFault = job->fault;
        } else {
            fill(*job->unread.texture, job->pixels);
        }
    }
}

// The pages that a frame first draws, as a new scene draws dozens, are read and prepared on several threads: each
// page once, however many sizes and tones of it are drawn. Only the uploads stay on this thread.
void TextureCache::finishFrame()
{
    // What was added to a page after it was last asked for in this frame, as glyphs are.
    for (auto& [key, entry] : m_entries) {
        const std::shared_ptr<TexturePage> page = entry.page.lock();
        for (auto& [variant, texture] : entry.textures) {
            if (page && texture.handle && texture.patchesApplied < page->patches.size())
                applyPatches(*page, variant.first, texture);
        }
    }
    fillRead(true);
    std::exception_ptr fault = std::exchange(m_readFault, nullptr);
    if (!m_unread.empty()) {
        const std::vector<Unread> unread = std::exchange(m_unread, {});
        std::vector<const TexturePage*> pages;
        for (const Unread& it : unread) {
            if (std::ranges::find(pages, it.page.get()) == pages.end())
                pages.push_back(it.page.get());
        }
        // A few pages at a time, so that no more than those are held in memory at once.
        std::vector<Pixels> ready(unread.size());
        std::vector<bool> filled(unread.size());
        // A page that cannot be read leaves its textures unmade, to be tried again when next drawn, as it would have
        // been.
        try {
            readAndFill(unread, pages, ready, filled);
        } catch (...) {
            for (size_t i = 0; i < unread.size(); ++i) {
                if (!filled[i])
                    *unread[i].texture = {};
            }
            fault = fault ? fault : std::current_exception();
        }
    }
    if (fault)
        std::rethrow_exception(fault);
}

void TextureCache::readAndFill(const std::vector<Unread>& unread, const std::vector<const TexturePage*>& pages,
                               std::vector<Pixels>& ready, std::vector<bool>& filled)
{
    for (size_t first = 0; first < pages.size(); first += pagesReadTogether) {
        const size_t count = std::min(pagesReadTogether, pages.size() - first);
        const auto read = [&](size_t index) {
            const TexturePage* page = pages[first + index];
            const Pixels source = Pixels::load(page->file);
            for (size_t i = 0; i < unread.size(); ++i) {
                if (unread[i].page.get() == page)
                    ready[i] = prepared(source, unread[i].tone, unread[i].halvings);
            }
        };
        inParallel(count, readingThreads, read);
        for (size_t i = 0; i < unread.size(); ++i) {
            if (!ready[i].empty()) {
                fill(*unread[i].texture, std::exchange(ready[i], {}));
                filled[i] = true;
            }
        }
    }
}

void TextureCache::endFrame()
{
    std::erase_if(m_entries, [](const auto& entry) { return entry.second.page.expired(); });
    returnToSheet();
    while (bytes() > budget && dropIdlest(false))
        continue;
    ++m_frame;
}

// A page that found the sheet full, as it is while one scene gives way to the next, has a texture of its own. Once it
// is idle, or there is room again, that is dropped, and the page comes back onto the sheet when it is next drawn:
// one page a frame, as each is decoded again.
void TextureCache::returnToSheet()
{
    bool moved = false;
    for (auto& [page, entry] : m_entries) {
        for (auto& [variant, texture] : entry.textures) {
            if (!texture.handle || !texture.fitsSheet)
                continue;
            const bool idle = m_frame - texture.lastUsed >= leastIdleFrames;
            const bool movable = !moved && texture.lastUsed == m_frame && placeOnSheet(texture.size);
            if (idle || movable)
                texture = {};
            moved = moved || movable;
        }
    }
}

// False if all are in use.
bool TextureCache::dropIdlest(bool onSheet)
{
    Texture* idlest = nullptr;
    for (auto& [page, entry] : m_entries) {
        for (auto& [variant, texture] : entry.textures) {
            if (texture.handle && bool(texture.place) == onSheet && (!idlest || texture.lastUsed < idlest->lastUsed))
                idlest = &texture;
        }
    }
    if (!idlest || m_frame - idlest->lastUsed < leastIdleFrames)
        return false;
    *idlest = {};
    return true;
}

size_t TextureCache::bytes() const
{
    size_t total = m_sheet ? size_t(SheetSpace::side) * SheetSpace::side * 4 : 0;
    for (const auto& [page, entry] : m_entries) {
        for (const auto& [variant, texture] : entry.textures)
            total += texture.bytes;
    }
    return total;
}
