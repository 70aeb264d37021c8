/*
 * Keeps the clips and state machines by name and reads their files at the first look-up. Clips go
 * in before machines, so that a machine can refer to a clip from any file. Scene fields hold plain
 * pointers to the entries, which stay valid because a map does not move its elements when others
 * are added.
 */
#include "engine/animation/ClipLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Markup.h"

const Clip& ClipLibrary::clip(std::string_view name)
{
    load();
    const auto found = m_clips.find(name);
    if (found == m_clips.end())
        fail("there is no clip \"{}\"", name);
    return found->second;
}

const StateMachine& ClipLibrary::machine(std::string_view name)
{
    load();
    const auto found = m_machines.find(name);
    if (found == m_machines.end())
        fail("there is no animator \"{}\"", name);
    return found->second;
}

void ClipLibrary::load()
{
    // Set before reading, so that a look-up made while the files are being read does not start a
    // second load.
    if (std::exchange(m_loaded, true))
        return;
    std::vector<Markup> files;
    for (const std::string& name : Assets::get().list("scenes/clips", ".xml"))
        files.push_back(Markup::load(name));
    add(files);
}

void ClipLibrary::add(const std::vector<Markup>& files)
{
    std::vector<const Markup*> machines;
    for (const Markup& file : files) {
        if (file.name != "clips")
            file.reject("the root of a clip file is <clips>");
        for (const Markup& element : file.children) {
            if (element.name == "animator") {
                machines.push_back(&element);
                continue;
            }
            if (element.name != "clip")
                element.reject("expected <clip> or <animator>");
            // `emplace` leaves an existing entry alone, so on a duplicate `place` is the earlier
            // clip and the message can name its file.
            const auto [place, isNew] = m_clips.emplace(element.require("name"), Clip::read(element));
            if (!isNew)
                element.reject(fmt::format("{} has a clip \"{}\" already", place->second.file, place->first));
        }
    }
    for (const Markup* element : machines) {
        if (!m_machines.emplace(element->require("name"), StateMachine::read(*element)).second)
            element->reject("there is an animator of this name already");
    }
}

void parseField(std::string_view text, ClipRef& value)
{
    value.clip = &ClipLibrary::get().clip(text::trim(text));
}

void parseField(std::string_view text, StateMachineRef& value)
{
    value.machine = &ClipLibrary::get().machine(text);
}
