/*
 * Holds pictures as RGBA pixels whose colours are not multiplied by alpha, and converts them from
 * SVG and to and from PNG. The rest prepares sprites for an atlas: finding the visible part,
 * cutting it out, giving clear texels a colour and pasting with a border. Library failures are
 * turned into Faults.
 */
#include "bake/art/Image.h"

#include "base/Fault.h"

#include <librsvg/rsvg.h>
#include <png.h>

namespace {

// Cairo stores colours multiplied by alpha, in one word with alpha on top. Dividing with rounding
// undoes it: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The limit of 255 catches a channel
// larger than its alpha.
Pixel unpremultiply(uint32_t argb)
{
    const uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// Takes over the error: the text is copied before it is freed, and only its first line is passed
// on.
[[noreturn]] void failWith(GError* error)
{
    const std::string message = error ? error->message : "the picture cannot be drawn";
    g_clear_error(&error);
    throw Fault(message.substr(0, message.find('\n')));
}

} // namespace

Image Image::fromSvg(std::string_view document, int width, int height)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg)
        failWith(error);

    // Starts as zeros, which is fully transparent. Cairo draws straight into this buffer, so it
    // has to outlive the surface.
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(svg.get(), canvas, &viewport, &error);
    // Released before the result is checked, so that a failed drawing frees them too.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn)
        failWith(error);

    Image image(width, height);
    std::ranges::transform(argb, image.m_pixels.begin(), unpremultiply);
    return image;
}

Image Image::fromPng(std::string_view bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        fail("damaged picture: {}", png.message);
    // Set between the two reads: the first fills in the size, and the second converts whatever the
    // file holds to this format, four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.m_pixels.data(), 0, nullptr))
        fail("damaged picture: {}", png.message);
    return image;
}

std::string Image::toPng() const
{
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(m_width),
                  .height = static_cast<png_uint_32>(m_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the encoded size, so one write is enough. The write then sets `size` to
    // the true length, to which the string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, m_pixels.data(), 0, nullptr))
        fail("cannot encode a picture: {}", png.message);
    bytes.resize(size);
    return bytes;
}

PixelRect Image::visibleBounds() const
{
    // Starts inside out, so that the first visible pixel sets both corners. If there is none,
    // `high` stays at -1.
    glm::ivec2 low(m_width, m_height);
    glm::ivec2 high(-1);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y).a == 0)
                continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    // A fully clear picture still yields one pixel, so that no later step meets an empty one.
    if (high.x < 0)
        return {0, 0, 1, 1};
    // Adds one pixel on each side where the picture has it, and makes `high` exclusive: visible
    // columns 5 to 9 give x 4 and width 7.
    low = glm::max(low - 1, 0);
    high = glm::min(high + 2, {m_width, m_height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The rectangle must lie within the picture; rows are copied without a check.
Image Image::cropped(PixelRect rect) const
{
    Image part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        std::copy_n(&at(rect.x, rect.y + y), rect.width, &part.at(0, y));
    return part;
}

void Image::bleed()
{
    // Bilinear filtering reaches one texel, so the nearest ring is enough.
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y).a != 0)
                continue;
            Pixel strongest;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_height - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_width - 1); ++column)
                    if (at(column, row).a > strongest.a)
                        strongest = at(column, row);
            // Alpha stays 0, so a texel filled here is not picked as a source for its neighbours
            // and the pass can work in place.
            at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

// Repeats the edge texels outwards, so that filtering at a sprite's edge does not reach its
// neighbour. The target needs room for the border on all sides.
void Image::paste(const Image& source, int left, int top, int border)
{
    for (int y = -border; y < source.m_height + border; ++y) {
        // Rows above and below the source repeat its first and last row, which fills the corners
        // as well.
        const Pixel* from = &source.at(0, std::clamp(y, 0, source.m_height - 1));
        Pixel* to = std::fill_n(&at(left - border, top + y), border, from[0]);
        to = std::copy_n(from, source.m_width, to);
        std::fill_n(to, border, from[source.m_width - 1]);
    }
}
