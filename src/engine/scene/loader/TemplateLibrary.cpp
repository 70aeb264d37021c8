/*
 * Reads the templates of two folders when the library is made and keeps a copy of each by name.
 * Scenes add theirs through the same define. Nothing is replaced or erased, so a pointer from find
 * stays good while more are added.
 */
#include "engine/scene/loader/TemplateLibrary.h"

#include "engine/assets/Assets.h"

TemplateLibrary::TemplateLibrary()
{
    for (const char* folder : {"scenes/templates", "world/templates"}) {
        for (const std::string& file : Assets::get().list(folder, ".xml")) {
            const Markup root = Markup::load(file);
            // A file is either one template or a list of them under some other root.
            if (root.name == "template")
                define(root);
            else
                std::ranges::for_each(root.children, [this](const Markup& definition) { define(definition); });
        }
    }
}

void TemplateLibrary::define(const Markup& definition)
{
    if (definition.name != "template")
        definition.reject("only <template> elements belong in this file");
    const std::string& name = definition.require("name");
    // SceneBuilder takes upper-case names for components.
    if (name.empty() || !std::islower(static_cast<unsigned char>(name.front())))
        definition.reject("a template's name starts with a lower-case letter");
    if (definition.children.size() != 1)
        definition.reject("a template has one root node");

    // A scene that loads again brings the same definitions again.
    const Markup& known = m_templates.try_emplace(name, definition).first->second;
    // try_emplace keeps the first definition, so the same place means a repeat and another place a
    // clash.
    if (*known.file != *definition.file || known.line != definition.line)
        definition.reject(fmt::format("the template {} is defined at {}:{} too", name, *known.file, known.line));
}

const Markup* TemplateLibrary::find(const std::string& name) const
{
    const auto found = m_templates.find(name);
    return found == m_templates.end() ? nullptr : &found->second;
}
