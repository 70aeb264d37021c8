/*
 * Keeps the enabled layouts in one list, deepest first, and arranges them in the Layout phase or
 * whenever arrangeAll() is called. Layouts add themselves when enabled and leave when disabled.
 * The helpers below give a derived arrange() its inner rectangle and its shown children, and write
 * a size or position only if it differs, so a settled layout leaves its nodes alone.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace {

class Layouts : public System {
public:
    // By depth when enabled, deepest first, so that a child has its size before its parent places it.
    std::multimap<int, Layout*, std::greater<>> active;

    void step(Phase phase) override
    {
        if (phase == Phase::Layout)
            Layout::arrangeAll();
    }
};

} // namespace

void parseField(std::string_view text, Padding& value)
{
    std::vector<float> numbers;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
        parseField(word, numbers.emplace_back());
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        fail("\"{}\" is not one, two or four numbers", text);
    // The remainder repeats a short list: "8 4" gives left 8, top 4, right 8, bottom 4, and a
    // single number goes to all four sides.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void Layout::arrangeAll()
{
    // The loop walks the live list, so an arrange() must not disable its own layout.
    for (const auto& [depth, layout] : Engine::system<Layouts>().active)
        Engine::guard("layout", layout, [layout = layout] { layout->arrange(); });
}

void Layout::declare(Fields& fields)
{
    fields.add("padding", m_padding);
}

void Layout::onEnabled()
{
    int depth = 0;
    for (const Node* above = &node(); above; above = above->parent())
        ++depth;
    Engine::system<Layouts>().active.emplace(depth, this);
}

void Layout::onDisabled()
{
    // Searches by pointer, since the node's depth may have changed after it was enabled.
    std::erase_if(Engine::system<Layouts>().active, [this](const auto& entry) { return entry.second == this; });
}

Rect Layout::innerRect() const
{
    const Rect rect = node().rect();
    return {rect.min + Vec2(m_padding.left, m_padding.bottom), rect.max - Vec2(m_padding.right, m_padding.top)};
}

std::vector<Node*> Layout::shownChildren() const
{
    std::vector<Node*> shown;
    std::ranges::copy_if(node().children(), std::back_inserter(shown), &Node::isShown);
    return shown;
}

void Layout::resize(Vec2 size) const
{
    if (size != node().size())
        node().setSize(size);
}

void Layout::place(Node& child, Vec2 centre)
{
    // The child's centre is measured from its own origin: for a rectangle from (0, 0) to (40, 20),
    // a centre wanted at (100, 50) puts the origin at (80, 40).
    const Vec2 position = centre - child.rect().centre();
    if (position != child.localPosition())
        child.setLocalPosition(position);
}
