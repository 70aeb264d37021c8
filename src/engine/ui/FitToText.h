// Sizes its node to a label's text plus padding: the label's own node, or a bubble or name plate round it.
#pragma once

#include "engine/ui/Layout.h"

class Label;

class FitToText : public Layout {
public:
    enum class Axis { Width, Height, Both };

    void arrange() override;
    void declare(Fields& fields) override;

private:
    Vec2 measure(float wrapWidth);

    Ref<Label> m_label; // else the first on or below this node
    Axis m_axis = Axis::Width;
    Vec2 m_minSize{0};
    float m_maxWidth = 0;

    // It arranges at every step, and setting the text is the costly part.
    struct Measurement {
        std::string text;
        float fontSize = -1, wrapWidth = 0;
        Vec2 size{0};
    } m_last;
};

constexpr const char* fieldNames(FitToText::Axis)
{
    return "width height both";
}
