#include "camera/CameraTypes.h"

#include "camera/CameraRoot.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace vuror {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Class<CameraRoot, Behaviour>("CameraRoot")
        .StaticProperty("Instance", &CameraRoot::Instance)
        .StaticMethod("GetCamera", &CameraRoot::GetCamera)
        .Method("Destroy", &CameraRoot::Destroy)
        ;
}

}  // namespace vuror
