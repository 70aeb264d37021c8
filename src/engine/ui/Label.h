// Rich text in its node's rectangle. It wraps at the width and shrinks until it fits; a side of size 0 sets no limit.
// In the world, give its node a scale of 0.01 and measure it in art pixels.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

// Where something sits in a rectangle, as fractions: "left", "top-right", "center" …
struct Alignment {
    Vec2 fraction{0.5f};
};
void parseField(std::string_view text, Alignment& value);

class Label : public Drawable {
public:
    Label();

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);
    void setOutline(float width, Color color);
    void setAlignment(Vec2 fraction);

    // For typing: tags are not characters, and the lines are those of the whole text. -1 shows all.
    int characterCount() const { return int(layout().glyphs.size()); }
    int visibleCharacters() const { return m_visibleCharacters; }
    void setVisibleCharacters(int count) { m_visibleCharacters = count; }

    Vec2 preferredSize(float wrapWidth = 0) const; // at the full font size
    int lineCount() const { return int(layout().lines.size()); }
    // For checks.
    bool fitsBox() const;
    float shrinkage() const;                                 // 1 when it is shown at its full size
    static std::string missingGlyphs(std::string_view text); // the characters that no font has

    Rect localBounds() const override;
    void prepare(const Painter& painter) override;
    void draw(Painter& painter) override;
    void declare(Fields& fields) override;

private:
    enum class Pass { Shadow, Outline, Face };

    const TextLayout& layout() const;
    TextLayout::Style style(float wrapWidth, float scale) const;
    Rect textRect() const;
    size_t shownGlyphs() const;
    float growth(Pass pass, const TextLayout::Glyph& glyph) const;
    std::vector<Pass> passes() const;
    std::vector<GlyphAtlas::Wanted> wantedGlyphs(const Painter& painter) const;
    void drawPass(Painter& painter, Pass pass) const;
    void changed();

    std::string m_text;
    float m_fontSize = 28, m_lineSpacing = 1.3f, m_letterSpacing = 0, m_minScale = 0.6f;
    float m_outline = 0, m_shadow = 0;
    Color m_outlineColor;
    Alignment m_align;
    bool m_wrap = true, m_bold = false;
    int m_visibleCharacters = -1;

    mutable std::optional<TextLayout> m_layout;
    mutable Vec2 m_layoutBox{0};
    mutable float m_layoutScale = 1;
    float m_preparedScale = 0; // the pixels to a unit at which its glyphs were last asked for ahead
};
