// Turns the paths and handler names in one component's attributes into references.
#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/loader/SceneIndex.h"

class PathResolver final : public FieldContext {
public:
    using HandlerCache = std::unordered_map<const Component*, std::vector<Fields::Handler>>;

    PathResolver(Node& origin, const IdScope& ids, const ComponentsByClass& built, HandlerCache& handlers)
        : m_origin(origin)
        , m_ids(ids)
        , m_built(built)
        , m_handlers(handlers)
    {
    }

    Object* resolveOne(std::string_view path, Pick pick) override;
    std::vector<Object*> resolveAll(std::string_view paths, Pick pick) override;
    Action resolveAction(std::string_view calls) override;

private:
    using Match = std::function<bool(const std::string& className, Component&)>;

    std::vector<Object*> resolve(std::string_view path, Pick pick) const;
    Node& startOf(std::string_view head, Pick pick) const;
    Node& nodeWithId(const std::string& id) const;
    Component& componentOfClass(const std::string& className) const;
    Component& onlyComponent(const Match& matches, std::string_view wanted) const;
    Action::Call resolveCall(std::string_view call);

    Node& m_origin;
    const IdScope& m_ids;
    const ComponentsByClass& m_built;
    HandlerCache& m_handlers;
};
