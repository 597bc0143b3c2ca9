/*
 * Keeps the component made last as the live instance and gets cameras by calling the scripts and
 * casting the first result they return.
 */
#include "camera/CameraRoot.h"

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "scripting/Util.h"

namespace vuror {

Handle<CameraRoot> CameraRoot::Instance() {
    if (!instance_) Log::Error("The camera root component is missing");
    return instance_;
}

Handle<Camera> CameraRoot::GetCamera(int type) {
    return Cast<Camera>(FirstResult(Util::CallMethod("CameraRoot", "GetCamera", {type})).object());
}

void CameraRoot::OnCreation() {
    instance_ = this;
}

}  // namespace vuror
