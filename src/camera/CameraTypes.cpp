/*
 * Describes the camera components and the numbered point to the type registry, tying each string
 * name to a C++ member. The names are what a lookup through the registry has to match, so renaming
 * a C++ member leaves them as they are, while changing a string changes the registered name.
 */
#include "camera/CameraTypes.h"

#include "camera/CameraRoot.h"
#include "camera/CameraTransparent.h"
#include "camera/VectorData.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace vuror {
void RegisterCameraTypes(TypeRegistry& types) {
    types.Class<CameraRoot, Behaviour>("CameraRoot")
        .StaticProperty("Instance", &CameraRoot::Instance)
        .StaticMethod("GetCamera", &CameraRoot::GetCamera)
        .Method("Destroy", &CameraRoot::Destroy);
    types.Class<CameraTransparent, Behaviour>("CameraTransparent")
        .Field("isActive", &CameraTransparent::isActive)
        .Field("isDebug", &CameraTransparent::isDebug)
        .Field("cameraPoint", &CameraTransparent::cameraPoint)
        .Property("last_obj", &CameraTransparent::last_obj);
    types.Class<FollowCamera, Behaviour>("FollowCamera")
        .Field("relativePosition", &FollowCamera::relativePosition)
        .Field("relativeRotation", &FollowCamera::relativeRotation)
        .Property("mainCamera", &FollowCamera::mainCamera);
    // Registered without a base, unlike the components above. The constructor takes index and
    // point; hero starts empty.
    types.Class<VectorData>("VectorData")
        .Constructor<int, Vec3>()
        .Property("index", &VectorData::index)
        .Property("vec", &VectorData::vec)
        .Property("hero", &VectorData::hero);
}

}  // namespace vuror
