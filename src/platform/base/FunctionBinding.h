/*
 * Turns typed C++ calls into calls over spans of Value. Bind takes a callable's type apart with
 * Signature, stores its bytes in a FunctionInfo and sets the thunk. When called, the thunk
 * rebuilds the callable with Unpack, converts the values through one Argument per parameter, and
 * writes the return value and then the out parameters. QuickBinding adds a second entry that
 * carries only doubles, for tracked objects and numeric parameters. Retarget and CopyField serve
 * cloning: they copy typed field values directly and redirect the references inside them by a
 * CloneMap.
 */
#pragma once
// The templates that turn a C++ callable into a `FunctionInfo`, and copy stored fields. For `TypeRegistry.h` only.

#include <cstring>
#include <functional>
#include <tuple>

#include "platform/base/ValueConversion.h"

namespace vuror::platform::detail {

// Exists only at compile time; in a signature the result type comes first, then the parameters.
template <class... T>
struct TypeList {};

/// The result and parameters of a function, a lambda or a method of `Self`, which becomes the first parameter.
template <class Self, class Callable>
struct Signature {
    // Taking the address of the call operator needs exactly one, and it must be const, so a
    // generic or mutable lambda does not compile here. A lambda's parameters are taken as
    // declared, without adding Self.
    template <class R, class C, class... A>
    static TypeList<R, A...> Of(R (C::*)(A...) const);
    using Types = decltype(Of(&Callable::operator()));
};
// noexcept is part of a function's type since C++17, so deducing kNoexcept lets one specialization
// match both kinds.
template <class Self, class R, bool kNoexcept, class... A>
struct Signature<Self, R (*)(A...) noexcept(kNoexcept)> {
    using Types = TypeList<R, A...>;
};
// The object parameter is Self and not C, so a method inherited from a base is bound to the class
// being registered.
template <class Self, class R, class C, bool kNoexcept, class... A>
struct Signature<Self, R (C::*)(A...) noexcept(kNoexcept)> {
    using Types = TypeList<R, Self&, A...>;
};
template <class Self, class R, class C, bool kNoexcept, class... A>
struct Signature<Self, R (C::*)(A...) const noexcept(kNoexcept)> {
    using Types = TypeList<R, const Self&, A...>;
};

template <class P>
concept MutableReference = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

/// A mutable reference to anything but an object or a record is an out parameter.
template <class P>
concept OutParameter =
    MutableReference<P> && !TrackedClass<std::remove_cvref_t<P>> && !RecordClass<std::remove_cvref_t<P>>;

/// Holds one converted argument for the length of a call.
template <class P>
struct Argument {
    using Plain = std::remove_cvref_t<P>;
    using Declared = Plain;
    // How many values the parameter consumes and how many results it adds. Position and Describe
    // sum these.
    static constexpr size_t kInputs = 1, kOutputs = 0;

    Argument(ValueSpan arguments, size_t at) : held(ValueTraits<Plain>::From(arguments[at])) {}
    // If From gave a value, this moves it into the call; if it gave a reference, the type
    // collapses and the same reference is passed on.
    decltype(auto) Pass() { return static_cast<decltype(held)&&>(held); }

    decltype(ValueTraits<Plain>::From(std::declval<const Value&>())) held;
};

template <class P>
    requires std::same_as<std::remove_cvref_t<P>, std::string_view>
struct Argument<P> {
    using Declared = std::string;
    static constexpr size_t kInputs = 1, kOutputs = 0;

    // The Value is held for the whole call, which keeps the text behind the passed view alive.
    Argument(ValueSpan arguments, size_t at) : held(arguments[at].isNumber() ? arguments[at].ToText() : arguments[at]) {
        held.text();
    }
    std::string_view Pass() { return held.text(); }

    Value held;
};

/// A record by reference is the caller's own record; a constant one may also be built from a table.
template <class P>
    requires std::is_lvalue_reference_v<P> && RecordClass<std::remove_cvref_t<P>> &&
             (!std::same_as<std::remove_cvref_t<P>, ValueSpan>)
struct Argument<P> {
    using Plain = std::remove_cvref_t<P>;
    using Declared = Plain;
    static constexpr size_t kInputs = 1, kOutputs = 0;

    Argument(ValueSpan arguments, size_t at) : record(static_cast<Plain*>(arguments[at].record(TypeOf<Plain>()))) {
        if (record) return;
        const TypeInfo& type = TypeOf<Plain>();
        // A mutable reference is never given a record built from a table: the callee's changes
        // would go to a temporary and be lost.
        if (MutableReference<P> || FitRecord(arguments[at], type) == Fit::None) ThrowMismatch(arguments[at], type.name);
        built = type.makeRecord();
        type.SetFields(built, arguments[at]);
        record = static_cast<Plain*>(built.record(type));
    }
    Plain& Pass() { return *record; }

    Plain* record;
    Value built;
};

template <OutParameter P>
struct Argument<P> {
    // Consumes no value. The callee fills held, and Emit moves it into the results after the call.
    static constexpr size_t kInputs = 0, kOutputs = 1;

    Argument(ValueSpan, size_t) {}
    P Pass() { return held; }

    std::remove_cvref_t<P> held{};
};

template <>
struct Argument<ValueSpan> {
    // Takes all the values from its position on but counts as no input, so it belongs last: a
    // parameter after it would start at the same position.
    static constexpr size_t kInputs = 0, kOutputs = 0;

    Argument(ValueSpan arguments, size_t at) : held(arguments.subspan(at)) {}
    ValueSpan Pass() { return held; }

    ValueSpan held;
};

/// A record returned by pointer or mutable reference is lent, tied to the object that the call was made on.
template <class R>
Value ResultValue(std::type_identity_t<R>&& result, ValueSpan arguments) {
    using Plain = std::remove_cvref_t<R>;
    using Pointee = std::remove_const_t<std::remove_pointer_t<Plain>>;
    if constexpr (std::is_pointer_v<Plain> && RecordClass<Pointee>) {
        // A null pointer becomes an empty Value. Otherwise the first argument goes along as the
        // owner, which for a method is the object itself.
        if (!result) return {};
        return Value::FromBorrowedRecord(const_cast<Pointee*>(result), TypeOf<Pointee>(),
                                         arguments.empty() ? Value() : arguments[0]);
    } else if constexpr (MutableReference<R> && RecordClass<Plain>) {
        return ResultValue<Plain*>(&result, arguments);
    } else {
        return ToValue(std::forward<R>(result));
    }
}

template <class Callable>
Callable Unpack(const FunctionInfo::Closure& closure) {
    // Bind stores no bytes for an empty callable, and a lambda without captures can be
    // default-constructed since C++20. One with captures cannot, so it is rebuilt from its bytes.
    if constexpr (std::is_empty_v<Callable>) {
        return Callable{};
    } else {
        std::array<unsigned char, sizeof(Callable)> bytes;
        std::memcpy(bytes.data(), closure.bytes, sizeof bytes);
        return __builtin_bit_cast(Callable, bytes);
    }
}

// The index makes each base class distinct. Without it a function of two ints would inherit the
// same Argument twice, which C++ forbids.
template <size_t kIndex, class P>
struct IndexedArgument : Argument<P> {
    using Argument<P>::Argument;
};

template <class Types, class Indices>
struct Binding;

template <class R, class... P, size_t... I>
struct Binding<TypeList<R, P...>, std::index_sequence<I...>> {
    struct Arguments : IndexedArgument<I, P>... {};

    // For (int a, float& out, int b) the positions are 0, 1 and 1, since out takes no value.
    static constexpr size_t Position(size_t index) { return ((I < index ? Argument<P>::kInputs : 0) + ... + 0); }

    template <class Callable>
    static void Thunk(const FunctionInfo::Closure& closure, [[maybe_unused]] ValueSpan values,
                      [[maybe_unused]] Value* results) {
        // Braces convert the arguments from left to right. They live until the thunk ends, so
        // references and views into them hold during the call and while the results are written.
        [[maybe_unused]] Arguments arguments{{values, Position(I)}...};
        const auto callable = Unpack<Callable>(closure);
        if constexpr (std::is_void_v<R>) {
            std::invoke(callable, static_cast<IndexedArgument<I, P>&>(arguments).Pass()...);
        } else {
            *results++ =
                ResultValue<R>(std::invoke(callable, static_cast<IndexedArgument<I, P>&>(arguments).Pass()...), values);
        }
        // Out parameters follow the return value in the order declared: bool Find(int, float&)
        // writes the bool and then the float. The caller must leave room for resultCount values.
        if constexpr ((OutParameter<P> || ...)) (Emit<I, P>(arguments, results), ...);
    }

    template <size_t kIndex, class Parameter>
    static void Emit(IndexedArgument<kIndex, Parameter>& argument, Value*& results) {
        if constexpr (OutParameter<Parameter>) *results++ = ToValue(std::move(argument.held));
    }

    template <class Parameter>
    static void Declare(FunctionInfo& function) {
        if constexpr (Argument<Parameter>::kInputs > 0) {
            function.parameters.push_back(&ValueTypeOf<typename Argument<Parameter>::Declared>());
        }
    }

    static void Describe(FunctionInfo& function) {
        constexpr size_t kResults = (std::is_void_v<R> ? 0 : 1) + (Argument<P>::kOutputs + ... + 0);
        static_assert(kResults <= FunctionInfo::kMostResults);
        function.resultCount = kResults;
        function.isVariadic = (std::is_same_v<P, ValueSpan> || ...);
        (Declare<P>(function), ...);
    }
};

// Has no body because it is only named inside decltype, to pair the parameters with their indices.
template <class R, class... P>
Binding<TypeList<R, P...>, std::index_sequence_for<P...>> BindingOf(TypeList<R, P...>);

template <class T>
concept Numeric = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

template <class T>
concept QuickReturn = std::is_void_v<T> || std::same_as<T, bool> || Numeric<T>;

// Chosen when a signature does not fit the quick form; the null Thunk leaves the general one as
// the way to call.
template <class Callable, class Types>
struct QuickBinding {
    static constexpr FunctionInfo::Quick Thunk = nullptr;
    static constexpr Value::Kind kResult = Value::Kind::Nil;
};

// The numbers must be taken by value, since a reference to a number is not an arithmetic type.
template <class Callable, class R, TrackedClass Object, Numeric... P>
    requires QuickReturn<std::remove_cvref_t<R>> && (sizeof...(P) <= FunctionInfo::kMostQuickNumbers)
struct QuickBinding<Callable, TypeList<R, Object&, P...>> {
    template <size_t... I>
    static R Call(Callable callable, Tracked& object, [[maybe_unused]] const double* numbers,
                  std::index_sequence<I...>) {
        return std::invoke(callable, static_cast<Object&>(object), ValueTraits<P>::From(numbers[I])...);
    }

    // Thunk returns a double whatever R is, and this tells the caller how to read it: with
    // Boolean, 1.0 stands for true.
    static constexpr Value::Kind kResult = std::is_void_v<R>                 ? Value::Kind::Nil
                                           : Numeric<std::remove_cvref_t<R>> ? Value::Kind::Number
                                                                             : Value::Kind::Boolean;

    static double Thunk(const FunctionInfo::Closure& closure, Tracked& object, const double* numbers) {
        constexpr std::index_sequence_for<P...> kIndices;
        if constexpr (std::is_void_v<R>) {
            Call(Unpack<Callable>(closure), object, numbers, kIndices);
            return 0;
        } else {
            return static_cast<double>(Call(Unpack<Callable>(closure), object, numbers, kIndices));
        }
    }
};

template <class Self, class Callable>
FunctionInfo Bind(Callable callable) {
    // The callable is stored and rebuilt as raw bytes, which is only valid for a trivially
    // copyable type.
    static_assert(std::is_trivially_copyable_v<Callable> && sizeof callable <= sizeof(FunctionInfo::Closure),
                  "bind a function, a method or a lambda that captures at most a pointer or two");
    using Bound = decltype(BindingOf(typename Signature<Self, Callable>::Types{}));
    FunctionInfo function;
    function.thunk = &Bound::template Thunk<Callable>;
    using Quick = QuickBinding<Callable, typename Signature<Self, Callable>::Types>;
    function.quick = Quick::Thunk;
    function.quickResult = Quick::kResult;
    if constexpr (!std::is_empty_v<Callable>) std::memcpy(function.closure.bytes, &callable, sizeof callable);
    Bound::Describe(function);
    return function;
}

/// Points the references inside a copied value at the clones of their targets.
template <class T>
void Retarget(T& value, const CloneMap& map) {
    if constexpr (requires { T::FromRaw(value.raw()); }) {
        value = T::FromRaw(map.Translate(value.raw()));
    } else if constexpr (requires { value.life(); } && !RecordClass<T>) {
        using Target = std::remove_pointer_t<decltype(value.get())>;
        if (value) value = Handle<Target>::FromRaw(map.Translate(value.raw()));
    } else if constexpr (RecordClass<T>) {
        // Copies the record onto itself, so that the map is applied to its fields in place.
        TypeOf<T>().CopyFields(&value, &value, map);
    } else if constexpr (requires { typename ValueTraits<T>::Element; }) {
        using Element = typename ValueTraits<T>::Element;
        if constexpr (!std::is_class_v<Element>) {
            return;
        } else if constexpr (std::is_same_v<T, std::optional<Element>>) {
            if (value) Retarget(*value, map);
        } else if constexpr (std::is_same_v<T, OrderedMap<std::string, Element>>) {
            // Only the mapped values can hold references; the keys are strings.
            for (auto& entry : value) Retarget(entry.second, map);
        } else {
            for (auto& element : value) Retarget(element, map);
        }
    }
}

template <class T>
T& Instance(void* pointer) {
    if constexpr (TrackedClass<T>) {
        // The pointer must have been made from a Tracked*. Going back through that type lets the
        // cast adjust the address when Tracked is not at the start of T.
        return static_cast<T&>(*static_cast<Tracked*>(pointer));
    } else {
        return *static_cast<T*>(pointer);
    }
}

template <class T, class Getter, class Setter>
void CopyField(const FieldInfo& field, void* to, void* from, const CloneMap& map) {
    // auto makes a copy even if the getter returns a reference, so Retarget leaves the source
    // alone. Getter and Setter must be the very types packed into these closures, because Unpack
    // reads the bytes as such.
    auto value = std::invoke(Unpack<Getter>(field.getter.closure), Instance<T>(from));
    Retarget(value, map);
    std::invoke(Unpack<Setter>(field.setter.closure), Instance<T>(to), std::move(value));
}

}  // namespace vuror::platform::detail
