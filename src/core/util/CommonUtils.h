// Destroys and activates scene objects. A null handle is harmless.
#pragma once

#include "platform/scene/SceneObject.h"

namespace vuror {

class CommonUtils {
public:
    /// At the end of the frame.
    static void DestroyObject(Handle<Object> object) { Destroy(object); }
    /// After that many game seconds.
    static void DestroyObject(Handle<Object> object, float delay) { Destroy(object, delay); }

    static void SetActive(Handle<SceneObject> object, bool state) {
        if (object) object->SetActive(state);
    }
};

}  // namespace vuror
