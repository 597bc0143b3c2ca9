#pragma once
// A callback that knows its owner and can be compared: (owner, method), a free function, a script function, or a
// closure with an optional owner, which equals only its own copies. Calling one that is empty, or whose owner is
// gone, does nothing and gives the default result. A callback may replace or drop its own delegate while it runs.

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/base/Tracked.h"

namespace vuror::platform {

class ScriptFunction;

template <class Signature>
class Delegate;

template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    using Thunk = Result (*)(const Delegate& self, Tracked* owner, Args... args);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Class, class Method>
        requires std::derived_from<Owner, Class> && std::is_invocable_r_v<Result, Method Class::*, Class*, Args...>
    Delegate(Owner* owner, Method Class::*method) : thunk_(&CallMethod<Class, Method>), owner_(owner->rawHandle()) {
        std::memcpy(pointer_.data(), &method, sizeof method);
    }

    template <class Function>
        requires(!std::same_as<Function, Delegate>) && std::is_invocable_r_v<Result, Function&, Args...>
    Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            thunk_ = &CallFunction<Function>;
            std::memcpy(pointer_.data(), &function, sizeof function);
        } else {
            thunk_ = &CallClosure<Function>;
            shared_ = std::make_shared<Function>(std::move(function));
        }
    }

    template <class Function>
        requires(!std::is_member_pointer_v<Function>) && std::is_invocable_r_v<Result, Function&, Args...>
    Delegate(const Tracked* owner, Function function) : Delegate(std::move(function)) {
        owner_ = owner->rawHandle();
    }

    /// For `ScriptDelegate`, which supplies the thunk that converts the arguments.
    static Delegate FromScript(std::shared_ptr<ScriptFunction> function, Thunk thunk) {
        Delegate delegate;
        delegate.thunk_ = thunk;
        delegate.shared_ = std::move(function);
        delegate.isScript_ = true;
        return delegate;
    }
    /// Null unless it was made from a script function.
    std::shared_ptr<ScriptFunction> scriptFunction() const {
        return isScript_ ? std::static_pointer_cast<ScriptFunction>(shared_) : nullptr;
    }

    Result operator()(Args... args) const {
        Tracked* owner = owner_.Resolve();
        if (!thunk_ || (!owner && owner_.isSet())) return Result();
        return thunk_(*this, owner, std::forward<Args>(args)...);
    }

    /// Whether calling it would reach anything.
    explicit operator bool() const { return thunk_ && (!owner_.isSet() || owner_.Resolve()); }
    RawHandle owner() const { return owner_; }
    bool operator==(const Delegate&) const = default;

private:
    template <class Pointer>
    Pointer Stored() const {
        Pointer pointer;
        std::memcpy(&pointer, pointer_.data(), sizeof pointer);
        return pointer;
    }
    template <class Class, class Method>
    static Result CallMethod(const Delegate& self, Tracked* owner, Args... args) {
        const auto method = self.Stored<Method Class::*>();
        return static_cast<Result>((static_cast<Class*>(owner)->*method)(std::forward<Args>(args)...));
    }
    template <class Function>
    static Result CallFunction(const Delegate& self, Tracked*, Args... args) {
        return static_cast<Result>(self.Stored<Function>()(std::forward<Args>(args)...));
    }
    template <class Closure>
    static Result CallClosure(const Delegate& self, Tracked*, Args... args) {
        const std::shared_ptr<void> running = self.shared_;
        return static_cast<Result>((*static_cast<Closure*>(running.get()))(std::forward<Args>(args)...));
    }

    Thunk thunk_ = nullptr;
    RawHandle owner_;
    std::array<uintptr_t, 2> pointer_{};
    std::shared_ptr<void> shared_;
    bool isScript_ = false;
};

using Callback = Delegate<void()>;

}  // namespace vuror::platform
