// The base of the managers that are not components: one T for the process, made on first use.
#pragma once

#include <stdexcept>

#include "platform/base/Global.h"
#include "platform/base/Tracked.h"

namespace vuror {

template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() { return Global<T>(); }

    /// Set-up and clean-up, which the singleton's owner calls as often as it likes. Neither makes or frees anything
    /// by itself.
    virtual void SingletonCreate() {}
    virtual void SingletonDestroy() {}
};

/// A singleton that no owner sets up or cleans up, so that calling either hook is a mistake.
template <class T>
class UnownedSingleton : public Singleton<T> {
public:
    void SingletonCreate() final { throw std::logic_error("not implemented"); }
    void SingletonDestroy() final { throw std::logic_error("not implemented"); }
};

}  // namespace vuror
