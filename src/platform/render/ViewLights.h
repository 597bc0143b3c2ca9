#pragma once

#include <vector>

#include "platform/render/Light.h"
#include "platform/render/device/GraphicsDevice.h"

namespace vuror::platform {

/// The enabled lights as they stand when a camera's turn begins, and which of them reach a renderer.
class ViewLights {
public:
    struct Source {
        LightKind kind;
        Vec3 position;
        Quat rotation;
        Vec3 color;
        float brightness;
        float range;
        LayerMask mask;
        bool isBaked;
        float shadowStrength;
    };

    /// `seenLayers` decides only whose shadows are drawn.
    void Gather(LayerMask seenLayers);
    /// The light whose shadows are drawn; null when there is none.
    const Source* shadowing() const { return shadowing_ ? &sources_[*shadowing_] : nullptr; }
    DrawLights Reaching(const Bounds& bounds, int layer, bool hasLightmap) const;

private:
    std::vector<Source> sources_;
    std::optional<size_t> shadowing_;
};

}  // namespace vuror::platform
