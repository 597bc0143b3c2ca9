#pragma once
// The units that a cast or an action is aimed at. No list and an empty list are different answers, and an entry may be
// null or dead. Every holder has its own copy. Walk one with `Each(targets)`.

#include <optional>
#include <vector>

#include "core/UnitHandle.h"
#include "data/IdList.h"

namespace vuror {

using TargetList = std::optional<std::vector<UnitHandle>>;

/// A list of that one unit, null or not.
inline TargetList OnlyTarget(UnitHandle unit) {
    return std::vector{unit};
}

/// Null when there is no list or it is empty.
inline UnitHandle FirstTarget(const TargetList& targets) {
    return targets && !targets->empty() ? targets->front() : UnitHandle();
}

}  // namespace vuror
