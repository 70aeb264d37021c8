#include "engine/render/Pixels.h"

#include "base/Fault.h"

#include <SDL_image.h>
#include <glm/vec4.hpp>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixels adopt(SDL_Surface* loaded, std::string_view source)
{
    const Surface original(loaded, SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba)
        fail("cannot read {}: {}", source, SDL_GetError());
    Pixels pixels(rgba->w, rgba->h);
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.bytes() + y * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    return pixels;
}

uint8_t toByte(float value)
{
    return uint8_t(std::lround(clamp01(value) * 255));
}

// The source pixels that one pixel of the result covers, under a tent as wide as the larger of the two.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Footprint> footprints(int from, int to)
{
    const float ratio = float(from) / float(to), radius = std::max(ratio, 1.0f);
    std::vector<Footprint> result(to);
    for (int i = 0; i < to; ++i) {
        const float centre = (float(i) + 0.5f) * ratio - 0.5f;
        Footprint& footprint = result[i];
        footprint.first = std::max(0, int(std::ceil(centre - radius)));
        for (int at = footprint.first; at < from && float(at) < centre + radius; ++at)
            footprint.weights.push_back(1 - std::abs(float(at) - centre) / radius);
        const float total = std::accumulate(footprint.weights.begin(), footprint.weights.end(), 0.0f);
        for (float& weight : footprint.weights)
            weight /= total;
    }
    return result;
}

struct PngReader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;

    ~PngReader()
    {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file)
            std::fclose(file);
    }
};

// libpng reports an error by jumping back to where it was called, so these two hold nothing that must be destroyed.
bool readHeader(png_structp png, png_infop info, std::FILE* file)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    return true;
}

bool readRows(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    return true;
}

// Nothing if the file is not an 8-bit RGBA PNG without interlacing, or cannot be read that way.
std::optional<Pixels> loadPlainRgba(const std::filesystem::path& path)
{
    PngReader reader;
    reader.file = std::fopen(path.c_str(), "rb");
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, png_const_charp) {});
    reader.info = reader.png ? png_create_info_struct(reader.png) : nullptr;
    if (!reader.file || !reader.info || !readHeader(reader.png, reader.info, reader.file))
        return std::nullopt;
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    if (png_get_color_type(reader.png, reader.info) != PNG_COLOR_TYPE_RGBA
        || png_get_bit_depth(reader.png, reader.info) != 8
        || png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE || width > 1 << 14 || height > 1 << 14)
        return std::nullopt;
    Pixels pixels{int(width), int(height)};
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = pixels.bytes() + size_t(y) * width * 4;
    if (!readRows(reader.png, rows.data()))
        return std::nullopt;
    return pixels;
}

} // namespace

Pixels::Pixels(int width, int height, Color fill) : m_width(width), m_height(height)
{
    if (width < 0 || height < 0)
        fail("a picture cannot be {} x {}", width, height);
    m_bytes.resize(size_t(width) * height * 4);
    if (fill == Color::black(0))
        return;
    const uint8_t pixel[] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (size_t i = 0; i < m_bytes.size(); i += 4)
        std::memcpy(bytes() + i, pixel, 4);
}

// Atlas pages are megabytes each, so a PNG is decoded straight into place, with no surface in between. Those of 8-bit
// RGBA, which the baker writes, are read row by row without the stream's checksum, which costs a fifth of the time:
// the chunks' own checksums still guard them.
Pixels Pixels::load(const std::filesystem::path& file)
{
    if (std::optional<Pixels> pixels = loadPlainRgba(file))
        return std::move(*pixels);
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        return adopt(IMG_Load(file.c_str()), file.native());
    png.format = PNG_FORMAT_RGBA;
    Pixels pixels(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, pixels.bytes(), 0, nullptr))
        fail("cannot read {}: {}", file.native(), png.message);
    return pixels;
}

Pixels Pixels::decode(std::string_view bytes)
{
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), "a picture");
}

Color Pixels::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        fail("({}, {}) is outside a picture of {} x {}", x, y, m_width, m_height);
    const uint8_t* pixel = bytes() + (size_t(m_height - 1 - y) * m_width + x) * 4;
    return Color::hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2], float(pixel[3]) / 255);
}

Pixels Pixels::cropped(int x, int y, int width, int height) const
{
    Pixels result(width, height);
    const int left = std::max(x, 0), right = std::min(x + width, m_width), top = m_height - y - height;
    for (int row = std::max(top, 0); left < right && row < std::min(top + height, m_height); ++row) {
        std::memcpy(result.bytes() + (size_t(row - top) * width + left - x) * 4,
                    bytes() + (size_t(row) * m_width + left) * 4, size_t(right - left) * 4);
    }
    return result;
}

Pixels Pixels::resized(int width, int height) const
{
    Pixels result(width, height);
    if (empty() || result.empty())
        return result;
    const std::vector<Footprint> columns = footprints(m_width, width), rows = footprints(m_height, height);
    uint8_t* out = result.bytes();
    for (const Footprint& row : rows) {
        for (const Footprint& column : columns) {
            glm::vec4 sum(0); // weighted by alpha, so that clear pixels lend no colour
            for (size_t j = 0; j < row.weights.size(); ++j) {
                const uint8_t* in = bytes() + ((row.first + j) * m_width + column.first) * 4;
                for (float weight : column.weights) {
                    sum += glm::vec4(in[0], in[1], in[2], 1) * (float(in[3]) * weight * row.weights[j]);
                    in += 4;
                }
            }
            for (int channel = 0; channel < 3; ++channel)
                *out++ = sum.a > 0 ? toByte(sum[channel] / sum.a / 255) : 0;
            *out++ = toByte(sum.a / 255);
        }
    }
    return result;
}

void Pixels::writePng(const std::filesystem::path& file) const
{
    std::error_code ignored; // the write reports it
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes()), m_width, m_height, 32,
                                                             m_width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        fail("cannot write {}: {}", file.native(), SDL_GetError());
}
