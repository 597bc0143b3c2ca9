#pragma once
// The callbacks of a control or a tweener, which owns the list. It holds no duplicates. A callback may change the list
// or destroy its owner while it runs.

#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Handle.h"

namespace vuror::platform {

class SceneObject;

/// A callback that a template can store: a registered method, without arguments, of the target's components.
struct NamedCall {
    Handle<SceneObject> target;
    /// When not empty, only components of that class are called.
    std::string className;
    std::string method;

    bool operator==(const NamedCall&) const = default;
};

class CallbackList {
public:
    enum class Repeat { Always, OneShot };

    void Add(Callback call, Repeat repeat = Repeat::Always);
    /// Makes it the only entry.
    void Set(Callback call, Repeat repeat = Repeat::Always);
    void Remove(const Callback& call);
    void Clear();
    size_t size() const { return named_.size() + entries_.size(); }

    const std::vector<NamedCall>& namedCalls() const { return named_; }
    /// Replaces the whole list.
    void SetNamedCalls(std::vector<NamedCall> calls);

    /// Calls the entries it holds now, the named ones first. A failing one is logged and the others still run.
    void Run();

private:
    struct Entry {
        Callback call;
        Repeat repeat;
    };

    std::vector<NamedCall> named_;
    std::vector<Entry> entries_;
};

}  // namespace vuror::platform
