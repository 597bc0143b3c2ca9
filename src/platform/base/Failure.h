#pragma once
// The net under hooks, routine steps and other calls that the frame makes: a failure is logged and the frame goes on.

#include <string_view>

#include "platform/base/Tracked.h"

namespace vuror::platform {

/// Logs the exception being handled, naming the activity and, when there is one, its owner.
void LogCurrentFailure(std::string_view activity, const Tracked* owner);

/// Runs `call` and tells whether it finished.
template <class Call>
bool RunGuarded(std::string_view activity, const Tracked* owner, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogCurrentFailure(activity, owner);
        return false;
    }
}

}  // namespace vuror::platform
