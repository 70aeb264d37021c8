// Lines up the shown children, downwards or to the right, each at its own size.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

class StackLayout : public Layout {
public:
    void arrange() override;
    void declare(Fields& fields) override;

private:
    bool m_horizontal = false;
    bool m_fit = true; // the node grows and shrinks along the line to hold them
    float m_spacing = 0;
    Alignment m_align;
};
