/*
 * Sets the display's size and derives the stage's scale from it.
 */
#include "engine/render/Screen.h"

#include "engine/ui/UIRoot.h"

void Screen::resize(int width, int height)
{
    // Never zero, as stageSize() divides by the scale.
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    for (UIRoot* root : UIRoot::backToFront())
        root->fitScreen();
}

float Screen::stageScale() const
{
    return std::min(float(m_width) / designWidth, float(m_height) / designHeight);
}
