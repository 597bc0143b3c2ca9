#pragma once
// The answer to a path query. A plain value.

#include <vector>

#include "platform/base/Math.h"

namespace vuror::platform {

enum class PathStatus {
    Complete,
    /// The goal is on the mesh but cannot be reached; the path ends as near to it as it can.
    Partial,
    /// The start or the goal is not on the mesh.
    Invalid,
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    /// From the start to the end, both included. Empty when invalid.
    std::vector<Vec3> corners;

    bool isComplete() const { return status == PathStatus::Complete; }
};

}  // namespace vuror::platform
