// One piece of work for the worker thread.
#pragma once

#include <string>

#include "platform/base/Value.h"

namespace vuror {

struct ThreadEvent {
    /// Names the work.
    std::string Key;
    ValueList evParams;
};

}  // namespace vuror
