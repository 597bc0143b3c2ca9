/*
 * Each light appends its handle to the shared RenderLists when enabled and erases it when
 * disabled; All returns a copy.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderLists.h"

namespace vuror::platform {

std::vector<Handle<Light>> Light::All() {
    return Global<RenderLists>().lights;
}

void Light::OnEnabled() {
    Global<RenderLists>().lights.emplace_back(this);
}

void Light::OnDisabled() {
    std::erase(Global<RenderLists>().lights, Handle<Light>(this));
}

}  // namespace vuror::platform
