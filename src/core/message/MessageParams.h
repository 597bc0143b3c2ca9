// Records that travel with messages, or that listeners build from them.
#pragma once

#include <cstdint>

#include "core/UnitHandle.h"
#include "platform/base/Value.h"

namespace vuror {

/// `Entity_Wound` carries a JSON text; its listeners build this from it.
struct DamageParam {
    UnitHandle attacker;
    float damage = 0;
};

/// A request for a floating number.
struct FontParam {
    int type = 0;
    float damage = 0;
};

struct ActionParam {
    int event_id = 0;
    Value param1;
    Value param2;
};

/// The payload of a server's reply.
struct OperationResponse {
    OperationResponse() = default;
    /// Only the low 16 bits of the code are kept here; the message's id has all of it.
    OperationResponse(int code, Value parameters)
        : OperationCode(static_cast<int16_t>(code)), Parameters(std::move(parameters)) {}

    int16_t OperationCode = 0;
    Value Parameters;
};

}  // namespace vuror
