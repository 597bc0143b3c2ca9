#pragma once
// What an `Entity_Wound` message says.

#include <optional>

#include "core/message/MobaMessage.h"

namespace vuror {

struct WoundReport {
    /// Nothing for a payload that cannot be read.
    static std::optional<WoundReport> Read(const MobaMessage& message);

    int attackerId = 0;
    /// Negative for a loss.
    float damage = 0;
};

}  // namespace vuror
