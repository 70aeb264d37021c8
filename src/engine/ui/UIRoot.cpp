/*
 * Keeps a list of the enabled roots and walks their trees for drawing, parents before children and
 * lower orders first. Enabling adds a root to the list and disabling removes it.
 */
#include "engine/ui/UIRoot.h"

#include "engine/render/ActiveList.h"
#include "engine/render/DrawState.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

namespace {

void visitBranch(Node& node, const DrawState& state, const std::function<void(Node&, const DrawState&)>& visit)
{
    visit(node, state);
    for (Node* child : node.children()) {
        // A nested root is skipped because the list already holds it, and it would otherwise be
        // visited twice.
        if (child->isShown() && !child->tryGet<UIRoot>())
            visitBranch(*child, state.entering(*child), visit);
    }
}

} // namespace

std::vector<UIRoot*> UIRoot::backToFront()
{
    // Sorting a copy leaves the list in the order of enabling, which the stable sort keeps between
    // equal orders.
    std::vector<UIRoot*> roots = ActiveList<UIRoot>::get();
    std::ranges::stable_sort(roots, {}, &UIRoot::order);
    return roots;
}

void UIRoot::visitBackToFront(const std::function<void(Node&, const DrawState&)>& visit)
{
    for (const UIRoot* root : backToFront())
        visitBranch(root->node(), DrawState::of(root->node()), visit);
}

void UIRoot::fitScreen()
{
    // The search starts at the parent, so that a root does not find itself.
    if (!node().parent() || !node().parent()->findInParents<UIRoot>())
        node().setSize(Screen::get().stageSize());
}

void UIRoot::declare(Fields& fields)
{
    fields.add("order", m_order);
}

void UIRoot::onEnabled()
{
    ActiveList<UIRoot>::get().push_back(this);
    fitScreen();
}

void UIRoot::onDisabled()
{
    std::erase(ActiveList<UIRoot>::get(), this);
}
