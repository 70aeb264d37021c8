// The base of components that place or size nodes. Active ones are arranged at the end of each step, deepest first.
#pragma once

#include "engine/scene/Component.h"

// "left top right bottom", "x y", or one number for all.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
};
void parseField(std::string_view text, Padding& value);

class Layout : public Component {
public:
    static void arrangeAll(); // for code that needs the result before the step ends
    virtual void arrange() = 0;

    void declare(Fields& fields) override;

protected:
    void onEnabled() override;
    void onDisabled() override;

    Rect innerRect() const;
    std::vector<Node*> shownChildren() const;
    void resize(Vec2 size) const;
    static void place(Node& child, Vec2 centre);

    Padding m_padding;
};
