/*
 * Converts between values and callback lists. `From` copies a wrapped list, turns a function into
 * a list of one entry and null into an empty list, and reads the rest as named calls. `Match` has
 * to accept the same forms.
 */
#include "platform/ui/CallbackListValue.h"

#include "platform/scene/SceneObject.h"

namespace vuror::platform {

Fit ValueTraits<CallbackList>::Match(const Value& value) {
    if (value.record(TypeOf<CallbackList>()) || value.function()) return Fit::Exact;
    return value.isNull() ? Fit::Loose : ValueTraits<std::vector<NamedCall>>::Match(value);
}

Value ValueTraits<CallbackList>::To(CallbackList list) {
    return Value::FromRecord(std::make_shared<CallbackList>(std::move(list)), TypeOf<CallbackList>());
}

CallbackList ValueTraits<CallbackList>::From(const Value& value) {
    // The result is a copy, so later edits to it do not reach the list inside the value.
    if (void* record = value.record(TypeOf<CallbackList>())) return *static_cast<CallbackList*>(record);
    CallbackList list;
    if (value.function()) {
        list.Add(value.As<Callback>());
    } else if (!value.isNull()) {
        list.SetNamedCalls(value.As<std::vector<NamedCall>>());
    }
    return list;
}

}  // namespace vuror::platform
