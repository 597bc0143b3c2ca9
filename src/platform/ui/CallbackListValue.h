#pragma once
// Lets a `CallbackList` be a registered field. A template gives it as a list of named calls; a script assigns a
// function or nil, or edits the list it reads. A clone gets the named calls only. For the files that register types.

#include "platform/base/TypeRegistry.h"
#include "platform/ui/CallbackList.h"

namespace vuror::platform {

template <>
struct ValueTraits<CallbackList> : detail::NamedByClass<CallbackList> {
    static constexpr bool kIsRecord = true;

    static Fit Match(const Value& value);
    static Value To(CallbackList list);
    static CallbackList From(const Value& value);
};

/// Registers the member as a stored field whose list is lent to the scripts, not copied.
template <class T>
void AddCallbackField(ClassBuilder<T>& type, std::string_view name, CallbackList T::*member) {
    type.Field(
        name, [member](T& self) -> CallbackList& { return self.*member; },
        [member](T& self, CallbackList list) { self.*member = std::move(list); });
}

}  // namespace vuror::platform
