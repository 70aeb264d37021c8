// The game's two typefaces as one: Latin letters and digits from the sturdier, all else from the rounded one, and each
// standing in for what the other lacks. Measures are in ems and need no renderer.
#pragma once

#include "base/Parallel.h"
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
    // The same as render() for each character and pixel size, drawn on a few threads at once.
    std::vector<Bitmap> renderAll(const std::vector<std::pair<char32_t, int>>& glyphs);

private:
    enum class Face { Text, Digits };
    struct Metrics {
        Face face = Face::Text;
        float advance = 0;
        bool exists = false;
    };
    class FaceFile;
    class Font;
    class Pen;
    // What a character is drawn as, and from which face; no face when nothing is drawn.
    struct Stroke {
        const FaceFile* file = nullptr;
        char32_t character = 0;
    };

    const Metrics& metrics(char32_t character);
    const FaceFile& file(Face face);
    Font& font(Face face, int pixelSize);
    Stroke stroke(char32_t character);
    Bitmap render(const Stroke& stroke, int pixelSize);

    std::map<Face, std::unique_ptr<FaceFile>> m_files;              // shared by every font of a face
    std::map<std::pair<Face, bool>, std::unique_ptr<Font>> m_fonts; // for measuring, or for drawing
    std::unordered_map<char32_t, Metrics> m_metrics;
    std::vector<std::unique_ptr<Pen>> m_pens; // for the threads that help renderAll, one each
    WorkQueue m_helpers;                      // last, so that its threads end first
};
