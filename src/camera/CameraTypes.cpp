#include "camera/CameraTypes.h"

#include "camera/CameraRoot.h"
#include "camera/VectorData.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace vuror {
namespace {

void RegisterNightExplorationRecords(TypeRegistry& types) {
    types.Class<VectorData>("VectorData")
        .Constructor<>()
        .Field("index", &VectorData::index)
        .Field("vec", &VectorData::vec)
        .Field("hero", &VectorData::hero);
}

}  // namespace

void RegisterCameraTypes(TypeRegistry& types) {
    RegisterNightExplorationRecords(types);
    types.Class<CameraRoot, Behaviour>("CameraRoot")
        .StaticProperty("Instance", &CameraRoot::Instance)
        .StaticMethod("GetCamera", &CameraRoot::GetCamera)
        .Method("Destroy", &CameraRoot::Destroy)
        .VisibleToScripts();
}

}  // namespace vuror
