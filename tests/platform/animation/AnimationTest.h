/*
 * Gives the animation tests a fixture that registers the render and animation types, and a
 * behaviour that clip events call by name.
 */
#pragma once

#include "platform/animation/AnimationTypes.h"
#include "platform/base/Json.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Behaviour.h"
#include "support/PlatformTest.h"

namespace vuror::platform {

/// Notes the texts of the clip events that call "Hear".
struct EventRecorder : Behaviour {
    void Hear(std::string text) {
        heard.push_back(text);
        // Destroys this recorder too, in the middle of its own event, so nothing may touch a
        // member afterwards.
        if (text == "vanish") DestroyImmediate(Handle<SceneObject>(object()));
    }
    std::vector<std::string> heard;
};

class AnimationTest : public PlatformTest {
protected:
    AnimationTest() {
        RegisterRenderTypes(types());
        RegisterAnimationTypes(types());
        types().Class<EventRecorder, Behaviour>("Tests.EventRecorder").Method("Hear", &EventRecorder::Hear);
    }
};

}  // namespace vuror::platform
