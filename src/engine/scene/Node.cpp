// A node's place in the tree, its visibility and its life. Its geometry is in NodePose.cpp.
#include "engine/scene/Node.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace {

// Most nodes hold one to three children or components. The allocator's smallest block holds three pointers anyway, so
// the first is given room for three, and a second and third are added without moving the list.
template <class T>
void append(std::vector<T*>& list, T* item)
{
    if (list.capacity() == 0)
        list.reserve(3);
    list.push_back(item);
}

} // namespace

Node::Node() = default;

Node& Node::create(std::string name, Node* parent)
{
    if (parent && parent->m_destroyed)
        fail("\"{}\" cannot be made under the destroyed \"{}\"", name, parent->m_name);
    auto made = std::make_shared<Node>();
    Node& node = *made;
    // The node now holds the pointer that owns it, so the returned reference stays good until
    // release lets go.
    node.m_self = std::move(made);
    node.m_name = std::move(name);
    node.link(parent ? parent : Engine::get().m_sceneRoot);
    node.m_visible = !node.m_parent || node.m_parent->m_visible;
    if (node.m_parent)
        node.m_layer = node.m_parent->m_layer;
    return node;
}

Node& Node::clone(Node* parent) const
{
    // A copy under its own original would join the children that copyTree is still walking, and be
    // copied in turn without end.
    if (parent && parent->isInside(*this))
        fail("{} cannot be copied into itself", path());
    std::unordered_map<const Object*, Object*> copies;
    Node& copy = copyTree(parent, copies);
    // A reference into the copied tree is turned to the matching copy; one that leads outside it
    // keeps its target.
    const Fields::Rebind rebind = [&](Object* original) {
        const auto found = copies.find(original);
        return found == copies.end() ? original : found->second;
    };
    // Fields wait until the whole tree is copied, since the first component may refer to the last
    // node.
    for (Component* original : componentsBelow(Search::All)) {
        const auto from = Fields::of(*original);
        const auto to = Fields::of(static_cast<Component&>(*copies.at(original)));
        for (size_t i = 0; i < to.size(); ++i)
            to[i].kind->copy(to[i].address, from.at(i).address, rebind);
    }
    copy.wake();
    return copy;
}

Node& Node::copyTree(Node* parent, std::unordered_map<const Object*, Object*>& copies) const
{
    Node& copy = create(m_name, parent);
    copies[this] = &copy;
    copy.m_tag = m_tag;
    copy.m_layer = m_layer;
    // These go straight into the fields, since a new node is still stale and has no components or
    // children to tell.
    copy.m_anchoredPosition = m_anchoredPosition;
    copy.m_scale = m_scale;
    copy.m_sizeDelta = m_sizeDelta;
    copy.m_pivot = m_pivot;
    copy.m_anchors = m_anchors;
    copy.m_rotation = m_rotation;
    // Done before any component is attached, so the change of visibility has no hook to run.
    copy.setShown(m_shown);
    for (const Component* original : m_components) {
        Component& component = copy.attach(Engine::system<Registry>().makeLike(*original));
        component.m_enabled = original->m_enabled;
        copies[original] = &component;
    }
    for (const Node* child : m_children)
        child->copyTree(&copy, copies);
    return copy;
}

// The component owns itself through m_self until release, and the node's list holds a plain
// pointer. No hook runs here, so clone can bind the fields first and wake the tree afterwards.
Component& Node::attach(std::shared_ptr<Component> component)
{
    Component& attached = *component;
    attached.m_self = std::move(component);
    attached.m_node = this;
    append(m_components, &attached);
    return attached;
}

Component& Node::add(std::shared_ptr<Component> component)
{
    Component& added = attach(std::move(component));
    added.runCreatedHook();
    added.refreshActivity();
    return added;
}

// Runs the first hooks of a subtree whose components have been attached and bound.
void Node::wake(size_t componentCount)
{
    // Collected beforehand, as a hook may add to the tree while the list is walked; add runs the
    // first hooks of such components itself.
    std::vector<Component*> components;
    components.reserve(componentCount);
    collectComponents(Search::All, components);
    for (Component* component : components)
        component->runCreatedHook();
    for (Component* component : components)
        component->refreshActivity();
}

void Node::destroy()
{
    if (m_destroyed)
        return;
    // The whole subtree is marked before any hook runs, so a hook that destroys or moves one of
    // these nodes finds that the call does nothing.
    markDestroyed();
    // Only the top node is queued: the rest stay linked below it, and release goes down to them.
    Engine::get().m_destroyedNodes.push_back(this);
    refreshVisibility();
    // Code still reads where a thing was in the frame that destroyed it.
    const Vec2 lastPosition = position();
    unlink();
    // Without a parent, local and world positions are equal: a node at 5 under an unscaled,
    // unturned parent at 100 is left at 105.
    setLocalPosition(lastPosition);
}

void Node::markDestroyed()
{
    m_destroyed = true;
    for (Node* child : m_children)
        child->markDestroyed();
}

void Node::destroyAfter(float seconds)
{
    Engine::get().m_doomed.emplace_back(Time::frame() + Time::stepsIn(seconds), this);
}

void Node::destroyChildren()
{
    // A copy is walked because destroy takes each child out of m_children.
    for (Node* child : std::vector(m_children))
        child->destroy();
}

void Node::release()
{
    markGone();
    for (Node* child : m_children)
        child->release();
    for (Component* component : m_components)
        component->release();
    // The released things may already be deleted, and this node may outlive the call if something
    // else shares it, so it must not keep pointers to them.
    m_children.clear();
    m_components.clear();
    // Moved into a local, so that the node can be deleted only at the closing brace, when its
    // members are no longer in use.
    const std::shared_ptr<Node> last = std::move(m_self);
}

void Node::keepAcrossScenes()
{
    setParent(Engine::get().m_keptRoot);
}

void Node::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    refreshVisibility();
}

// All flags settle before any hook runs, since hooks show and hide things themselves.
void Node::refreshVisibility()
{
    std::vector<Component*> changed;
    collectVisibilityChanges(changed);
    for (Component* component : changed) {
        if (!component->node().m_visible)
            component->stopAllRoutines();
    }
    for (Component* component : changed)
        component->refreshActivity();
}

void Node::collectVisibilityChanges(std::vector<Component*>& changed)
{
    const bool visible = m_shown && !m_destroyed && (!m_parent || m_parent->m_visible);
    // A child depends on its parent's flag and its own state, so where this flag stays the same
    // nothing below can change. Hiding a panel stops at a child that was already hidden.
    if (m_visible == visible)
        return;
    m_visible = visible;
    changed.insert(changed.end(), m_components.begin(), m_components.end());
    for (Node* child : m_children)
        child->collectVisibilityChanges(changed);
}

std::string Node::path() const
{
    if (!m_parent)
        return m_name;
    // The root's name is left out, so its child Menu gives "/Menu" and Title below that
    // "/Menu/Title". Once Menu is destroyed and has no parent, Title gives "Menu/Title".
    return (m_parent->m_parent || m_parent->m_destroyed ? m_parent->path() : "") + "/" + m_name;
}

Node& Node::child(int index) const
{
    if (index < 0 || index >= childCount())
        fail("{} has no child {}", path(), index);
    return *m_children[size_t(index)];
}

Node& Node::child(std::string_view childPath) const
{
    Node* found = find(childPath);
    if (!found)
        fail("{} has no child \"{}\"", path(), childPath);
    return *found;
}

Node* Node::find(std::string_view childPath) const
{
    const size_t slash = childPath.find('/');
    const std::string_view first = childPath.substr(0, slash);
    // For "Menu/Title", first is "Menu" and follow looks for "Title" inside it; with no slash
    // left, the node itself is the answer.
    const auto follow = [&](Node* next) {
        return slash == childPath.npos ? next : next->find(childPath.substr(slash + 1));
    };
    if (first == "..")
        return m_parent ? follow(m_parent) : nullptr;
    // Siblings may share a name, so a dead end in one goes on to the next.
    for (Node* next : m_children) {
        if (Node* found = next->m_name == first ? follow(next) : nullptr)
            return found;
    }
    return nullptr;
}

Node* Node::findBelow(std::string_view name) const
{
    for (Node* next : m_children) {
        if (Node* found = next->m_name == name ? next : next->findBelow(name))
            return found;
    }
    return nullptr;
}

bool Node::isInside(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->isInside(ancestor));
}

void Node::setParent(Node* parent, Keep keep)
{
    parent = parent ? parent : Engine::get().m_sceneRoot;
    if (m_destroyed || parent == m_parent)
        return;
    if (parent->m_destroyed || parent->isInside(*this))
        fail("{} cannot move under {}", path(), parent->path());

    // Read while the old parent still counts, since unlink changes all three.
    const Vec2 oldPosition = position(), oldScale = worldScale();
    const float oldRotation = rotation();
    unlink();
    link(parent);
    const Vec2 parentScale = parent->worldScale();
    // A zero scale cannot be divided by, so the local pose then stays as it was. Otherwise a world
    // scale of 2 under a parent of scale 4 becomes a local 0.5.
    if (keep == Keep::WorldPose && parentScale.x != 0 && parentScale.y != 0) {
        setScale(oldScale / parentScale);
        setRotation(oldRotation);
        setPosition(oldPosition);
    }
    // Flags are compared only after the new link is made, so a move between two visible parents
    // refreshes no component's activity.
    refreshVisibility();
}

void Node::link(Node* parent)
{
    m_parent = parent;
    if (parent)
        append(parent->m_children, this);
    invalidate();
}

void Node::unlink()
{
    if (m_parent)
        std::erase(m_parent->m_children, this);
    m_parent = nullptr;
    invalidate();
}

int Node::siblingIndex() const
{
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::setSiblingIndex(int index)
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    // Taken out first, so the clamp is to the number of the others: in A, B, C, index 5 for A
    // becomes 2 and gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

std::vector<Component*> Node::componentsBelow(Search search) const
{
    std::vector<Component*> found;
    collectComponents(search, found);
    return found;
}

void Node::collectComponents(Search search, std::vector<Component*>& found) const
{
    if (search == Search::Visible && !m_visible)
        return;
    // A tree just made is cold in the cache: its children are fetched while this node's components are copied.
    for (const Node* child : m_children)
        __builtin_prefetch(child);
    // Own components come before the children's, so wake runs a parent's created hooks before
    // those of its children.
    found.insert(found.end(), m_components.begin(), m_components.end());
    for (const Node* child : m_children)
        child->collectComponents(search, found);
}

void Node::failMissing(const std::type_info& type) const
{
    fail("{} has no {}", path(), typeName(type));
}
