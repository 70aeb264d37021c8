// How a component tells scene files what they may set and call. Include it where `declare` is defined:
//
//     void UIHeader::declare(Fields& fields)
//     {
//         FIELD(m_Money);              // a reference or template must be bound; any other field may keep its default
//         OPTIONAL_FIELD(m_Trophy);
//         fields.add("text", m_text);  // under another name
//         HANDLER(OnShowMap);
//     }
//
// Fields: bool, int, int64_t, float, std::string, Vec2, Color, Ref<Node>, Ref<AComponent>, Action, Template, an enum
// with a `fieldNames`, any type with a `parseField(std::string_view, T&)`, and a std::vector of any of these.
// Cloning a node copies exactly the declared fields. Every field is a member of the component itself, and a class
// declares the same ones whatever the values: their places are learnt once for each class.
#pragma once

#include "base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

#define FIELD(member) fields.add(#member, member)
#define OPTIONAL_FIELD(member) fields.add(#member, member, Fields::Need::Optional)
#define HANDLER(method) fields.handler(#method, &std::remove_pointer_t<decltype(this)>::method)

class Template;

// Each throws a Fault that says what is wrong; the loader adds the file and line.
void parseField(std::string_view text, bool& value);
void parseField(std::string_view text, int& value);
void parseField(std::string_view text, int64_t& value);
void parseField(std::string_view text, float& value);
void parseField(std::string_view text, std::string& value); // \n is a line break
void parseField(std::string_view text, Vec2& value);        // "x y", or one number for both
void parseField(std::string_view text, Color& value);       // #RRGGBB or #RRGGBBAA
int parseEnum(std::string_view text, std::string_view names);

// Beside the enum:  constexpr const char* fieldNames(CharaControl::MoveState) { return "None Wait Up Down"; }
// The names count from 0; "Name=5" sets the count.
template <class T>
    requires std::is_enum_v<T>
void parseField(std::string_view text, T& value)
{
    value = T(parseEnum(text, fieldNames(T{})));
}

// What the loader and the cloner know about the tree, for the fields that refer into it.
class FieldContext {
public:
    using Pick = Object* (*)(Node&); // the wanted thing on a node, or null
    virtual Object* resolveOne(std::string_view path, Pick pick) = 0;
    virtual std::vector<Object*> resolveAll(std::string_view paths, Pick pick) = 0;
    virtual Action resolveAction(std::string_view calls) = 0;

protected:
    ~FieldContext() = default;
};

class Fields {
public:
    enum class Need { Usual, Optional };
    using Rebind = std::function<Object*(Object*)>; // from an original to its copy; others map to themselves

    struct Kind {
        void (*parse)(void* field, std::string_view text, FieldContext& context);
        void (*copy)(void* field, const void* original, const Rebind& rebind);
        bool required;
    };
    struct Field {
        std::string_view name;
        void* address;
        const Kind* kind;
        bool required;
    };
    struct Handler {
        std::string_view name;
        ActionHandler call;
    };

    template <class T>
    void add(std::string_view name, T& field, Need need = Need::Usual)
    {
        static constexpr Kind kind{
            [](void* to, std::string_view text, FieldContext& context) { read(*static_cast<T*>(to), text, context); },
            [](void* to, const void* from, const Rebind& rebind) {
                copy(*static_cast<T*>(to), *static_cast<const T*>(from), rebind);
            },
            std::is_base_of_v<RefBase, T> || std::is_same_v<T, Template>};
        m_fields.push_back({name, &field, &kind, kind.required && need == Need::Usual});
    }

    // A handler takes nothing, or one of: Node& or Ref<Node> (the control itself, unless the scene gives a path),
    // a string, int, float or bool (what the scene gives in brackets, else the control's value).
    template <class C, class Result, class... Argument>
    void handler(std::string_view name, Result (C::*method)(Argument...))
    {
        static_assert(!std::is_same_v<Result, Routine>, "a handler starts its routine itself");
        if (m_wantsHandlers) {
            m_handlers.push_back({name, [method](Component& target, [[maybe_unused]] const ActionArgument& argument) {
                                      (static_cast<C&>(target)
                                       .*method)(argument.as<std::remove_cvref_t<Argument>>()...);
                                  }});
        }
    }

    // Where each field lies from the start of its component, the same in every component of one class.
    struct Place {
        std::string_view name;
        ptrdiff_t offset;
        const Kind* kind;
        bool required;

        void* in(Component& component) const { return reinterpret_cast<char*>(&component) + offset; }
    };

    static std::vector<Field> of(Component& component);
    static const std::vector<Place>& placesOf(Component& component);
    static std::vector<Handler> handlersOf(Component& component);

private:
    template <class T>
    static Object* pick(Node& node)
    {
        if constexpr (std::is_same_v<T, Node>)
            return &node;
        else
            return node.tryGet<T>();
    }

    template <class T>
    static void read(T& field, std::string_view text, FieldContext&)
    {
        parseField(text, field);
    }
    template <class T>
    static void read(Ref<T>& field, std::string_view path, FieldContext& context)
    {
        field = static_cast<T*>(context.resolveOne(path, pick<T>));
    }
    template <class T>
    static void read(std::vector<Ref<T>>& list, std::string_view paths, FieldContext& context)
    {
        list.clear();
        const std::vector<Object*> found = context.resolveAll(paths, pick<T>);
        list.reserve(found.size());
        for (Object* object : found)
            list.emplace_back(static_cast<T*>(object));
    }
    template <class T>
    static void read(std::vector<T>& list, std::string_view text, FieldContext& context)
    {
        list.clear();
        forEachListPiece(text, [&](std::string_view piece) {
            T element{};
            read(element, piece, context);
            list.push_back(std::move(element));
        });
    }
    static void read(Action& field, std::string_view calls, FieldContext& context);

    // Calls `each` with every trimmed piece of a list that commas part; "\," is a comma inside a piece. Only a list
    // with a backslash, or with what stands for "\," while a list is split, needs its pieces copied.
    template <class Each>
    static void forEachListPiece(std::string_view list, Each&& each)
    {
        if (list.find('\\') != list.npos || list.find(heldComma) != list.npos) {
            for (const std::string& piece : listPieces(list))
                each(piece);
            return;
        }
        if (list.empty())
            return;
        for (size_t end; (end = list.find(',')) != list.npos; list.remove_prefix(end + 1))
            each(text::trim(list.substr(0, end)));
        each(text::trim(list));
    }
    static constexpr std::string_view heldComma = "\x01";
    static Strings listPieces(std::string_view text);

    template <class T>
    static void copy(T& field, const T& original, const Rebind& rebind)
    {
        if constexpr (std::is_base_of_v<RefBase, T>)
            static_cast<RefBase&>(field) = RefBase(rebind(original.object()));
        else if constexpr (std::is_same_v<T, Action>)
            field = original.rebound(rebind);
        else
            field = original;
    }
    template <class T>
    static void copy(std::vector<Ref<T>>& list, const std::vector<Ref<T>>& original, const Rebind& rebind)
    {
        list.resize(original.size());
        for (size_t i = 0; i < list.size(); ++i)
            copy(list[i], original[i], rebind);
    }

    std::vector<Field> m_fields;
    std::vector<Handler> m_handlers;
    bool m_wantsHandlers = false;
};
