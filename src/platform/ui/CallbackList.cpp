/*
 * Keeps the two kinds of callback a list can hold and runs them: named calls, looked up by class
 * and method name at every run, and delegates compared by equality. `Run` copies both lists before
 * it calls anything. `SetNamedCalls` and `Clear` drop the delegates too, so an assigned list
 * starts afresh.
 */
#include "platform/ui/CallbackList.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace vuror::platform {
namespace {

void Call(const NamedCall& call) {
    if (!call.target) return;
    bool found = false;
    for (const Handle<Component>& component : call.target->GetComponents<Component>()) {
        // A call made earlier in this loop may have destroyed a later component, hence the test of
        // the handle.
        if (!component || (!call.className.empty() && component->type().name != call.className)) continue;
        const MethodInfo* method = component->type().FindMethod(call.method);
        const std::array<Value, 1> arguments{component};
        if (const FunctionInfo* function = method ? method->Choose(arguments) : nullptr) {
            found = true;
            function->Call(arguments);
        }
    }
    // A target that is gone is passed over in silence, but a live one without a fitting method is
    // an error.
    if (!found) throw std::invalid_argument(call.target->path() + " has no method " + call.method);
}

}  // namespace

void CallbackList::Add(Callback call, Repeat repeat) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.call; });
    // A duplicate changes nothing: a callback held as `Always` stays so when it is added again as
    // `OneShot`.
    if (!call || std::ranges::find(entries_, call, &Entry::call) != entries_.end()) return;
    entries_.push_back({std::move(call), repeat});
}

void CallbackList::Set(Callback call, Repeat repeat) {
    Clear();
    Add(std::move(call), repeat);
}

void CallbackList::Remove(const Callback& call) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.call == call; });
}

void CallbackList::Clear() {
    named_.clear();
    entries_.clear();
}

void CallbackList::SetNamedCalls(std::vector<NamedCall> calls) {
    named_ = std::move(calls);
    entries_.clear();
}

void CallbackList::Run() {
    // The loops below read these copies and no member, so a callback may edit the list or destroy
    // its owner.
    const std::vector<NamedCall> named = named_;
    const std::vector<Entry> entries = entries_;
    // Dropped beforehand, so that a one-shot callback can add itself again.
    std::erase_if(entries_, [](const Entry& entry) { return entry.repeat == Repeat::OneShot; });

    for (const NamedCall& call : named) RunGuarded("UI callback", call.target.get(), [&] { Call(call); });
    for (const Entry& entry : entries) RunGuarded("UI callback", entry.call.owner().Resolve(), entry.call);
}

}  // namespace vuror::platform
