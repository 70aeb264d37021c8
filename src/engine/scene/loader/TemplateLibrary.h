// Every <template> known so far, by name.
#pragma once

#include "engine/assets/Markup.h"
#include "engine/scene/Engine.h"

class TemplateLibrary : public System {
public:
    TemplateLibrary(); // reads the template folders

    void define(const Markup& definition);
    const Markup* find(const std::string& name) const;
    const std::unordered_map<std::string, Markup>& all() const { return m_templates; }

private:
    std::unordered_map<std::string, Markup> m_templates;
};
