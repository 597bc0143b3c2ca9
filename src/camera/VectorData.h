#pragma once
// A numbered point with the hero standing on it; the night-exploration tools keep their slots in it.

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace vuror::platform {
class SceneObject;
}

namespace vuror {

struct VectorData {
    VectorData() = default;
    VectorData(int index, Vec3 vec) : index(index), vec(vec) {}

    int index = 0;
    Vec3 vec = kZero;
    Handle<SceneObject> hero;
};

}  // namespace vuror
