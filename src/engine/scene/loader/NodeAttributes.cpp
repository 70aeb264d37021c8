/*
 * Picks out the attributes that belong to a node itself, gathers one value for each name, and sets
 * them on the node. The calls go in the order includes, offer, applyTo: offer does not check the
 * name, and its array has just one slot for each known name, so a name must have passed includes
 * first. Values stay text until applyTo parses them, and so a malformed one comes to light there.
 */
#include "engine/scene/loader/NodeAttributes.h"

#include "base/Number.h"
#include "engine/assets/Markup.h"
#include "engine/scene/Fields.h"

#include <array>

namespace {

struct Placement {
    std::string_view name;
    Rect anchors;
};

// Each entry is the lowest and the highest corner of the anchors, with y counted upwards, so top
// is 1. An axis whose two values are equal does not stretch; fill-x runs from 0 to 1 across and
// stays at 0.5 in height.
constexpr Placement placements[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
};

// Four numbers; two stand for the same pair twice, and one for all.
Rect parseFour(std::string_view source)
{
    const Strings words = text::words(source);
    if (words.empty() || words.size() == 3 || words.size() > 4)
        fail("\"{}\" is not one, two or four numbers", source);
    // The index wraps round the words: from "4 8", at(2) is 4 and at(3) is 8 again. Three words
    // would pair up wrongly, so they are refused above.
    const auto at = [&](size_t i) { return number::toFloat(words[i % words.size()]); };
    return {{at(0), at(1)}, {at(2), at(3)}};
}

Rect parsePlacement(std::string_view source)
{
    for (const Placement& placement : placements) {
        if (placement.name == source)
            return placement.anchors;
    }
    // A word that names no placement is read as numbers, so a misspelt name ends in a fault here.
    return parseFour(source);
}

// Margins are left, top, right, bottom, and count only on an axis that stretches.
void applyMargins(Node& node, const Rect& margins)
{
    // parseFour put left and top into min, right and bottom into max. They are grouped anew by
    // axis: low is left and bottom, high is right and top.
    const Vec2 low(margins.min.x, margins.max.y), high(margins.max.x, margins.min.y);
    Vec2 delta = node.sizeDelta(), position = node.anchoredPosition();
    for (const int axis : {0, 1}) {
        if (node.anchors().size()[axis] == 0)
            continue;
        delta[axis] = -(low[axis] + high[axis]);
        // With left 10, right 20 and a pivot of 0.5, delta is -30 and the position moves by 10 -
        // 15 = -5, which leaves the left edge 10 inside its anchor.
        position[axis] += low[axis] + delta[axis] * node.pivot()[axis];
    }
    node.setSizeDelta(delta);
    node.setAnchoredPosition(position);
}

template <class T>
T parsed(std::string_view source)
{
    T value{};
    parseField(source, value);
    return value;
}

void applyAttribute(Node& node, std::string_view name, const std::string& value)
{
    if (name == "name")
        node.setName(value);
    else if (name == "pos")
        node.setAnchoredPosition(parsed<Vec2>(value));
    else if (name == "size")
        node.setSizeDelta(parsed<Vec2>(value));
    else if (name == "tag")
        node.setTag(value);
    else if (name == "layer")
        node.setLayer(value);
    else if (name == "shown")
        node.setShown(parsed<bool>(value));
    else if (name == "rot")
        node.setLocalRotation(parsed<float>(value));
    else if (name == "scale")
        node.setScale(parsed<Vec2>(value));
    else if (name == "pivot")
        node.setPivot(parsePlacement(value).centre());
    else if (name == "anchor")
        node.setAnchors(parsePlacement(value));
    else if (name == "margin")
        applyMargins(node, parseFour(value));
}

} // namespace

// Asked of every attribute of every element: most are not, and differ in their first letter or their length.
bool NodeAttributes::includes(std::string_view name)
{
    // Four letters share a slot, and bit n says that some name there has n letters. The slot of q
    // to t has bits 3, 4 and 5, so "text" passes this sieve and is turned away by the full
    // comparison.
    static constexpr auto ofSize = [] {
        std::array<uint32_t, 8> lengths{}; // of the names, by first letter
        for (std::string_view known : names)
            lengths[size_t(known.front() - 'a') / 4] |= 1u << known.size();
        return lengths;
    }();
    // The length is tested before the shift, since shifting 32 bits by more than 31 is undefined.
    if (name.empty() || name.front() < 'a' || name.front() > 'z' || name.size() > 31
        || !(ofSize[size_t(name.front() - 'a') / 4] & (1u << name.size())))
        return false;
    // The first letter before the rest: names of the same length mostly differ in it.
    return std::ranges::any_of(names, [name](std::string_view known) {
        return known.size() == name.size() && known.front() == name.front() && known == name;
    });
}

void NodeAttributes::offer(std::string_view name, std::string value, const Markup& writtenIn)
{
    if (find(name))
        return;
    Attribute& added = m_values[m_count++];
    // The name is kept as a view and the element as a pointer, so both must outlive this set.
    added.name = name;
    added.value = std::move(value);
    added.writtenIn = &writtenIn;
}

const std::string* NodeAttributes::find(std::string_view name) const
{
    const auto found = std::ranges::find(given(), name, &Attribute::name);
    return found == given().end() ? nullptr : &found->value;
}

// The margins come last, since they depend on the rest.
void NodeAttributes::applyTo(Node& node) const
{
    // applyMargins reads the anchors, pivot, size and position, so a margin written before the
    // anchor still has to wait for it.
    for (const bool margins : {false, true}) {
        for (const Attribute& attribute : given()) {
            try {
                if ((attribute.name == "margin") == margins)
                    applyAttribute(node, attribute.name, attribute.value);
            } catch (const Fault& fault) {
                attribute.writtenIn->reject(fault.what());
            }
        }
    }
}
