/*
 * Loads, resamples, crops and saves pictures held as one block of RGBA bytes, top row first.
 * load() goes from the narrowest reader to the most general: inflating an unfiltered page whole,
 * then libpng, then SDL_image, each passing on a file it does not recognise, and the last ending
 * in fail(). at() and cropped() count y from the bottom, so they turn it over before touching the
 * bytes.
 */
#include "engine/render/Pixels.h"

#include "base/Fault.h"
#include "base/Text.h"

#include <SDL_image.h>
#include <glm/vec4.hpp>
#include <libdeflate.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <optional>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixels adopt(SDL_Surface* loaded, std::string_view source)
{
    // Takes ownership of the surface it is given. Null, from a failed load, leads to the same
    // error as a failed conversion.
    const Surface original(loaded, SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba)
        fail("cannot read {}: {}", source, SDL_GetError());
    Pixels pixels(rgba->w, rgba->h);
    const size_t row = size_t(rgba->w) * 4;
    // SDL may pad its rows, so pitch can exceed width times 4, and the rows are copied one at a
    // time.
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
    // When shrinking, the tent widens with the ratio so that every source pixel counts; when
    // enlarging, its radius stays 1, which is linear interpolation.
    const float ratio = float(from) / float(to), radius = std::max(ratio, 1.0f);
    std::vector<Footprint> result(to);
    for (int i = 0; i < to; ++i) {
        // Maps the centre of the result's pixel to a source index. From 4 to 2, result 0 is
        // centred on 0.5 and takes pixels 0 to 2 with weights 0.75, 0.75 and 0.25 before scaling.
        const float centre = (float(i) + 0.5f) * ratio - 0.5f;
        Footprint& footprint = result[i];
        footprint.first = std::max(0, int(std::ceil(centre - radius)));
        for (int at = footprint.first; at < from && float(at) < centre + radius; ++at)
            footprint.weights.push_back(1 - std::abs(float(at) - centre) / radius);
        // At a border part of the tent is lost, and dividing by the total keeps the brightness.
        const float total = std::accumulate(footprint.weights.begin(), footprint.weights.end(), 0.0f);
        for (float& weight : footprint.weights)
            weight /= total;
    }
    return result;
}

uint32_t bigEndian(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// The baker writes its pages as 8-bit RGBA with no filter on any row. Those are inflated whole here, which is several
// times faster than row by row; anything else is nothing, for the general reader. The stream's checksum is checked.
std::optional<Pixels> loadBakedPage(const std::filesystem::path& path)
{
    const std::optional<std::string> file = text::readFile(path);
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (!file || !file->starts_with(signature))
        return std::nullopt;
    const auto* const bytes = reinterpret_cast<const uint8_t*>(file->data());
    uint32_t width = 0, height = 0;
    std::string stream;
    // A chunk is 4 bytes of length, 4 of type, the body and 4 of checksum, so 12 besides the body.
    // The loop's test also keeps the subtraction below from wrapping.
    for (size_t at = signature.size(); at + 12 <= file->size();) {
        const uint32_t length = bigEndian(bytes + at);
        const std::string_view type(file->data() + at + 4, 4);
        if (length > file->size() - at - 12)
            return std::nullopt;
        const uint8_t* body = bytes + at + 8;
        if (type == "IHDR") {
            // 8-bit RGBA, the one compression and filter method, no interlacing
            if (length != 13 || body[8] != 8 || body[9] != 6 || body[10] != 0 || body[11] != 0 || body[12] != 0)
                return std::nullopt;
            width = bigEndian(body);
            height = bigEndian(body + 4);
        } else if (type == "IDAT") {
            // PNG may split its one compressed stream over several chunks at any point, so they
            // are joined before inflating.
            stream.append(reinterpret_cast<const char*>(body), length);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + size_t(length);
    }
    // Without a header chunk both sizes are still 0. The upper limit, 16384, bounds the buffer
    // about to be allocated.
    if (width == 0 || height == 0 || width > 1 << 14 || height > 1 << 14)
        return std::nullopt;

    const size_t row = size_t(width) * 4;
    std::vector<uint8_t> filtered((row + 1) * height);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With null for the actual size, libdeflate succeeds only if the output fills the buffer
    // exactly, so a short stream is also left to the general reader.
    if (!inflater
        || libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), filtered.data(), filtered.size(),
                                      nullptr)
            != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    // Each row loses the byte that names its filter, so the pixels close up in place.
    for (size_t y = 0; y < height; ++y) {
        // No earlier move has reached this filter byte: at width 1, row 1 moves from bytes 6 to 9
        // into 4 to 7, and row 2 has its filter at byte 10.
        if (filtered[y * (row + 1)] != 0)
            return std::nullopt;
        std::memmove(filtered.data() + y * row, filtered.data() + y * (row + 1) + 1, row);
    }
    filtered.resize(row * height);
    return Pixels::fromRgba(int(width), int(height), std::move(filtered));
}

} // namespace

Pixels::Pixels(int width, int height, Color fill) : m_width(width), m_height(height)
{
    if (width < 0 || height < 0)
        fail("a picture cannot be {} x {}", width, height);
    m_bytes.resize(size_t(width) * height * 4);
    // resize() has already zeroed the bytes, which is clear black.
    if (fill == Color::black(0))
        return;
    const uint8_t pixel[] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (size_t i = 0; i < m_bytes.size(); i += 4)
        std::memcpy(bytes() + i, pixel, 4);
}

// Atlas pages are megabytes each, so a PNG is decoded straight into place, with no surface in between.
Pixels Pixels::load(const std::filesystem::path& file)
{
    if (std::optional<Pixels> pixels = loadBakedPage(file))
        return std::move(*pixels);
    // What libpng will not open as a PNG goes to SDL_image, which reads other formats too.
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        return adopt(IMG_Load(file.c_str()), file.native());
    png.format = PNG_FORMAT_RGBA;
    Pixels pixels(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, pixels.bytes(), 0, nullptr))
        fail("cannot read {}: {}", file.native(), png.message);
    return pixels;
}

Pixels Pixels::fromRgba(int width, int height, std::vector<uint8_t> rgba)
{
    // Other methods index from width and height alone, so the byte count has to match them
    // exactly.
    if (width < 0 || height < 0 || rgba.size() != size_t(width) * height * 4)
        fail("{} bytes are not a picture of {} x {}", rgba.size(), width, height);
    Pixels pixels;
    pixels.m_width = width;
    pixels.m_height = height;
    pixels.m_bytes = std::move(rgba);
    return pixels;
}

Pixels Pixels::decode(std::string_view bytes)
{
    // The 1 has SDL_image close the stream; the bytes themselves are only borrowed while it reads.
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), "a picture");
}

Color Pixels::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        fail("({}, {}) is outside a picture of {} x {}", x, y, m_width, m_height);
    // Rows are stored from the top: at height 10, y = 0 reads row 9.
    const uint8_t* pixel = bytes() + (size_t(m_height - 1 - y) * m_width + x) * 4;
    return Color::hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2], float(pixel[3]) / 255);
}

Pixels Pixels::cropped(int x, int y, int width, int height) const
{
    Pixels result(width, height);
    // top is the crop's first row counted from above: in a picture 100 high, y = 10 and height =
    // 20 give rows 70 to 89. Whatever lies outside the source keeps the result's initial fill.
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
            // Dividing by the summed alpha undoes the weighting: half opaque red and half clear
            // gives full red at alpha 128, not a darker red.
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
    // The surface borrows the bytes and does not free them, and saving only reads them, hence the
    // const_cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes()), m_width, m_height, 32,
                                                             m_width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        fail("cannot write {}: {}", file.native(), SDL_GetError());
}
