#include "engine/ui/Fonts.h"

#include "engine/assets/Assets.h"

#include <SDL_ttf.h>
#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int measuringSize = 500;
constexpr size_t helpingThreads = 3;

// Faces are opened and closed one at a time, as the font library asks; each is then used by one thread only.
std::mutex opening;

Fonts::Bitmap rendered(TTF_Font* handle, char32_t character)
{
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(handle, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};
    // The surface is widened for ink that lies left of the pen or above the ascent.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(handle, character, &left, nullptr, nullptr, &top, nullptr);
    Fonts::Bitmap bitmap{Pixels(surface->w, surface->h),
                         Vec2(std::max(-left, 0), std::max(TTF_FontAscent(handle), top))};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.bytes(), surface->w * 4);
    return bitmap;
}

} // namespace

// A face's file, mapped into memory. The font library reads a glyph's outline whenever the glyph is measured or drawn,
// and from the file itself each of those reads would cost a seek and a read of the system's.
class Fonts::FaceFile {
public:
    explicit FaceFile(const std::filesystem::path& file)
    {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        const off_t size = descriptor < 0 ? -1 : lseek(descriptor, 0, SEEK_END);
        void* bytes = size > 0 ? mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
        if (descriptor >= 0)
            close(descriptor);
        if (bytes == MAP_FAILED)
            fail("cannot read {}", file.native());
        m_bytes = bytes;
        m_size = size_t(size);
    }
    FaceFile(const FaceFile&) = delete;
    ~FaceFile() { munmap(m_bytes, m_size); }

    SDL_RWops* reader() const { return SDL_RWFromConstMem(m_bytes, int(m_size)); }

private:
    void* m_bytes = nullptr;
    size_t m_size = 0;
};

// Opening a face costs far more than setting its size, so glyphs of every size are drawn from one.
class Fonts::Font {
public:
    Font(const FaceFile& file, int pixelSize) : handle(open(file, pixelSize)), m_pixelSize(pixelSize) {}
    ~Font()
    {
        const std::lock_guard lock(opening);
        TTF_CloseFont(handle);
    }

    TTF_Font* at(int pixelSize)
    {
        if (pixelSize != m_pixelSize && TTF_SetFontSize(handle, pixelSize) != 0)
            fail("cannot set a font's size to {}: {}", pixelSize, TTF_GetError());
        m_pixelSize = pixelSize;
        return handle;
    }

    TTF_Font* const handle;

private:
    static TTF_Font* open(const FaceFile& file, int pixelSize)
    {
        const std::lock_guard lock(opening);
        TTF_Font* handle = TTF_OpenFontRW(file.reader(), 1, pixelSize);
        if (!handle)
            fail("cannot open a font: {}", TTF_GetError());
        TTF_SetFontHinting(handle, TTF_HINTING_NONE);
        return handle;
    }

    int m_pixelSize;
};

// Fonts of its own, for drawing glyphs on another thread.
class Fonts::Pen {
public:
    Bitmap render(const Stroke& stroke, int pixelSize)
    {
        if (!stroke.file)
            return {};
        std::unique_ptr<Font>& font = m_fonts[stroke.file];
        if (!font)
            font = std::make_unique<Font>(*stroke.file, pixelSize);
        return rendered(font->at(pixelSize), stroke.character);
    }

private:
    std::map<const FaceFile*, std::unique_ptr<Font>> m_fonts;
};

Fonts::Fonts() : m_helpers(helpingThreads)
{
    if (TTF_Init() != 0)
        fail("cannot start the font library: {}", TTF_GetError());
}

Fonts::~Fonts()
{
    m_helpers.waitUntilIdle();
    m_pens.clear();
    m_fonts.clear();
    TTF_Quit();
}

const Fonts::FaceFile& Fonts::file(Face face)
{
    std::unique_ptr<FaceFile>& file = m_files[face];
    if (!file)
        file =
            std::make_unique<FaceFile>(Assets::get().path(face == Face::Text ? "fonts/text.ttf" : "fonts/digits.otf"));
    return *file;
}

// Measures come from a face of their own, so that they do not change its size between glyphs.
Fonts::Font& Fonts::font(Face face, int pixelSize)
{
    std::unique_ptr<Font>& font = m_fonts[{face, pixelSize == measuringSize}];
    if (!font)
        font = std::make_unique<Font>(file(face), pixelSize);
    font->at(pixelSize);
    return *font;
}

const Fonts::Metrics& Fonts::metrics(char32_t character)
{
    if (const auto known = m_metrics.find(character); known != m_metrics.end())
        return known->second;
    const bool latin = character < 0x80;
    for (Face face : {latin ? Face::Digits : Face::Text, latin ? Face::Text : Face::Digits}) {
        TTF_Font* handle = font(face, measuringSize).handle;
        int advance = 0;
        if (character >= ' ' && TTF_GlyphIsProvided32(handle, character)
            && TTF_GlyphMetrics32(handle, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            return m_metrics[character] = {face, float(advance) / measuringSize, true};
    }
    return m_metrics[character] = {.advance = character < ' ' ? 0.0f : 1.0f};
}

float Fonts::weight(char32_t character, bool bold)
{
    if (metrics(character).face == Face::Digits)
        return bold ? -0.004f : -0.018f;
    return bold ? 0.024f : 0.011f;
}

Fonts::Stroke Fonts::stroke(char32_t character)
{
    if (!has(character))
        return character < ' ' ? Stroke() : stroke(U'□');
    return {&file(metrics(character).face), character};
}

Fonts::Bitmap Fonts::render(char32_t character, int pixelSize)
{
    return render(stroke(character), pixelSize);
}

Fonts::Bitmap Fonts::render(const Stroke& stroke, int pixelSize)
{
    return stroke.file ? rendered(font(metrics(stroke.character).face, pixelSize).handle, stroke.character) : Bitmap();
}

// This thread draws too, with its own fonts. Whatever could not be drawn so is drawn again here, and fails here.
std::vector<Fonts::Bitmap> Fonts::renderAll(const std::vector<std::pair<char32_t, int>>& glyphs)
{
    std::vector<Stroke> strokes;
    for (const auto& [character, pixelSize] : glyphs)
        strokes.push_back(stroke(character));
    std::vector<std::optional<Bitmap>> drawn(glyphs.size());
    std::atomic<size_t> next = 0;
    const auto drawWith = [&](const auto& render) {
        for (size_t i; (i = next++) < glyphs.size();)
            drawn[i] = render(strokes[i], glyphs[i].second);
    };
    const size_t helpers = std::min(helpingThreads, glyphs.size() / 2);
    while (m_pens.size() < helpers)
        m_pens.push_back(std::make_unique<Pen>());
    const auto tryDrawingWith = [&](const auto& render) {
        try {
            drawWith(render);
        } catch (...) {
        }
    };
    for (size_t i = 0; i < helpers; ++i) {
        m_helpers.add([&, &pen = *m_pens[i]] {
            tryDrawingWith([&](const Stroke& stroke, int pixelSize) { return pen.render(stroke, pixelSize); });
        });
    }
    tryDrawingWith([&](const Stroke& stroke, int pixelSize) { return render(stroke, pixelSize); });
    m_helpers.waitUntilIdle();
    std::vector<Bitmap> bitmaps;
    for (size_t i = 0; i < glyphs.size(); ++i)
        bitmaps.push_back(drawn[i] ? std::move(*drawn[i]) : render(strokes[i], glyphs[i].second));
    return bitmaps;
}
