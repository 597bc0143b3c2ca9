/*
 * Enters the scene cameras' classes in the type registry under their own names, together with the
 * members that are to be reachable by name. Each string repeats the C++ name, so a rename here
 * changes what a lookup by name must ask for.
 */
#include "camera/CameraTypes.h"
#include "camera/scenes/GeneralCameraDrag.h"
#include "camera/scenes/HomeCameraMgr.h"
#include "camera/scenes/NightExplorationRay.h"
#include "platform/base/TypeRegistry.h"

namespace vuror {

void RegisterSceneCameraTypes(TypeRegistry& types) {
    // The lock is entered as a property because it is read through a getter; changing it goes
    // through the two lock methods. Working state such as the touch phase and the first touch
    // point is not entered.
    types.Class<HomeCameraMgr, Behaviour>("HomeCameraMgr")
        .StaticProperty("Instance", &HomeCameraMgr::Instance)
        .Field("mhomeCamera", &HomeCameraMgr::mhomeCamera)
        .Field("muiCamera", &HomeCameraMgr::muiCamera)
        .Field("mtargetPoint", &HomeCameraMgr::mtargetPoint)
        .Field("CanMove", &HomeCameraMgr::CanMove)
        .Field("mfMaxZ", &HomeCameraMgr::mfMaxZ)
        .Field("mfMinZ", &HomeCameraMgr::mfMinZ)
        .Field("mfMaxX", &HomeCameraMgr::mfMaxX)
        .Field("mfMinX", &HomeCameraMgr::mfMinX)
        .Field("springSpeed", &HomeCameraMgr::springSpeed)
        .Field("CanSpring", &HomeCameraMgr::CanSpring)
        .Field("isVertical", &HomeCameraMgr::isVertical)
        .Property("isLock", &HomeCameraMgr::isLock)
        .Method("Lock", &HomeCameraMgr::Lock)
        .Method("UnLock", &HomeCameraMgr::UnLock)
        .Method("InitCamera", &HomeCameraMgr::InitCamera);
    types.Class<GeneralCameraDrag, Behaviour>("GeneralCameraDrag")
        .StaticProperty("Instance", &GeneralCameraDrag::Instance)
        .Field("mfMaxZ", &GeneralCameraDrag::mfMaxZ)
        .Field("mfMinZ", &GeneralCameraDrag::mfMinZ)
        .Field("mfMaxX", &GeneralCameraDrag::mfMaxX)
        .Field("mfMinX", &GeneralCameraDrag::mfMinX)
        .Property("isLock", &GeneralCameraDrag::isLock)
        .Method("Lock", &GeneralCameraDrag::Lock)
        .Method("UnLock", &GeneralCameraDrag::UnLock)
        .Method("InitCamera", &GeneralCameraDrag::InitCamera);
    // Entered with its base class but no members, so the registry knows the type itself and none
    // of its drag state.
    types.Class<NightExplorationRay, Behaviour>("NightExplorationRay");
}

}  // namespace vuror
