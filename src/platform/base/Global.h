#pragma once
// Process-wide state, all of which one call resets so that tests do not depend on their order. Main thread only.

#include <functional>
#include <memory>

#include "platform/base/Platform.h"

namespace vuror::platform {

namespace detail {
template <class T>
inline T* globalInstance = nullptr;

void DestroyAtReset(void (*destroy)());
void RestoreAtEveryReset(std::function<void()> restore);
}  // namespace detail

/// The one T of the process, made on first use. It outlives static destruction: only a reset destroys it.
template <class T>
T& Global() {
    if (!detail::globalInstance<T>) [[unlikely]] {
        detail::globalInstance<T> = new T();
        detail::DestroyAtReset([] {
            delete detail::globalInstance<T>;
            detail::globalInstance<T> = nullptr;
        });
    }
    return *detail::globalInstance<T>;
}

/// The one T if it has been made, for code that must not bring it to life.
template <class T>
T* ExistingGlobal() {
    return detail::globalInstance<T>;
}

/// Gives static variables their first values back at every reset. Define one beside them:
///     const ResetWithProcess kReset{Spawner::nextId, Spawner::names};
struct ResetWithProcess {
    template <class... T>
    explicit ResetWithProcess(T&... variables) {
        (detail::RestoreAtEveryReset([&variables, first = variables] { variables = first; }), ...);
    }
};

enum class ResetPhase { First, Scene, Assets };

/// Runs `shutDown` at the start of the next reset, in that phase, while all globals are still there.
void BeforeProcessReset(void (*shutDown)(), ResetPhase phase = ResetPhase::First);

/// Destroys the scene, the assets and then every global, the latest made first, and restores the listed statics.
void ResetProcessState();

}  // namespace vuror::platform
