/*
 * Lays out rich text in the node's rectangle and paints it letter by letter with pictures from
 * GlyphAtlas. Drawing and bounds both go through layout(), which keeps its result until the text,
 * the font size or the box changes. prepare() asks the atlas ahead for what drawPass() will fetch,
 * so both must build the same character, pixel size and growth. The setters clear only what they
 * spoil: the layout, the prepared scale, or just the bounds.
 */
#include "engine/ui/Label.h"

#include "base/Utf8.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Fonts.h"

namespace {

constexpr Color ink = Color::hex(0x0F204A);
constexpr float shrinkStep = 0.04f;
// A line that is only a little too long is set smaller, rather than leaving a character or two on the next.
constexpr float leastScaleBeforeWrapping = 0.86f;

// A side of 0 or less sets no limit. The slack absorbs rounding, so that text scaled to exactly
// the box's width still passes: 100.3 fits in 100, 100.6 does not.
bool fits(Vec2 size, Vec2 box)
{
    constexpr float slack = 0.5f;
    return (box.x <= 0 || size.x <= box.x + slack) && (box.y <= 0 || size.y <= box.y + slack);
}

} // namespace

void parseField(std::string_view text, Alignment& value)
{
    // The names stand in rows of three from the bottom up, and the arithmetic below relies on that
    // order: "right" is 5, so column 2 and row 1, which gives (1, 0.5).
    const int index = parseEnum(text, "bottom-left bottom bottom-right left center right top-left top top-right");
    value.fraction = Vec2(index % 3, index / 3) / 2.0f;
}

Label::Label() : m_outlineColor(ink)
{
    setColor(ink);
}

void Label::setText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    changed();
}

void Label::setFontSize(float size)
{
    m_fontSize = size;
    changed();
}

void Label::setOutline(float width, Color color)
{
    m_outline = width;
    m_outlineColor = color;
    // The outline is no part of the layout's style, so the layout stays. growth() does use its
    // width, so the glyphs have to be asked for again.
    m_preparedScale = 0;
    boundsChanged();
}

void Label::setAlignment(Vec2 fraction)
{
    m_align.fraction = fraction;
    boundsChanged();
}

// For changes that can move line breaks or resize letters. A prepared scale of 0 matches no real
// one, so the next prepare() asks for the glyphs again.
void Label::changed()
{
    m_layout.reset();
    m_preparedScale = 0;
    boundsChanged();
}

TextLayout::Style Label::style(float wrapWidth, float scale) const
{
    return {m_fontSize, m_lineSpacing, m_letterSpacing, wrapWidth, scale};
}

// Tries one line at full size, then one line slightly smaller, then wrapped lines at falling
// scales. Each try overwrites m_layout and m_layoutScale, so the last one stays even when it does
// not fit.
const TextLayout& Label::layout() const
{
    const Vec2 box = node().size();
    if (m_layout && box == m_layoutBox)
        return *m_layout;
    m_layoutBox = box;
    const auto fitsAt = [&](float wrapWidth, float scale) {
        m_layoutScale = scale;
        m_layout = TextLayout::of(m_text, style(wrapWidth, scale));
        return fits(m_layout->size, box);
    };
    if (fitsAt(0, 1))
        return *m_layout;
    // In a box 200 wide, a line of 220 gives 0.91 and stays on one line at that scale; a line of
    // 300 gives 0.67 and goes on to wrapping. Without a width limit snug is 0, which skips this
    // step.
    const float snug = box.x / m_layout->size.x;
    if (snug < 1 && snug >= std::max(leastScaleBeforeWrapping, m_minScale) && fitsAt(0, snug))
        return *m_layout;
    // Goes down by 1, 0.96, 0.92 and so on, and tries m_minScale itself last. The second floor,
    // shrinkStep, ends the loop when m_minScale is 0.
    for (float scale = 1; !fitsAt(m_wrap ? box.x : 0, scale) && scale > std::max(m_minScale, shrinkStep);)
        scale = std::max(scale - shrinkStep, m_minScale);
    return *m_layout;
}

Vec2 Label::preferredSize(float wrapWidth) const
{
    return TextLayout::of(m_text, style(wrapWidth, 1)).size;
}

bool Label::fitsBox() const
{
    return fits(layout().size, node().size());
}

float Label::shrinkage() const
{
    // Until layout() has run, m_layoutScale may belong to an earlier text or box.
    layout();
    return m_layoutScale;
}

std::string Label::missingGlyphs(std::string_view text)
{
    std::string missing;
    for (char32_t character : utf8::decode(text)) {
        if (character >= ' ' && !Fonts::get().has(character))
            missing += utf8::encode(character);
    }
    return missing;
}

Rect Label::textRect() const
{
    const Rect box = node().rect();
    // The alignment shares out the spare room: text 120 wide in a box of 200 starts 80 in at
    // fraction 1 and 40 in at 0.5. Text larger than the box has negative room and sticks out by
    // the same rule.
    const Vec2 size = layout().size, corner = box.min + (box.size() - size) * m_align.fraction;
    return {corner, corner + size};
}

Rect Label::localBounds() const
{
    const Rect rect = textRect();
    const float margin = m_outline + m_shadow + m_fontSize / 4;
    return {rect.min - margin, rect.max + margin};
}

// In the order that draw() takes them.
std::vector<Label::Pass> Label::passes() const
{
    std::vector<Pass> passes;
    if (m_shadow > 0)
        passes.push_back(Pass::Shadow);
    if (m_outline > 0)
        passes.push_back(Pass::Outline);
    passes.push_back(Pass::Face);
    return passes;
}

// Once for each text and scale: after that its glyphs are known, unless it is typed out or shrinks.
void Label::prepare(const Painter& painter)
{
    const float scale = painter.pixelScale();
    if (std::exchange(m_preparedScale, scale) != scale)
        GlyphAtlas::get().want(wantedGlyphs(painter));
}

void Label::draw(Painter& painter)
{
    painter.ignoreOwnColor();
    // Each pass covers the whole text before the next begins, so a letter's outline cannot lie
    // over its neighbour's face.
    if (m_shadow > 0)
        drawPass(painter, Pass::Shadow);
    if (m_outline > 0)
        drawPass(painter, Pass::Outline);
    drawPass(painter, Pass::Face);
}

size_t Label::shownGlyphs() const
{
    const size_t all = layout().glyphs.size();
    return m_visibleCharacters < 0 ? all : std::min(all, size_t(m_visibleCharacters));
}

// The outline is turned into a share of the glyph's size: a width of 4 at layout scale 0.5 on a
// glyph of 14 adds 2 / 14, about 0.14. The shadow grows by the same amount. Callers must skip
// glyphs of size 0 before the division.
float Label::growth(Pass pass, const TextLayout::Glyph& glyph) const
{
    const float outline = pass == Pass::Face ? 0 : m_outline * m_layoutScale;
    return Fonts::get().weight(glyph.character, m_bold || glyph.bold) + outline / glyph.size;
}

// Those that the passes will ask for.
std::vector<GlyphAtlas::Wanted> Label::wantedGlyphs(const Painter& painter) const
{
    std::vector<GlyphAtlas::Wanted> wanted;
    const std::vector<TextLayout::Glyph>& glyphs = layout().glyphs;
    for (Pass pass : passes()) {
        for (size_t i = 0; i < shownGlyphs(); ++i) {
            if (glyphs[i].size > 0)
                wanted.push_back({glyphs[i].character, glyphs[i].size * painter.pixelScale(), growth(pass, glyphs[i])});
        }
    }
    return wanted;
}

void Label::drawPass(Painter& painter, Pass pass) const
{
    const TextLayout& text = layout();
    const Rect rect = textRect();
    const size_t shown = shownGlyphs();
    const float top = rect.max.y - (pass == Pass::Shadow ? m_shadow : 0);
    // Only the letters stop at shown. Lines and alignment come from the whole text, so nothing
    // shifts while it is typed out.
    for (const TextLayout::Line& line : text.lines) {
        // Lines are aligned within the text block, not the box: a centred line of 80 in a block of
        // 120 starts 20 in.
        const float left = rect.min.x + (text.size.x - line.width) * m_align.fraction.x;
        for (size_t i = line.begin; i < std::min(line.end, shown); ++i) {
            const TextLayout::Glyph& glyph = text.glyphs[i];
            if (glyph.size <= 0)
                continue;
            const auto& picture =
                GlyphAtlas::get().glyph(glyph.character, glyph.size * painter.pixelScale(), growth(pass, glyph));
            if (!picture.page)
                continue;
            // A letter's own colour wins over the label's, and every pass is then faded by the
            // same alpha().
            Color paint = pass == Pass::Face ? glyph.color.value_or(color().withAlpha(1)) : m_outlineColor;
            paint.a *= alpha();
            const Vec2 pen(left + glyph.x, top - line.baseline);
            painter.glyph(picture.page, {pen + picture.bounds.min * glyph.size, pen + picture.bounds.max * glyph.size},
                          picture.texels, paint);
        }
    }
}

void Label::declare(Fields& fields)
{
    Drawable::declare(fields);
    fields.add("text", m_text);
    fields.add("fontSize", m_fontSize);
    fields.add("align", m_align);
    fields.add("bold", m_bold);
    fields.add("outline", m_outline);
    fields.add("outlineColor", m_outlineColor);
    fields.add("shadow", m_shadow);
    fields.add("wrap", m_wrap);
    fields.add("minScale", m_minScale);
    fields.add("lineSpacing", m_lineSpacing);
    fields.add("letterSpacing", m_letterSpacing);
}
