/*
 * Holds a constant table that ties each name a clip can use to the functions that find, read and
 * write one value on a node. named() looks up a row; the row's find gives the object that its get
 * and set expect, or null. Values travel as the numbers of a ClipValue, whatever type the member
 * has. The helpers are templates over member pointers, so a row for a plain getter and setter
 * needs no code of its own.
 */
#include "engine/animation/ClipProperty.h"

#include "engine/render/Camera.h"
#include "engine/tween/Opacity.h"
#include "engine/ui/Image.h"

namespace {

using Type = ClipProperty::Type;
using Relative = ClipProperty::Relative;

// A Node holds its own properties, so it is returned itself and is never null. Any other T is
// looked up on the node and may be missing.
template <class T>
Object* holder(Node& node)
{
    if constexpr (std::is_same_v<T, Node>)
        return &node;
    else
        return node.tryGet<T>();
}

// The member pointers are template arguments, so the lambdas capture nothing and convert to the
// plain function pointers that the table stores.
template <class T, auto get, auto set>
constexpr ClipProperty single(std::string_view name, Type type, Relative relative)
{
    // The casts are unchecked: the object must come from the find of this same row. The conversion
    // to float lets a bool getter serve too, as 0 or 1.
    return {name,
            type,
            relative,
            holder<T>,
            [](Object& object) { return ClipValue{float((static_cast<T&>(object).*get)())}; },
            [](Object& object, const ClipValue& value) { (static_cast<T&>(object).*set)(value[0]); }};
}

template <Vec2 (Node::*get)() const, void (Node::*set)(Vec2)>
struct NodePair {
    static constexpr ClipProperty both(std::string_view name, Relative relative)
    {
        return {name,
                Type::Pair,
                relative,
                holder<Node>,
                [](Object& node) {
                    return ClipValue{read(node).x, read(node).y};
                },
                [](Object& node, const ClipValue& value) {
                    write(node, {value[0], value[1]});
                }};
    }

    template <int axis>
    static constexpr ClipProperty one(std::string_view name, Relative relative)
    {
        return {name,
                Type::Number,
                relative,
                holder<Node>,
                [](Object& node) { return ClipValue{read(node)[axis]}; },
                [](Object& node, const ClipValue& value) {
                    // Reads the pair first so that the other axis survives: with (3, 7) in place,
                    // writing 5 to axis 0 stores (5, 7).
                    Vec2 pair = read(node);
                    pair[axis] = value[0];
                    write(node, pair);
                }};
    }

    static Vec2 read(Object& node) { return (static_cast<Node&>(node).*get)(); }
    static void write(Object& node, Vec2 pair) { (static_cast<Node&>(node).*set)(pair); }
};
using Position = NodePair<&Node::anchoredPosition, &Node::setAnchoredPosition>;
using Scale = NodePair<&Node::scale, &Node::setScale>;
using Size = NodePair<&Node::size, &Node::setSize>;

ClipValue getAlpha(Object& object)
{
    return {opacity::of(object)};
}

void setAlpha(Object& object, const ClipValue& value)
{
    opacity::set(object, value[0]);
}

ClipValue getColor(Object& object)
{
    const Color color = static_cast<Drawable&>(object).color();
    return {color.r, color.g, color.b, color.a};
}

void setColor(Object& object, const ClipValue& value)
{
    static_cast<Drawable&>(object).setColor({value[0], value[1], value[2], value[3]});
}

// The sprite row has no get or set, so look at the type before calling either.
constexpr ClipProperty properties[] = {
    Position::both("pos", Relative::Adds),
    Position::one<0>("x", Relative::Adds),
    Position::one<1>("y", Relative::Adds),
    Scale::both("scale", Relative::Multiplies),
    Scale::one<0>("scaleX", Relative::Multiplies),
    Scale::one<1>("scaleY", Relative::Multiplies),
    Size::both("size", Relative::Adds),
    Size::one<0>("width", Relative::Adds),
    Size::one<1>("height", Relative::Adds),
    single<Node, &Node::localRotation, &Node::setLocalRotation>("rot", Type::Number, Relative::Adds),
    single<Node, &Node::isShown, &Node::setShown>("shown", Type::Flag, Relative::Never),
    single<Image, &Image::fill, &Image::setFill>("fill", Type::Number, Relative::Never),
    single<Camera, &Camera::halfHeight, &Camera::setHalfHeight>("cameraSize", Type::Number, Relative::Never),
    {"alpha", Type::Number, Relative::Multiplies, opacity::holderOn, getAlpha, setAlpha},
    {"color", Type::Color, Relative::Never, holder<Drawable>, getColor, setColor},
    {"sprite", Type::Sprite, Relative::Never, holder<Artwork>, nullptr, nullptr},
};

} // namespace

const ClipProperty* ClipProperty::named(std::string_view name)
{
    // The result points into the static table, so it stays valid for the whole run.
    const auto found = std::ranges::find(properties, name, &ClipProperty::name);
    return found == std::end(properties) ? nullptr : found;
}
