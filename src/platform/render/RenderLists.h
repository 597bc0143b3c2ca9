#pragma once

#include <vector>

#include "platform/base/Handle.h"

namespace vuror::platform {

class Camera;
class Light;
class Renderer;

/// The cameras, lights and renderers that are enabled, each in the order they were. A `Global`, private to this
/// directory; the components enter and leave it themselves.
class RenderLists {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// With null entries where renderers have left.
    const std::vector<Handle<Renderer>>& renderers() const { return renderers_; }

    std::vector<Handle<Camera>> cameras;
    std::vector<Handle<Light>> lights;

private:
    std::vector<Handle<Renderer>> renderers_;
    size_t gaps_ = 0;
};

}  // namespace vuror::platform
