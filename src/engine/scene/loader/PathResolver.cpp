/*
 * Turns the paths and calls written in scenes into objects and actions. A path is cut at each
 * slash, and each segment replaces the nodes reached so far by those it leads to; at the end, pick
 * takes the wanted object from each node. The walk begins at m_origin, or, for a path that starts
 * with /, # or @, at the node that startOf finds. Calls use the same paths for their target and
 * for an argument that is a node. The working lists in m_memory are used again by the next path,
 * so results are handed out as copies.
 */
#include "engine/scene/loader/PathResolver.h"

#include "engine/scene/Registry.h"

#include <array>

namespace {

Object* theNode(Node& node)
{
    return &node;
}

void addWithDescendants(Node& node, std::vector<Node*>& found)
{
    found.push_back(&node);
    for (Node* child : node.children())
        addWithDescendants(*child, found);
}

void follow(const std::vector<Node*>& nodes, std::string_view segment, std::vector<Node*>& next)
{
    // The list is emptied before the nodes are read, so the two must not be the same list.
    next.clear();
    const bool wild = segment.find('*') != segment.npos;
    for (Node* node : nodes) {
        // An empty segment stays where it is, so "/" alone gives the scene root and a//b is the
        // same as a/b.
        if (segment == "." || segment.empty()) {
            next.push_back(node);
        } else if (segment == "..") {
            // Siblings share a parent, which must be added once or resolveOne would count it
            // twice.
            if (node->parent() && !contains(next, node->parent()))
                next.push_back(node->parent());
        } else if (segment == "**") {
            addWithDescendants(*node, next);
        } else if (!wild) {
            for (Node* child : node->children()) {
                if (child->name() == segment)
                    next.push_back(child);
            }
        } else {
            std::ranges::copy_if(node->children(), std::back_inserter(next),
                                 [&](Node* child) { return text::matches(child->name(), segment); });
        }
    }
}

// Calls `each` with every piece of `text` between separators, as text::split gives them, without copying them.
template <class Each>
void forEachPiece(std::string_view text, char separator, Each&& each)
{
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        each(text.substr(0, end));
    each(text);
}

// The name that scenes know a component's class by, worked out once for each class: scenes are built on the main
// thread only.
const std::string& classNameOf(const Component& component)
{
    static std::unordered_map<const std::type_info*, std::string> known;
    const std::type_info& type = typeid(component);
    const auto [entry, isNew] = known.try_emplace(&type);
    if (isNew)
        entry->second = typeName(type);
    // The reference stays good while the map grows, since an unordered_map does not move its
    // elements.
    return entry->second;
}

Component* componentOn(const Node& node, const std::string& className)
{
    for (Component* component : node.components()) {
        // The object's own class is compared, so a base class's name does not find a derived
        // component. Of several of one class, the first on the node is given.
        if (classNameOf(*component) == className)
            return component;
    }
    return nullptr;
}

bool isAlive(const Ref<Component>& component)
{
    return bool(component);
}

// The one living component in `components`, or null if none lives; a fault if more than one does.
Component* onlyAlive(const std::vector<Ref<Component>>& components, std::string_view wanted)
{
    // A list may still hold references to components that are gone; these must neither be given
    // nor counted as a second one.
    const auto first = std::ranges::find_if(components, isAlive);
    if (first == components.end())
        return nullptr;
    if (std::any_of(std::next(first), components.end(), isAlive))
        fail("there is more than one {}: give a path", wanted);
    return first->get();
}

// Where a component that is not on the path's own node or its parents is looked for: among what is being built, then
// in the scene.
std::array<const ComponentsByClass*, 2> searchedBeside(const ComponentsByClass& built)
{
    return {&built, &std::as_const(Engine::system<SceneIndex>().components)};
}

} // namespace

Object* PathResolver::resolveOne(std::string_view path, Pick pick)
{
    if (path.empty() || path == "-")
        return nullptr;
    std::vector<Object*>& found = m_memory.found;
    found.clear();
    resolve(path, pick, found);
    // A path with a * may match nothing without a fault from resolve, so none is refused here as
    // well as several.
    if (found.size() != 1)
        fail("\"{}\" matches {} things", path, found.size());
    return found.front();
}

std::vector<Object*> PathResolver::resolveAll(std::string_view paths, Pick pick)
{
    std::vector<Object*>& all = m_memory.found;
    all.clear();
    forEachPiece(paths, ',', [&](std::string_view piece) {
        const std::string_view path = text::trim(piece);
        // A dash keeps its place in the list as null, while an empty piece takes none: "a, -, b"
        // gives three entries and "a,,b" two.
        if (path == "-")
            all.push_back(nullptr);
        else if (!path.empty())
            resolve(path, pick, all);
    });
    return all;
}

// Adds to `found` what the path leads to.
void PathResolver::resolve(std::string_view path, Pick pick, std::vector<Object*>& found) const
{
    const bool rooted = path.find_first_of("/#@") == 0;
    std::vector<Node*>&nodes = m_memory.nodes, &next = m_memory.next;
    nodes.clear();
    bool atHead = rooted;
    if (!rooted)
        nodes.push_back(&m_origin);
    forEachPiece(path, '/', [&](std::string_view segment) {
        // The first piece of a rooted path names the start and is not followed: in #shop/row,
        // startOf finds the id shop, and row is then looked for among its children.
        if (std::exchange(atHead, false)) {
            nodes.push_back(&startOf(segment, pick));
            return;
        }
        follow(nodes, segment, next);
        // The swap makes the new nodes the present ones and leaves the old list, with its room,
        // for the next segment.
        nodes.swap(next);
    });

    // resolveAll gathers several paths in one list, so what this path adds is told by the growth
    // and not by the list being empty.
    const size_t before = found.size();
    for (Node* node : nodes) {
        if (Object* object = pick(*node))
            found.push_back(object);
    }
    if (found.size() == before && !text::contains(path, "*"))
        fail("\"{}\" from {} {}", path, m_origin.path(),
             nodes.empty() ? "leads to no node" : "lacks the wanted component");
}

Node& PathResolver::startOf(std::string_view head, Pick pick) const
{
    if (head.empty())
        return Engine::get().sceneRoot();
    if (head.front() == '#')
        return nodeWithId(std::string(head.substr(1)));
    // A class name after the @ is looked up by that name; a bare @ goes on below, where pick
    // decides what fits.
    if (head != "@")
        return componentOfClass(std::string(head.substr(1))).node();

    // The nearest fitting node wins, the origin first, so others elsewhere in the scene do not
    // make the path ambiguous. With theNode as pick, that is the origin itself.
    for (Node* node = &m_origin; node; node = node->parent()) {
        if (pick(*node))
            return *node;
    }
    return onlyComponentOfType(pick).node();
}

Node& PathResolver::nodeWithId(const std::string& id) const
{
    for (const IdScope* scope = &m_ids; scope; scope = scope->outer) {
        // An id whose node is null is passed over, and the search goes on in the outer scope.
        if (const auto found = scope->nodes.find(id); found != scope->nodes.end() && found->second)
            return *found->second;
    }
    fail("no node has the id \"{}\"", id);
}

Component& PathResolver::componentOfClass(const std::string& className) const
{
    for (Node* node = &m_origin; node; node = node->parent()) {
        if (Component* component = componentOn(*node, className))
            return *component;
    }
    // One found among what is being built ends the search, so one of the same class in the scene
    // does no harm; two within the same index are a fault.
    for (const ComponentsByClass* index : searchedBeside(m_built)) {
        const auto ofClass = index->find(className);
        if (Component* only = ofClass == index->end() ? nullptr : onlyAlive(ofClass->second, className))
            return *only;
    }
    fail("the scene has no {}", className);
}

// The one component that `pick` gives on its own node. Many components of a scene ask for the same few.
Component& PathResolver::onlyComponentOfType(Pick pick) const
{
    if (const auto known = m_memory.onlyOfType.find(pick); known != m_memory.onlyOfType.end())
        return *known->second;
    constexpr std::string_view wanted = "component of this type";
    for (const ComponentsByClass* index : searchedBeside(m_built)) {
        Component* only = nullptr;
        for (const auto& [className, components] : *index) {
            const auto first = std::ranges::find_if(components, isAlive);
            // A list holds one class, so its first living component shows whether the type fits.
            // pick must give back that very component; null, or another one on the same node,
            // rules the class out.
            if (first == components.end() || pick((*first)->node()) != first->get())
                continue;
            // A second may be of another class that fits too, or further on in the same list.
            if (only || std::any_of(std::next(first), components.end(), isAlive))
                fail("there is more than one {}: give a path", wanted);
            only = first->get();
        }
        if (only)
            return *m_memory.onlyOfType.emplace(pick, only).first->second;
    }
    fail("the scene has no {}", wanted);
}

Action PathResolver::resolveAction(std::string_view calls)
{
    Action action;
    forEachPiece(calls, ';', [&](std::string_view call) {
        if (!text::trim(call).empty())
            action.add(resolveCall(text::trim(call)));
    });
    return action;
}

// [path:]Class.Method[(argument)]
Action::Call PathResolver::resolveCall(std::string_view source)
{
    Action::Call call;
    // The argument is cut off first, since a path in it may hold the dots and colons by which the
    // rest is split.
    if (const size_t open = source.find('('); open != source.npos && source.ends_with(')')) {
        call.argument = source.substr(open + 1, source.size() - open - 2);
        source = source.substr(0, open);
        // An argument that begins like a path becomes a node and its text is emptied; any other,
        // as in Tabs.Show(2), stays text. The exchanged string lives until the call returns, so
        // the view of it holds.
        if (call.argument.find_first_of("./#@") == 0)
            call.argumentNode = static_cast<Node*>(resolveOne(std::exchange(call.argument, {}), theNode));
    }
    const size_t colon = source.rfind(':');
    // Without a colon, npos + 1 wraps round to 0 and the whole source is the name.
    call.name = source.substr(colon + 1);
    const Strings names = text::split(call.name, '.');
    if (names.size() != 2)
        fail("\"{}\" is not Class.Method", source);

    const Object* holder = colon == source.npos ? nullptr : resolveOne(source.substr(0, colon), theNode);
    // Without a path, or with "-" for one, the class is looked for around the origin and then in
    // the scene. That search throws if it fails, so a null target below means that a given node
    // lacks the class.
    call.target = holder ? componentOn(static_cast<const Node&>(*holder), names[0]) : &componentOfClass(names[0]);
    if (!call.target)
        fail("\"{}\" has no {}", source.substr(0, colon), names[0]);

    // The handlers are listed once for each target and kept, so further calls to the same
    // component only search the list.
    const auto [cached, isNew] = m_memory.handlers.try_emplace(call.target.get());
    if (isNew)
        cached->second = Fields::handlersOf(*call.target);
    const auto handler = std::ranges::find(cached->second, names[1], &Fields::Handler::name);
    if (handler == cached->second.end())
        fail("{} has no handler {}", names[0], names[1]);
    call.handler = handler->call;
    return call;
}
