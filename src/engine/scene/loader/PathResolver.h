// Turns the paths and handler names in one component's attributes into references.
#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/loader/SceneIndex.h"

#include <map>

class PathResolver final : public FieldContext {
public:
    // What one binding of many components learns once and reuses. It holds while no component is added or destroyed.
    struct Memory {
        std::unordered_map<const Component*, std::vector<Fields::Handler>> handlers;
        std::map<Pick, Component*> onlyOfType; // what "@" found outside the path's own node and its parents
        std::vector<Node*> nodes, next;        // the nodes a path has reached, kept for their room
        std::vector<Object*> found;
    };

    PathResolver(Node& origin, const IdScope& ids, const ComponentsByClass& built, Memory& memory)
        : m_origin(origin)
        , m_ids(ids)
        , m_built(built)
        , m_memory(memory)
    {
    }

    Object* resolveOne(std::string_view path, Pick pick) override;
    std::vector<Object*> resolveAll(std::string_view paths, Pick pick) override;
    Action resolveAction(std::string_view calls) override;

private:
    void resolve(std::string_view path, Pick pick, std::vector<Object*>& found) const;
    Node& startOf(std::string_view head, Pick pick) const;
    Node& nodeWithId(const std::string& id) const;
    Component& componentOfClass(const std::string& className) const;
    Component& onlyComponentOfType(Pick pick) const;
    Action::Call resolveCall(std::string_view call);

    Node& m_origin;
    const IdScope& m_ids;
    const ComponentsByClass& m_built;
    Memory& m_memory;
};
