// Makes nodes from scene markup (docs/architecture.md has the format): first the whole tree, then the fields, then the
// hooks.
#pragma once

#include "engine/assets/Markup.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/scene/loader/NodeAttributes.h"
#include "engine/scene/loader/Parameters.h"
#include "engine/scene/loader/PathResolver.h"

#include <deque>
#include <span>

class MarkupPrefetch;

class SceneBuilder {
public:
    static void buildScene(const Markup& scene);
    static Node& instantiate(const std::string& name, const Template::Parameters& values, Node* parent);

private:
    struct Slot;
    // Where an element stands in the text: its parameters, its ids, and what a <slot/> there receives.
    struct Scope {
        const Parameters& parameters;
        IdScope& ids;
        Slot* slot;
    };
    struct Slot {
        const Markup& use;
        const Scope& scope;
        bool filled = false;
    };
    struct Setting {
        std::string_view field;
        std::string_view written; // as the element gives it, when it names no parameter; the element outlives binding
        std::string expanded;     // else
        const Markup* element;
        const IdScope* ids;

        std::string_view value() const { return written.data() ? written : std::string_view(expanded); }
    };
    struct Unbound {
        Component* component;
        const Markup* element;
        std::span<Setting> settings; // in m_settings
    };
    // A scene has tens of thousands of components: their settings lie side by side in large blocks, each
    // component's in one run, rather than in a list of their own for each to be made and freed.
    class SettingBlocks {
    public:
        // A list that holds `count` more before its room runs out, so that what is in it stays where it is.
        std::vector<Setting>& roomFor(size_t count);

    private:
        // A template made while the game runs has a few settings, a scene tens of thousands.
        static constexpr size_t firstBlock = 32, largestBlock = 1024;
        std::vector<std::vector<Setting>> m_blocks;
    };

    // What a component's element name leads to, looked up once a build rather than for each of its components.
    struct ComponentClass {
        Registry::Factory make;
        std::vector<Ref<Component>>* built; // in m_components
    };

    SceneBuilder() = default;

    void buildChildren(const Markup& element, const Scope& scope, Node& parent);
    void buildElement(const Markup& element, const Scope& scope, Node& parent);
    void include(const Markup& element, const Scope& scope, Node& parent);
    void repeat(const Markup& element, const Scope& scope, Node& parent);
    void fill(Slot& slot, Node& parent);
    Node& buildNode(const Markup& element, const Scope& scope, Node& parent, NodeAttributes&& attributes);
    Node& useTemplate(const Markup& use, const Scope& scope, Node& parent, NodeAttributes&& attributes);
    Unbound& attach(const Markup& element, Node& node);
    void amend(const Markup& element, const Scope& scope, Node& node);
    void readSettings(Unbound& unbound, const Markup& element, const Scope& scope, bool ownsNode);
    void bindAll();
    void bind(const Unbound& unbound);

    std::deque<Markup> m_files;
    std::map<std::string, Strings, std::less<>> m_listings; // of the folders that includes have searched
    std::deque<IdScope> m_idScopes;
    std::deque<Unbound> m_unbound;
    SettingBlocks m_settings;
    ComponentsByClass m_components;
    std::unordered_map<std::string_view, ComponentClass> m_classes; // by names that lie in the markup
    PathResolver::Memory m_pathMemory;
    int m_depth = 0;
    MarkupPrefetch* m_prefetch = nullptr; // while a whole scene is built
};
