#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The cameras and the fog of war, each directory's own classes. After the battle's types and the widgets'.
void RegisterCameraTypes(TypeRegistry& types);
void RegisterBattleCameraTypes(TypeRegistry& types);
void RegisterSceneCameraTypes(TypeRegistry& types);
void RegisterFogTypes(TypeRegistry& types);
void RegisterShowcaseTypes(TypeRegistry& types);

}  // namespace vuror
