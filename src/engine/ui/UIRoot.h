// The top of a tree of widgets. Its node stays at the origin and is as large as the screen, in stage units.
// Roots draw above the world, by order; one inside another lifts its branch out to that order and keeps its size.
#pragma once

#include "engine/scene/Component.h"

struct DrawState;

class UIRoot : public Component {
public:
    static std::vector<UIRoot*> backToFront(); // the active ones
    // Every visible node under any root, in the order of drawing.
    static void visitBackToFront(const std::function<void(Node&, const DrawState&)>& visit);

    int order() const { return m_order; }
    void setOrder(int order) { m_order = order; }
    void fitScreen();

    void declare(Fields& fields) override;

protected:
    void onCreated() override { fitScreen(); }
    void onEnabled() override;
    void onDisabled() override;

private:
    int m_order = 0;
};
