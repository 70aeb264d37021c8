// What `#id` and `@Class` refer to: the ids and components that a scene file, or one use of a template, brought.
#pragma once

#include "engine/scene/Engine.h"

struct IdScope {
    const IdScope* outer = nullptr;
    std::unordered_map<std::string, Ref<Node>> nodes;

    void add(const std::string& id, Node& node)
    {
        if (!id.empty() && !nodes.try_emplace(id, node).second)
            fail("the id \"{}\" is taken", id);
    }
};

using ComponentsByClass = std::unordered_map<std::string, std::vector<Ref<Component>>>;

// The present scene's, kept so that templates made at run time can refer into it.
class SceneIndex : public System {
public:
    IdScope ids;
    ComponentsByClass components;
};
