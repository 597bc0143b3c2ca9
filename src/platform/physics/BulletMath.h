#pragma once
// Conversions to and from the collision library's types, for this directory's .cpp files only.

#include <LinearMath/btTransform.h>

#include "platform/base/Math.h"

namespace vuror::platform {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Quat rotation, Vec3 position) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace vuror::platform
