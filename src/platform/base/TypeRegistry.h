#pragma once
// Where each class is described once. The description serves adding a component by name, fields in templates and
// scenes, cloning, calls by name and the script binding. There is one registry, kept for the whole process; describing
// a class again changes nothing. Include this header only in the files that register types: it is slow to compile.
//
//     types.Class<Door, Behaviour>("Engine.Door")
//         .Field("speed", &Door::speed)                         // stored in templates, copied to clones
//         .Field("locked", &Door::locked, &Door::SetLocked)     // the same, through accessors
//         .Property("isOpen", &Door::isOpen)                    // for scripts only
//         .Method("Open", &Door::Open, {1.0f})                  // with a default for the last parameter
//         .Method("Slam", [](Door& door) { door.Close(0); })    // a lambda takes the object first
//         .VisibleToScripts();
//
// Methods of one name are overloads. A mutable reference to a plain value is an out parameter, and a final `ValueSpan`
// takes all further arguments. Register a base before the classes that derive from it.

#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/FunctionBinding.h"

namespace vuror::platform {

namespace detail {
void AddField(TypeInfo& type, std::string_view name, bool isStatic, const ValueType& valueType, FunctionInfo getter,
              FunctionInfo setter = {}, decltype(FieldInfo::copy) copy = nullptr);
void AddOverload(MethodInfo& method, FunctionInfo function, ValueList defaults);
void AddMethod(TypeInfo& type, std::string_view name, bool isStatic, FunctionInfo function, ValueList defaults);
void AddEvent(TypeInfo& type, std::string_view name, bool isStatic, FunctionInfo add, FunctionInfo remove);

template <class R, class... P>
const ValueType& ResultType(TypeList<R, P...>) {
    using Plain = std::decay_t<R>;
    constexpr bool kIsText = std::is_same_v<Plain, std::string_view> || std::is_same_v<Plain, const char*>;
    return ValueTypeOf<std::conditional_t<kIsText, std::string, Plain>>();
}
}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(TypeInfo& type) : type_(type) {}

    template <class M, class C>
    ClassBuilder& Field(std::string_view name, M C::*member) {
        return Field(
            name, [member](const T& self) -> const M& { return self.*member; },
            [member](T& self, M value) { self.*member = std::move(value); });
    }
    template <class Getter, class Setter>
    ClassBuilder& Field(std::string_view name, Getter get, Setter set) {
        detail::AddField(type_, name, false, TypeFrom<Getter>(), Bind(get), Bind(set),
                         &detail::CopyField<T, Getter, Setter>);
        return *this;
    }

    /// A read-only getter, or a writable data member. A record member is lent to the scripts, not copied.
    template <class Getter>
    ClassBuilder& Property(std::string_view name, Getter get) {
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            using M = std::remove_reference_t<decltype(std::declval<T&>().*get)>;
            auto read = [get](T& self) -> M& { return self.*get; };
            if constexpr (std::is_copy_assignable_v<M>) {
                return Property(name, read, [get](T& self, M value) { self.*get = std::move(value); });
            } else {
                return Property(name, read);
            }
        } else {
            detail::AddField(type_, name, false, TypeFrom<Getter>(), Bind(get));
            return *this;
        }
    }
    template <class Getter, class Setter>
    ClassBuilder& Property(std::string_view name, Getter get, Setter set) {
        detail::AddField(type_, name, false, TypeFrom<Getter>(), Bind(get), Bind(set));
        return *this;
    }

    template <class V>
    ClassBuilder& StaticField(std::string_view name, V* variable) {
        return StaticProperty(
            name, [variable]() -> V& { return *variable; }, [variable](V value) { *variable = std::move(value); });
    }
    template <class Getter>
    ClassBuilder& StaticProperty(std::string_view name, Getter get) {
        detail::AddField(type_, name, true, TypeFrom<Getter>(), Bind(get));
        return *this;
    }
    template <class Getter, class Setter>
    ClassBuilder& StaticProperty(std::string_view name, Getter get, Setter set) {
        detail::AddField(type_, name, true, TypeFrom<Getter>(), Bind(get), Bind(set));
        return *this;
    }
    ClassBuilder& Constant(std::string_view name, Value value) {
        type_.constants[name] = std::move(value);
        return *this;
    }

    template <class Callable>
    ClassBuilder& Method(std::string_view name, Callable callable, ValueList defaults = {}) {
        detail::AddMethod(type_, name, false, Bind(callable), std::move(defaults));
        return *this;
    }
    template <class Callable>
    ClassBuilder& StaticMethod(std::string_view name, Callable callable, ValueList defaults = {}) {
        detail::AddMethod(type_, name, true, Bind(callable), std::move(defaults));
        return *this;
    }

    /// The scripts' `New`, making a shared instance.
    template <class... Args>
    ClassBuilder& Constructor(ValueList defaults = {}) {
        return Factory([](Args... args) { return std::make_shared<T>(std::forward<Args>(args)...); },
                       std::move(defaults));
    }
    /// The scripts' `New`, through a function.
    template <class Callable>
    ClassBuilder& Factory(Callable make, ValueList defaults = {}) {
        detail::AddOverload(type_.constructors, Bind(make), std::move(defaults));
        return *this;
    }

    template <class C, class... Args>
    ClassBuilder& Event(std::string_view name, platform::Event<Args...> C::*event) {
        using Handler = Delegate<void(Args...)>;
        detail::AddEvent(type_, name, false, Bind([event](T& self, Handler handler) { (self.*event).Add(handler); }),
                         Bind([event](T& self, Handler handler) { (self.*event).Remove(handler); }));
        return *this;
    }
    /// An event that the class hands out through an accessor.
    template <class C, class... Args>
    ClassBuilder& Event(std::string_view name, platform::Event<Args...>& (C::*event)() const) {
        using Handler = Delegate<void(Args...)>;
        detail::AddEvent(type_, name, false, Bind([event](T& self, Handler handler) { (self.*event)().Add(handler); }),
                         Bind([event](T& self, Handler handler) { (self.*event)().Remove(handler); }));
        return *this;
    }
    template <class... Args>
    ClassBuilder& StaticEvent(std::string_view name, platform::Event<Args...>* event) {
        using Handler = Delegate<void(Args...)>;
        detail::AddEvent(type_, name, true, Bind([event](Handler handler) { event->Add(handler); }),
                         Bind([event](Handler handler) { event->Remove(handler); }));
        return *this;
    }

    template <class Getter>
    ClassBuilder& Indexer(Getter get) {
        type_.indexGetter = Bind(get);
        return *this;
    }
    template <class Getter, class Setter>
    ClassBuilder& Indexer(Getter get, Setter set) {
        type_.indexSetter = Bind(set);
        return Indexer(get);
    }

    /// Puts the class into its module's table in the scripts.
    ClassBuilder& VisibleToScripts() {
        type_.isVisibleToScripts = true;
        return *this;
    }

private:
    template <class Callable>
    static FunctionInfo Bind(Callable callable) {
        return detail::Bind<T>(callable);
    }
    template <class Getter>
    static const ValueType& TypeFrom() {
        return detail::ResultType(typename detail::Signature<T, Getter>::Types{});
    }

    TypeInfo& type_;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    /// `Base` is the nearest base that is registered. A class has one name: registering it again under the same
    /// name adds to it, under another name throws.
    template <class T, class Base = void>
    ClassBuilder<T> Class(std::string_view fullName) {
        const TypeInfo* base = nullptr;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            base = &TypeOf<Base>();
        }
        TypeInfo& type = Add(typeid(T), fullName, base);
        if constexpr (detail::TrackedClass<T>) {
            type.isInstance = [](const Tracked& object) { return dynamic_cast<const T*>(&object) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>) {
                type.makeTracked = []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); };
            }
        } else {
            if constexpr (std::is_default_constructible_v<T>) {
                type.makeRecord = [] { return Value::FromRecord(std::make_shared<T>(), TypeOf<T>()); };
            }
            if constexpr (!std::is_void_v<Base>) {
                type.recordToBase = [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); };
            }
        }
        return ClassBuilder<T>(type);
    }

    /// Adds members to a class that a lower layer registers.
    template <class T>
    ClassBuilder<T> Extend() {
        return ClassBuilder<T>(TypeInfo::For(typeid(T)));
    }

    /// Enumerators cross to the scripts as integers; templates may also give their names.
    template <class E>
    ClassBuilder<E> Enum(std::string_view fullName, std::initializer_list<std::pair<std::string_view, E>> enumerators) {
        TypeInfo& type = Add(typeid(E), fullName, nullptr);
        type.isEnum = true;
        for (const auto& [name, value] : enumerators) type.constants[name] = value;
        return ClassBuilder<E>(type);
    }

    /// By full name, or else by the name after the last dot. Null when there is none.
    const TypeInfo* Find(std::string_view name) const;
    /// In the order of registration.
    const std::vector<const TypeInfo*>& types() const { return types_; }
    /// The most derived registered class of the object.
    const TypeInfo& NearestType(const Tracked& object);

private:
    TypeInfo& Add(const std::type_info& cppType, std::string_view fullName, const TypeInfo* base);

    std::vector<const TypeInfo*> types_;
    OrderedMap<std::string, const TypeInfo*> byFullName_;
    OrderedMap<std::string, const TypeInfo*> byShortName_;
    OrderedMap<const std::type_info*, const TypeInfo*> nearest_;
};

/// `Object`, `Asset`, `Rect`, `Ray`, `Bounds`, `Curve`, `Time`, `Random` and `Log`.
void RegisterBaseTypes(TypeRegistry& types);

}  // namespace vuror::platform
