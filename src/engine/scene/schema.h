// What templates may set and call on a component:
//
//     void ShopUI::Describe(Schema& schema) {
//         PopupCommonUI::Describe(schema);
//         schema.Field("title", &ShopUI::_title).Field("columns", &ShopUI::_columns).Action("Buy", &ShopUI::Buy);
//     }
//     RegisterComponent<ShopUI>("ShopUI");  // in the folder's Install function
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/action.h"
#include "engine/scene/binding.h"
#include "engine/scene/palette.h"

namespace brimbo {

void ParseArgument(std::string_view text, bool& value);
void ParseArgument(std::string_view text, int& value);
void ParseArgument(std::string_view text, float& value);
void ParseArgument(std::string_view text, std::string& value);

class Schema {
public:
    using Maker = std::unique_ptr<Component> (*)();
    using Reader = std::function<void(Component&, DataNode)>;
    using Caller = std::function<void(Component&, std::string_view argument)>;

    /// A data member of any type that has a `Read`: numbers, texts, vectors, colours, Refs, BoundActions, lists.
    template <class C, class T>
    Schema& Field(std::string name, T C::*member) requires(!std::is_function_v<T>) {
        return AddField(std::move(name), [member](Component& c, DataNode node) { Read(node, Cast<C>(c).*member); });
    }
    /// A member of one of the component's small structs.
    template <class C, class Group, class T>
    Schema& Field(std::string name, Group C::*group, T Group::*member) {
        return AddField(std::move(name), [=](Component& c, DataNode node) { Read(node, Cast<C>(c).*group.*member); });
    }
    /// A setter, which may also take the DataNode itself. It runs before OnCreate.
    template <class C, class T>
    Schema& Field(std::string name, void (C::*set)(T)) {
        return AddField(std::move(name), [set](Component& c, DataNode node) {
            if constexpr (std::is_same_v<std::decay_t<T>, DataNode>) {
                (Cast<C>(c).*set)(node);
            } else {
                (Cast<C>(c).*set)(node.As<Stored<T>>());
            }
        });
    }
    Schema& AddField(std::string name, Reader read);

    template <class C, class Result>
    Schema& Action(std::string name, Result (C::*method)()) {
        return AddAction(std::move(name), [method](Component& c, std::string_view) { (Cast<C>(c).*method)(); });
    }
    /// The argument is a bool, int, float or text.
    template <class C, class Result, class T>
    Schema& Action(std::string name, Result (C::*method)(T)) {
        return AddAction(std::move(name), [method](Component& c, std::string_view text) {
            Stored<T> argument{};
            ParseArgument(text, argument);
            (Cast<C>(c).*method)(argument);
        });
    }
    Schema& Action(std::string name, void (*function)());
    Schema& AddAction(std::string name, Caller call);

    static Schema& Register(std::string name, const std::type_info& type, Maker make);
    static const Schema* Named(std::string_view name);
    static const Schema* Of(const Component& component);

    std::unique_ptr<Component> Make() const { return _make(); }
    const Reader* FindField(std::string_view name) const;
    const Caller* FindAction(std::string_view name) const;
    /// "a, b, c", for messages.
    std::string FieldNames() const;

private:
    template <class T>
    using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

    template <class C>
    static C& Cast(Component& component) {
        return static_cast<C&>(component);
    }

    Maker _make = nullptr;
    std::map<std::string, Reader, std::less<>> _fields;
    std::map<std::string, Caller, std::less<>> _actions;
};

template <class T>
void RegisterComponent(std::string name) {
    const Schema::Maker make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    T::Describe(Schema::Register(std::move(name), typeid(T), make));
}

}  // namespace brimbo
