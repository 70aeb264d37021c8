// One place in the scene tree: a name, a pose, an optional rectangle, children and components.
#pragma once

#include "base/Math.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class Component;

class Node final : public Object {
public:
    Node(); // for create: defined apart, so that a new node is not zeroed before its members take their first values
    // A new, shown, empty node: the last child of `parent`, or at the top of the present scene.
    static Node& create(std::string name, Node* parent = nullptr);
    // A copy of this node and all below it, with the same name and local pose and its inner references rebound.
    Node& clone(Node* parent = nullptr) const;
    // Hides and unlinks it at once; references to it test as gone from the end of the frame.
    void destroy();
    void destroyAfter(float seconds);
    void destroyChildren();
    bool isDestroyed() const { return m_destroyed; }
    void keepAcrossScenes(); // moves it to the top of the tree that scene loads leave alone

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& layer() const { return m_layer; } // a new node takes its parent's
    void setLayer(std::string layer) { m_layer = std::move(layer); }
    std::string path() const;

    bool isShown() const { return m_shown; }     // its own flag
    bool isVisible() const { return m_visible; } // it and all its ancestors are shown
    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }

    // Tree. Lookups find hidden nodes too; paths are names joined by '/', and ".." is the parent.
    Node* parent() const { return m_parent; }                         // the scene's root for a node at the top
    const std::vector<Node*>& children() const { return m_children; } // copy it before a loop that adds or destroys
    int childCount() const { return int(m_children.size()); }
    Node& child(int index) const;
    Node& child(std::string_view path) const; // a fault if there is none
    Node* find(std::string_view path) const;
    Node* findBelow(std::string_view name) const; // the first descendant of that name, depth first
    bool isInside(const Node& ancestor) const;    // true for itself too
    enum class Keep { WorldPose, LocalPose };
    void setParent(Node* parent, Keep keep = Keep::WorldPose);
    int siblingIndex() const;
    void setSiblingIndex(int index); // clamped
    void bringToFront() { setSiblingIndex(1 << 30); }

    // Pose. The local position is measured from the parent's pivot.
    Vec2 localPosition() const { return anchorPoint() + m_anchoredPosition; }
    void setLocalPosition(Vec2 position) { setAnchoredPosition(position - anchorPoint()); }
    void setLocalX(float x) { setLocalPosition({x, localPosition().y}); }
    void setLocalY(float y) { setLocalPosition({localPosition().x, y}); }
    Vec2 position() const { return world().origin; }
    void setPosition(Vec2 position);
    float localRotation() const { return m_rotation; }
    void setLocalRotation(float degrees);
    float rotation() const;
    void setRotation(float degrees);
    Vec2 scale() const { return m_scale; } // local
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale(Vec2(scale)); }
    const Affine& world() const;

    // Rectangle. Anchors are fractions of the parent's rectangle; where they differ, the node stretches with it.
    Vec2 anchoredPosition() const { return m_anchoredPosition; } // what pos="" sets: from the anchor
    void setAnchoredPosition(Vec2 position);
    Vec2 size() const;
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, size().y}); }
    void setHeight(float height) { setSize({size().x, height}); }
    Vec2 sizeDelta() const { return m_sizeDelta; } // the size less what the anchors span
    void setSizeDelta(Vec2 delta);
    Rect rect() const; // in its own space
    Vec2 pivot() const { return m_pivot; }
    void setPivot(Vec2 pivot);
    const Rect& anchors() const { return m_anchors; }
    void setAnchors(const Rect& anchors);

    // Components. get is a fault if there is none; tryGet gives null.
    const std::vector<Component*>& components() const { return m_components; }
    template <class T>
    T& add()
    {
        return static_cast<T&>(add(std::make_shared<T>()));
    }
    Component& add(std::shared_ptr<Component> component);
    template <class T>
    T* tryGet() const
    {
        for (Component* component : m_components) {
            if (T* found = dynamic_cast<T*>(component))
                return found;
        }
        return nullptr;
    }
    template <class T>
    T& get() const
    {
        T* found = tryGet<T>();
        if (!found)
            failMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& get(std::string_view path) const
    {
        return child(path).get<T>();
    }
    template <class T>
    T* findInParents() const // itself first
    {
        T* found = tryGet<T>();
        return found || !m_parent ? found : m_parent->findInParents<T>();
    }
    enum class Search { Visible, All };
    template <class T>
    std::vector<T*> findAll(Search search = Search::Visible) const // itself and all below, depth first
    {
        std::vector<T*> result;
        for (Component* component : componentsBelow(search)) {
            if (T* found = dynamic_cast<T*>(component))
                result.push_back(found);
        }
        return result;
    }
    template <class T>
    T* findFirst(Search search = Search::Visible) const // the first that findAll would give, without the rest
    {
        if (search == Search::Visible && !m_visible)
            return nullptr;
        for (Component* component : m_components) {
            if (T* found = dynamic_cast<T*>(component))
                return found;
        }
        for (const Node* child : m_children) {
            if (T* found = child->findFirst<T>(search))
                return found;
        }
        return nullptr;
    }
    std::vector<Component*> componentsBelow(Search search) const;

private:
    friend class Component;
    friend class Engine;
    friend class SceneBuilder;

    Component& attach(std::shared_ptr<Component> component);
    void wake(size_t componentCount = 0); // about as many as are below it, if known
    void link(Node* parent);
    void unlink();
    void refreshVisibility();
    void invalidate();
    Vec2 anchorPoint() const;
    Vec2 worldScale() const;
    void collectVisibilityChanges(std::vector<Component*>& changed);
    void collectComponents(Search search, std::vector<Component*>& found) const;
    Node& copyTree(Node* parent, std::unordered_map<const Object*, Object*>& copies) const;
    void markDestroyed();
    void release();
    [[noreturn]] void failMissing(const std::type_info& type) const;

    std::shared_ptr<Node> m_self; // a node owns itself until the end of the frame in which it is destroyed
    std::string m_name, m_tag, m_layer;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<Component*> m_components;
    Vec2 m_anchoredPosition{0}, m_scale{1}, m_sizeDelta{0}, m_pivot{0.5f};
    Rect m_anchors{Vec2(0.5f), Vec2(0.5f)};
    float m_rotation = 0;
    mutable Affine m_world;
    mutable bool m_stale = true;
    bool m_shown = true, m_visible = false, m_destroyed = false;
};
