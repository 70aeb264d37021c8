/*
 * Builds nodes from markup in two passes. The first walks the elements depth first, creating
 * nodes, attaching components and keeping their settings as text in m_unbound. bindAll then parses
 * those texts into fields, so a path can refer to something that stands later in the markup.
 * Waking comes last, when the fields are set. Each entry point uses a builder of its own, whose
 * files, id scopes and setting blocks have to live until binding is done, since the settings point
 * into them.
 */
#include "engine/scene/loader/SceneBuilder.h"

#include "base/Number.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Registry.h"
#include "engine/scene/loader/MarkupPrefetch.h"
#include "engine/scene/loader/TemplateLibrary.h"

// The markup's names are std::strings: compared with a view, as here, the lengths are compared before any
// characters, which a std::string compared with a plain literal does not do.
using namespace std::string_view_literals;

namespace {

constexpr int deepestNesting = 200; // only a template or a file that contains itself gets this far

// The name must not be empty. The cast is needed because std::isupper is undefined for negative
// char values.
bool isComponent(const Markup& element)
{
    return std::isupper(static_cast<unsigned char>(element.name.front()));
}
// Such a component joins the node around it; with a name it gets a node of its own.
bool isBareComponent(const Markup& element)
{
    return isComponent(element) && !element.find("name");
}
bool isCondition(std::string_view attribute)
{
    return attribute == "if" || attribute == "unless";
}

bool includesFiles(const Markup& element)
{
    return std::ranges::any_of(element.children,
                               [](const Markup& child) { return child.name == "include"sv || includesFiles(child); });
}

// Expects parameters to be expanded already. The sides of "==" are compared as text, so "2 == 2"
// holds and "2 == 2.0" does not.
bool isTrue(std::string_view condition)
{
    if (const size_t equals = condition.find("=="); equals != condition.npos)
        return text::trim(condition.substr(0, equals)) == text::trim(condition.substr(equals + 2));
    return !condition.empty() && condition != "0" && condition != "false";
}

// Asked of every element: one pass over its attributes finds both conditions.
bool isWanted(const Markup& element, const Parameters& parameters)
{
    // Pointers tell a missing condition from an empty one: if="" drops the element, no "if" at all
    // keeps it.
    const std::string *when = nullptr, *unless = nullptr;
    for (const auto& [name, value] : element.attributes) {
        if (name == "if"sv)
            when = &value;
        else if (name == "unless"sv)
            unless = &value;
    }
    return (!when || isTrue(parameters.expand(*when))) && !(unless && isTrue(parameters.expand(*unless)));
}

// Whether the settings give the field something: "" and "-" leave a reference empty.
template <class Settings>
bool givesValue(const Settings& settings, std::string_view field)
{
    // A parameter that expanded to nothing counts as no value, so bind reports a required field
    // that was written but came out empty.
    return std::ranges::any_of(settings, [field](const auto& setting) {
        return setting.field == field && !setting.value().empty() && setting.value() != "-";
    });
}

// Gives a fault the file and line of the element that caused it.
template <class Work>
decltype(auto) at(const Markup& element, Work&& work)
{
    try {
        // decltype(auto) passes a returned Node& on as a reference, which useTemplate relies on.
        return work();
    } catch (const Fault& fault) {
        element.reject(fault.what());
    }
}

// A value without a parameter in it is referred to where it is written, not copied.
void give(Parameters& parameters, std::string_view name, const std::string& value, const Parameters& outer)
{
    // Expanded at once against the parameters around the use, because within the template the same
    // name may stand for something else.
    if (text::contains(value, "${"))
        parameters.set(name, outer.expand(value));
    else
        parameters.refer(name, value);
}

} // namespace

void SceneBuilder::buildScene(const Markup& scene)
{
    SceneIndex& index = Engine::system<SceneIndex>();
    // Ids go straight into the index during the build, so those of the scene before must be gone
    // or add would call them taken. Components are collected in the builder and moved over at the
    // end.
    index.ids = {};
    index.components = {};

    SceneBuilder builder;
    Node& root = Engine::get().sceneRoot();
    {
        // A scene of one file, as the title is, has nothing to read ahead.
        std::optional<MarkupPrefetch> prefetch;
        if (includesFiles(scene))
            builder.m_prefetch = &prefetch.emplace(scene, Assets::get(), Engine::system<TemplateLibrary>().all());
        builder.buildChildren(scene, {Parameters(), index.ids, nullptr}, root);
        // The pointer leads to a local of this block and must not outlast it.
        builder.m_prefetch = nullptr;
    }
    builder.bindAll();
    // Filled before waking, so that what runs then can already look up the scene's components.
    index.components = std::move(builder.m_components);
    root.wake(builder.m_unbound.size());
}

Node& SceneBuilder::instantiate(const std::string& name, const Template::Parameters& values, Node* parent)
{
    const Markup* definition = Engine::system<TemplateLibrary>().find(name);
    if (!definition)
        fail("there is no template \"{}\"", name);

    // Values go in through parameters, so that a "${" inside one stays as it is.
    Markup use{.name = name, .file = definition->file, .line = definition->line};
    // For hp given as 5, the use reads hp="${hp}" and `given` maps hp to 5, so useTemplate
    // receives it like any written attribute.
    Parameters given;
    for (const auto& [parameter, value] : values) {
        given.refer(parameter, value);
        use.attributes.push_back({parameter, "${" + parameter + "}"});
    }

    SceneBuilder builder;
    // A scope per instance lets two of them use the same id, with the scene's ids as the outer
    // scope. The template's own scope points to this one, so it has to live until bindAll returns.
    IdScope ids{&Engine::system<SceneIndex>().ids};
    Node& node = builder.buildNode(use, {given, ids, nullptr}, parent ? *parent : Engine::get().sceneRoot(), {});
    builder.bindAll();
    node.wake();
    return node;
}

void SceneBuilder::buildChildren(const Markup& element, const Scope& scope, Node& parent)
{
    // Whitespace between elements is fine; other text is refused.
    if (!text::trim(element.text).empty())
        element.reject(fmt::format("stray text in <{}>", element.name));
    for (const Markup& child : element.children)
        buildElement(child, scope, parent);
}

void SceneBuilder::buildElement(const Markup& element, const Scope& scope, Node& parent)
{
    if (++m_depth > deepestNesting)
        element.reject("this contains itself");
    // The order of the tests matters. A template is defined before conditions are looked at, so an
    // "if" on it has no effect. A <slot/> outside a template has no scope.slot and falls through
    // to buildNode, which looks for a template of that name.
    at(element, [&] {
        if (element.name == "template"sv)
            Engine::system<TemplateLibrary>().define(element);
        else if (!isWanted(element, scope.parameters))
            return;
        else if (isBareComponent(element))
            readSettings(attach(element, parent), element, scope, false);
        else if (element.name == "include"sv)
            include(element, scope, parent);
        else if (element.name == "repeat"sv)
            repeat(element, scope, parent);
        else if (element.name == "group"sv)
            buildChildren(element, scope, parent);
        else if (element.name == "slot"sv && scope.slot)
            fill(*scope.slot, parent);
        else
            buildNode(element, scope, parent, {});
    });
    // Not reached after a fault, which ends the whole build, so the count need not be restored
    // then.
    --m_depth;
}

void SceneBuilder::include(const Markup& element, const Scope& scope, Node& parent)
{
    element.allowOnly({"file", "if", "unless"});
    const std::string pattern = scope.parameters.expand(element.require("file"));
    Strings files{pattern};
    if (text::contains(pattern, "*")) {
        const size_t slash = pattern.rfind('/');
        const std::string folder = pattern.substr(0, slash);
        auto listing = m_listings.find(folder);
        if (listing == m_listings.end())
            listing = m_listings.emplace(folder, Assets::get().list(folder, ".xml")).first;
        // Copied, so that the stored listing stays whole for another pattern in the same folder.
        files = listing->second;
        std::erase_if(
            files, [&](const std::string& file) { return file.rfind('/') != slash || !text::matches(file, pattern); });
    }
    for (const std::string& file : files) {
        std::optional<Markup> readAhead = m_prefetch ? m_prefetch->take(file) : std::nullopt;
        // The file's root only wraps its children, which are built in the includer's scope and so
        // share its parameters and ids. A deque keeps earlier files in place while nested includes
        // add more, as settings point into them.
        buildChildren(m_files.emplace_back(readAhead ? std::move(*readAhead) : Markup::load(file)), scope, parent);
    }
}

void SceneBuilder::repeat(const Markup& element, const Scope& scope, Node& parent)
{
    element.allowOnly({"var", "from", "to", "values", "if", "unless"});
    const auto value = [&](std::string_view attribute) { return scope.parameters.expand(element.require(attribute)); };
    Strings values;
    // Both ends of a range count: 1 to 3 gives 1, 2, 3, and 3 to 1 gives nothing. An empty list
    // repeats nothing either.
    if (!element.find("values")) {
        for (int i = number::toInt(value("from")), last = number::toInt(value("to")); i <= last; ++i)
            values.push_back(number::toText(i));
    } else if (const std::string list = value("values"); !list.empty()) {
        values = text::split(list, ',');
    }
    // Nothing built keeps the parameters or refers to their values, so one list serves every repetition.
    const std::string& var = element.require("var");
    Parameters parameters(&scope.parameters);
    parameters.reserve(2);
    for (size_t i = 0; i < values.size(); ++i) {
        // Counts from 0 whatever the values are: from 3 to 5 the index is 0, 1, 2. The parameters
        // only refer to this text, so it must live through the buildChildren below.
        const std::string index = number::toText(i);
        parameters.clear();
        parameters.refer("index", index);
        parameters.refer(var, text::trim(values[i]));
        // The repetitions share one id scope, so an id on a repeated node has to contain a
        // parameter, or the second one is refused as taken.
        buildChildren(element, {parameters, scope.ids, scope.slot}, parent);
    }
}

void SceneBuilder::fill(Slot& slot, Node& parent)
{
    // Set even when there are no children to build, since it tells useTemplate that the template
    // placed its slot itself.
    slot.filled = true;
    for (const Markup& child : slot.use.children) {
        // Built in the scope of the use, so the children see the parameters and ids around it, not
        // the template's. Bare components are left to useTemplate, which applies them to the
        // template's root node.
        if (!isBareComponent(child))
            buildElement(child, slot.scope, parent);
    }
}

Node& SceneBuilder::buildNode(const Markup& element, const Scope& scope, Node& parent, NodeAttributes&& attributes)
{
    // Any other lower-case name is a template's. Its root comes back here with the attributes
    // collected from the use, and may itself be a use of another template.
    if (element.name != "node"sv && !isComponent(element))
        return useTemplate(element, scope, parent, std::move(attributes));

    Node& node = Node::create(element.name, &parent);
    // An attribute unknown here is an error on a plain node only. On a component it may be a
    // field, which bind checks.
    for (const auto& [name, value] : element.attributes) {
        if (NodeAttributes::includes(name))
            attributes.offer(name, scope.parameters.expand(value), element);
        else if (name == "id"sv)
            scope.ids.add(scope.parameters.expand(value), node);
        else if (!isComponent(element) && !isCondition(name))
            fail("a node has no attribute {}", name);
    }
    attributes.applyTo(node);
    if (isComponent(element))
        readSettings(attach(element, node), element, scope, true);
    // Children come after the node's own component, so m_unbound lists a node's components ahead
    // of those below it.
    buildChildren(element, scope, node);
    return node;
}

Node& SceneBuilder::useTemplate(const Markup& use, const Scope& scope, Node& parent, NodeAttributes&& attributes)
{
    const Markup* definition = Engine::system<TemplateLibrary>().find(use.name);
    if (!definition)
        fail("there is no template <{}>", use.name);

    // It has no outer parameters: a template sees only what its use passes and its own defaults.
    Parameters parameters;
    parameters.reserve(use.attributes.size() + definition->attributes.size() + 1);
    for (const auto& [name, value] : use.attributes) {
        // The definition is asked first, so a template may declare a parameter that shares its
        // name with a node attribute. "name" is excepted, because on the definition it is the
        // template's own name.
        if (name != "name"sv && definition->find(name))
            give(parameters, name, value, scope.parameters);
        else if (NodeAttributes::includes(name))
            attributes.offer(name, scope.parameters.expand(value), use);
        else if (name != "id"sv && !isCondition(name))
            fail("<{}> has no parameter {}", use.name, name);
    }
    const std::string* givenName = attributes.find("name");
    parameters.set("name", givenName ? *givenName : use.name);
    // The definition's own "name" is among these attributes and is skipped, as the parameter was
    // set above.
    for (const auto& [name, value] : definition->attributes) {
        if (parameters.find(name))
            continue;
        if (value == "?"sv)
            fail("<{}> needs {}", use.name, name);
        // A default may use given parameters and defaults written before it: with w="10" h="${w}"
        // in the definition, a use with w="4" gets an h of 4.
        give(parameters, name, value, parameters);
    }

    // TemplateLibrary::define accepts a template only with exactly one child, so there is a front.
    const Markup& root = definition->children.front();
    if (!root.find("name"))
        attributes.offer("name", use.name, use);
    // Counted here as well as in buildElement, because a template whose root is another template's
    // use comes back without passing through there.
    if (++m_depth > deepestNesting)
        use.reject("this contains itself");
    Slot slot{use, scope};
    // Each use has its own ids, so a template can be used twice in a scene. The scope is kept in a
    // deque because settings hold its address until they are bound.
    const Scope inner{parameters, m_idScopes.emplace_back(IdScope{&scope.ids}), &slot};
    Node& node = at(root, [&]() -> Node& { return buildNode(root, inner, parent, std::move(attributes)); });
    --m_depth;

    // The id belongs to the scope around the use, where others can refer to it. If the template
    // declares an id parameter, the value went there instead.
    if (use.find("id") && !definition->find("id"))
        scope.ids.add(scope.parameters.expand(use.require("id")), node);
    if (!slot.filled)
        fill(slot, node);
    // Done last, when the root's components exist: a <Sprite color="red"/> in the use changes the
    // Sprite the template put there, or adds one if there is none.
    for (const Markup& child : use.children) {
        if (isBareComponent(child))
            at(child, [&] { amend(child, scope, node); });
    }
    return node;
}

SceneBuilder::Unbound& SceneBuilder::attach(const Markup& element, Node& node)
{
    auto [known, isNew] = m_classes.try_emplace(element.name);
    ComponentClass& componentClass = known->second;
    if (isNew) {
        componentClass.make = Engine::system<Registry>().find(element.name);
        // An unknown class leaves no entry behind. The address kept here stays good, as an
        // unordered_map does not move its elements when it grows.
        if (componentClass.make)
            componentClass.built = &m_components[element.name];
    }
    if (!componentClass.make)
        fail("there is no component {}", element.name);
    Component& component = node.attach(componentClass.make());
    componentClass.built->emplace_back(component);
    // The reference stays valid while more are appended, because a deque does not move its
    // elements then.
    return m_unbound.emplace_back(Unbound{&component, &element});
}

void SceneBuilder::amend(const Markup& element, const Scope& scope, Node& node)
{
    if (!isWanted(element, scope.parameters))
        return;
    // A node's components were attached after everything outside it, so the search ends at the first outsider.
    for (auto known = m_unbound.rbegin(); known != m_unbound.rend() && known->component->node().isInside(node);
         ++known) {
        // Components of nodes further down are passed on the way, hence the test for the very
        // node. Of two with the same class, the one attached later is amended.
        if (&known->component->node() == &node && known->element->name == element.name)
            return readSettings(*known, element, scope, false);
    }
    readSettings(attach(element, node), element, scope, false);
}

void SceneBuilder::readSettings(Unbound& unbound, const Markup& element, const Scope& scope, bool ownsNode)
{
    // Without a node of its own there is nothing to put children under.
    if (!ownsNode && !element.children.empty())
        fail("<{}> needs a name to have children", element.name);
    // On a component with its own node, buildNode has already used the id and the node attributes.
    // On a bare one they are taken as fields.
    const auto isSetting = [&](std::string_view name) {
        return !isCondition(name) && !(ownsNode && (name == "id" || NodeAttributes::includes(name)));
    };
    // Settings added to a component's earlier ones move with them to the end, to lie in one run, and replace those of
    // the same field. An element gives each attribute once, so only the earlier ones can be replaced.
    std::vector<Setting>& block = m_settings.roomFor(unbound.settings.size() + element.attributes.size());
    const size_t start = block.size();
    // With color=red and size=2 earlier and color=blue now, the run becomes size=2, color=blue.
    // The earlier run may lie in this same block, which is why room is reserved first: growing it
    // would invalidate the span being read.
    for (Setting& earlier : unbound.settings) {
        if (std::ranges::none_of(element.attributes, [&](const Markup::Attribute& attribute) {
                return attribute.name == earlier.field && isSetting(attribute.name);
            }))
            block.push_back(std::move(earlier));
    }
    for (const auto& [name, value] : element.attributes) {
        if (!isSetting(name))
            continue;
        // Expanded now because the parameters are gone by the time of binding. The id scope is
        // noted per setting, so a path is looked up from where it was written.
        if (text::contains(value, "${"))
            block.push_back({name, {}, scope.parameters.expand(value), &element, &scope.ids});
        else
            block.push_back({name, value, {}, &element, &scope.ids});
    }
    unbound.settings = std::span(block).subspan(start);
}

std::vector<SceneBuilder::Setting>& SceneBuilder::SettingBlocks::roomFor(size_t count)
{
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < count) {
        // Blocks double from 32 up to 1024 settings, and a larger request gets a block of its own
        // size. Room left at the end of the previous block stays unused.
        const size_t size = m_blocks.empty() ? firstBlock : std::min(2 * m_blocks.back().capacity(), largestBlock);
        // When m_blocks itself grows, the inner vectors are moved and keep their storage, so spans
        // into them hold.
        m_blocks.emplace_back().reserve(std::max(size, count));
    }
    return m_blocks.back();
}

void SceneBuilder::bindAll()
{
    // Binding mostly waits for memory: the components, their settings and their nodes were made long before, each in
    // its own place. Reading those of the next ones ahead lets the waits overlap the binding of this one.
    const auto readAhead = [](const Unbound& later) {
        __builtin_prefetch(later.component);
        if (later.settings.empty())
            return;
        __builtin_prefetch(later.settings.data());
        __builtin_prefetch(reinterpret_cast<const char*>(later.settings.data()) + 64); // a setting spans two lines
    };
    for (auto unbound = m_unbound.begin(); unbound != m_unbound.end(); ++unbound) {
        // Two ahead, so that the component is fetched in one round and its node, found through it,
        // in the next.
        if (m_unbound.end() - unbound > 2)
            readAhead(*std::next(unbound, 2));
        if (m_unbound.end() - unbound > 1)
            __builtin_prefetch(&std::next(unbound)->component->node()); // its component was read ahead last time
        bind(*unbound);
    }
}

void SceneBuilder::bind(const Unbound& unbound)
{
    Component& component = *unbound.component;
    const std::vector<Fields::Place>& fields = Fields::placesOf(component);
    for (const Setting& setting : unbound.settings) {
        const auto field = std::ranges::find(fields, setting.field, &Fields::Place::name);
        try {
            // Not looked up as a field: it switches the component itself and takes the same forms
            // as an "if".
            if (setting.field == "enabled") {
                component.setEnabled(isTrue(setting.value()));
                continue;
            }
            if (field == fields.end())
                fail("there is no such field");
            // Made anew for each setting, because one component can have settings from a template
            // and from its use, each with its own ids. The shared memory stays valid since binding
            // attaches no components.
            PathResolver resolver(component.node(), *setting.ids, m_components, m_pathMemory);
            field->kind->parse(field->in(component), setting.value(), resolver);
        } catch (const Fault& fault) {
            // Blames the element that gave this setting, which after amend may be another than the
            // one that attached the component.
            setting.element->reject(fmt::format("{} {} at {}: {}", setting.element->name, setting.field,
                                                component.node().path(), fault.what()));
        }
    }
    // Collected first, so that one message names all the fields that are missing.
    Strings missing;
    for (const Fields::Place& field : fields) {
        if (field.required && !givesValue(unbound.settings, field.name))
            missing.emplace_back(field.name);
    }
    if (!missing.empty())
        unbound.element->reject(fmt::format("{} at {} needs {}", unbound.element->name, component.node().path(),
                                            text::join(missing, ", ")));
}
