/*
 * Keeps a template's name and parameter values as plain data, reads both from the text of a field,
 * and turns to the library or the builder when asked whether the template exists or to make its
 * node.
 */
#include "engine/scene/Template.h"

#include "engine/scene/loader/SceneBuilder.h"
#include "engine/scene/loader/TemplateLibrary.h"

Template::Template(std::string name, Parameters parameters)
    : m_name(std::move(name))
    , m_parameters(std::move(parameters))
{
}

bool Template::exists() const
{
    return Engine::system<TemplateLibrary>().find(m_name) != nullptr;
}

Template Template::with(std::string parameter, std::string value) const
{
    Template copy = *this;
    // The earlier value is dropped, so the last one given wins: "row id=A id=B" keeps id=B alone.
    std::erase_if(copy.m_parameters, [&](const auto& earlier) { return earlier.first == parameter; });
    copy.m_parameters.emplace_back(std::move(parameter), std::move(value));
    return copy;
}

Node& Template::instantiate(Node* parent) const
{
    return SceneBuilder::instantiate(m_name, m_parameters, parent);
}

void parseField(std::string_view source, Template& value)
{
    const Strings words = text::words(source);
    value = words.empty() ? Template() : Template(words.front());
    if (value && !value.exists())
        fail("there is no template \"{}\"", value.name());
    for (size_t i = 1; i < words.size(); ++i) {
        // The first = splits the word, so the value may hold more of them: a=b=c gives a the value
        // b=c.
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos)
            fail("\"{}\" is not parameter=value", words[i]);
        value = value.with(words[i].substr(0, equals), words[i].substr(equals + 1));
    }
}
