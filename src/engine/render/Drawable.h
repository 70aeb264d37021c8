// The base of everything that is drawn. Under a UIRoot it is drawn in tree order; anywhere else it is in the world,
// and is sorted by layer, order, then y (higher is further back), and drawn only while its bounds are on screen.
#pragma once

#include "engine/render/DrawState.h"
#include "engine/scene/Component.h"

class Painter;

class Drawable : public Component {
public:
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }
    Tone tone() const { return m_tone; }
    void setTone(Tone tone) { m_tone = tone; }
    void setGrey(bool grey) { m_tone = grey ? Tone::Grey : Tone::Normal; }
    bool isAdditive() const { return m_additive; }
    void setAdditive(bool additive) { m_additive = additive; }

    SortLayer sortLayer() const { return m_sortLayer; }
    void setSortLayer(SortLayer layer) { m_sortLayer = layer; }
    void setSortLayer(std::string_view name) { m_sortLayer = SortLayer(name); }
    int order() const { return m_order; }
    void setOrder(int order) { m_order = order; }
    float sortOffset() const { return m_sortOffset; } // added to the node's y for sorting

    // What it may cover, in the node's own space. Call boundsChanged() when the answer changes.
    virtual Rect localBounds() const = 0;
    // The painter is set to the node's own space, and already applies colour, tone, masks and opacity.
    virtual void draw(Painter& painter) = 0;
    // Before a frame's drawables are drawn, each that will be is told so, with its painter set as it will be: what
    // they ask for then, such as new glyphs, is made for all of them together.
    virtual void prepare(const Painter& /*painter*/) {}

    // A drawable in the world may also have pieces that sort by themselves, such as a map's trees.
    struct Piece {
        SortLayer layer;
        int order = 0;
        float y = 0; // in the world
        int id = 0;  // handed back to drawPiece
    };
    virtual void listPieces(const Rect& /*visibleWorld*/, std::vector<Piece>& /*pieces*/) {}
    virtual void drawPiece(Painter&, int /*id*/) {}

    void declare(Fields& fields) override;

protected:
    static constexpr Rect everywhere{Vec2(-1e6f), Vec2(1e6f)}; // bounds for one that does its own culling

    void boundsChanged();

    // An override of any of these calls this class's too.
    void onEnabled() override;
    void onDisabled() override;
    void onMoved() override { boundsChanged(); }

private:
    friend class WorldIndex;

    Color m_color;
    Tone m_tone = Tone::Normal;
    bool m_additive = false;
    SortLayer m_sortLayer;
    int m_order = 0;
    float m_sortOffset = 0;
    int m_indexSlot = -1;
};
