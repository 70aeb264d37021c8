// The game's two typefaces as one: Latin letters and digits from the sturdier, all else from the rounded one, and each
// standing in for what the other lacks. Measures are in ems and need no renderer.
#pragma once

#include "engine/render/Pixels.h"
#include "engine/scene/Engine.h"

#include <map>

class Fonts : public System {
public:
    struct Bitmap {
        Pixels pixels;
        Vec2 origin{0}; // the pen's place on the baseline, from the top left
    };

    Fonts();
    ~Fonts() override;
    static Fonts& get() { return Engine::system<Fonts>(); }

    bool has(char32_t character) { return metrics(character).exists; }
    float advance(char32_t character) { return metrics(character).advance; }
    // How far the strokes must grow for the two faces to look equally heavy.
    float weight(char32_t character, bool bold);
    Bitmap render(char32_t character, int pixelSize);

private:
    enum class Face { Text, Digits };
    struct Metrics {
        Face face = Face::Text;
        float advance = 0;
        bool exists = false;
    };
    class FaceFile;
    class Font;

    const Metrics& metrics(char32_t character);
    Font& font(Face face, int pixelSize);

    std::map<Face, std::unique_ptr<FaceFile>> m_files;               // shared by the two fonts of a face
    std::map<std::pair<Face, bool>, std::unique_ptr<Font>> m_fonts; // for measuring, or for drawing
    std::unordered_map<char32_t, Metrics> m_metrics;
};
