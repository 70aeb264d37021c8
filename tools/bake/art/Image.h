// A straight-alpha RGBA picture in memory, and the few things that the baker does to one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Image {
public:
    Image(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height) {}

    // Throws a Fault with the renderer's complaint.
    static Image fromSvg(std::string_view document, int width, int height);
    static Image fromPng(std::string_view bytes);
    std::string toPng() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Pixel& at(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }

    // What is visible, with one clear pixel round it where there is room. Never empty.
    PixelRect visibleBounds() const;
    Image cropped(PixelRect rect) const;
    // Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void bleed();
    // Copies a picture in, and repeats its outermost pixels `border` times round it.
    void paste(const Image& source, int left, int top, int border);

private:
    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};
