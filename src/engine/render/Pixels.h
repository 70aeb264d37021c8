// A picture in memory: 8-bit RGBA with straight alpha. Coordinates count from the bottom left.
#pragma once

#include "base/Math.h"

#include <filesystem>
#include <string_view>
#include <vector>

class Pixels {
public:
    Pixels() = default;
    Pixels(int width, int height, Color fill = Color::black(0));
    static Pixels load(const std::filesystem::path& file); // both are a fault for what is not a picture
    static Pixels decode(std::string_view bytes);
    static Pixels fromRgba(int width, int height,
                           std::vector<uint8_t> rgba); // rows from the top, as bytes() gives them

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_bytes.empty(); }
    Color at(int x, int y) const;
    // Rows are stored from the top down, as files and textures hold them.
    uint8_t* bytes() { return m_bytes.data(); }
    const uint8_t* bytes() const { return m_bytes.data(); }

    Pixels cropped(int x, int y, int width, int height) const; // what lies outside the picture is clear
    Pixels resized(int width, int height) const;
    void writePng(const std::filesystem::path& file) const; // makes the folder; a fault if it cannot be written

private:
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_bytes;
};
