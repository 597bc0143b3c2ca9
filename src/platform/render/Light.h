#pragma once

#include "platform/scene/SceneObject.h"

namespace vuror::platform {

enum class LightKind { Directional, Point };

/// Lights the renderers on the layers of its mask. Each gets the brightest directional light, which shines along its
/// object's +z, and the four nearest point lights; further directional lights are not drawn.
class Light final : public Component {
public:
    /// The enabled lights, in the order they were enabled.
    static std::vector<Handle<Light>> All();

    LightKind kind = LightKind::Directional;
    Color color = kWhite;
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 10;
    LayerMask cullingMask = kAllLayers;
    /// Directional lights only. A camera draws the shadows of the brightest such light whose layer it sees.
    bool castsShadows = false;
    float shadowStrength = 1;
    /// From 0 up the light is part of the lightmaps, and is not added to renderers that have one.
    int bakedIndex = -1;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace vuror::platform
