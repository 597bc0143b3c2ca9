#pragma once
// References that read as null once their target is gone. Using a null one throws `MissingObject`.
//
// Equality is identity: a handle still equals its copies after the target has died, so it serves as a map key. Test
// for null with `!handle`. T may be incomplete wherever the handle is only stored, copied, tested or compared.

#include <concepts>
#include <functional>
#include <stdexcept>
#include <typeinfo>

#include "platform/base/Tracked.h"

namespace vuror::platform {

class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
[[noreturn]] void ThrowMissing(const std::type_info& type);

template <class T>
T* Required(T* target) {
    if (!target) [[unlikely]]
        ThrowMissing(typeid(T));
    return target;
}

/// Tests the same class first, so that an incomplete T is never asked for its bases.
template <class From, class To>
concept SameOrDerived = std::same_as<From, To> || std::convertible_to<From*, To*>;
}  // namespace detail

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : raw_(target ? target->rawHandle() : RawHandle{}) {}
    Handle(const T& target) : raw_(target.rawHandle()) {}
    template <detail::SameOrDerived<T> U>
    Handle(Handle<U> other) : raw_(other.raw()) {}
    /// The caller vouches that the slot holds a T.
    static Handle FromRaw(RawHandle raw) {
        Handle handle;
        handle.raw_ = raw;
        return handle;
    }

    T* get() const { return static_cast<T*>(raw_.Resolve()); }
    T* operator->() const { return detail::Required(get()); }
    T& operator*() const { return *detail::Required(get()); }
    explicit operator bool() const { return raw_.Resolve() != nullptr; }
    RawHandle raw() const { return raw_; }

    /// Null when the target is of another class.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(raw_.Resolve());
    }

    bool operator==(const Handle&) const = default;
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    RawHandle raw_;
};

/// A handle to one life of an object that is reused: it also reads as null after the object's `BeginNewLife`.
template <class T>
class LifeHandle {
public:
    LifeHandle() = default;
    LifeHandle(std::nullptr_t) {}
    LifeHandle(const T* target) : LifeHandle(Handle<T>(target)) {}
    LifeHandle(const T& target) : LifeHandle(Handle<T>(target)) {}
    template <detail::SameOrDerived<T> U>
    LifeHandle(Handle<U> handle) : raw_(handle.raw()), life_(raw_.life()) {}
    template <detail::SameOrDerived<T> U>
    LifeHandle(LifeHandle<U> other) : raw_(other.raw()), life_(other.life()) {}

    T* get() const { return static_cast<T*>(raw_.Resolve(life_)); }
    T* operator->() const { return detail::Required(get()); }
    T& operator*() const { return *detail::Required(get()); }
    explicit operator bool() const { return raw_.Resolve(life_) != nullptr; }
    RawHandle raw() const { return raw_; }
    uint32_t life() const { return life_; }

    template <class U>
    LifeHandle<U> As() const {
        return dynamic_cast<U*>(raw_.Resolve(life_));
    }

    bool operator==(const LifeHandle&) const = default;
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    RawHandle raw_;
    uint32_t life_ = 0;
};

}  // namespace vuror::platform

template <class T>
struct std::hash<vuror::platform::Handle<T>> {
    size_t operator()(vuror::platform::Handle<T> handle) const { return handle.raw().bits(); }
};

template <class T>
struct std::hash<vuror::platform::LifeHandle<T>> {
    size_t operator()(vuror::platform::LifeHandle<T> handle) const { return handle.raw().bits() + handle.life(); }
};
