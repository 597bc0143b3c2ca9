// A notice from the download worker to the callback that waits for it.
#pragma once

#include <string>
#include <utility>

#include "platform/base/Value.h"

namespace vuror {

struct NotiData {
    explicit NotiData(std::string name, ValueList params = {}) : evName(std::move(name)), evParams(std::move(params)) {}

    std::string evName;
    ValueList evParams;
};

}  // namespace vuror
