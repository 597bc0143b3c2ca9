#pragma once

#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace vuror::platform {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
/// Lightmaps are always drawn without direction; the mode and the directional maps are only kept for those who ask.
enum class LightmapMode { NonDirectional, Directional };

struct Lightmap {
    AssetRef<Texture> color;
    AssetRef<Texture> direction;
};

/// The fog, ambient light and lightmaps of the scene. The current ones go back to these defaults with each scene load.
struct RenderSettings {
    static RenderSettings& current();

    bool fog = false;
    FogMode fogMode = FogMode::Exponential;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;

    /// The light on faces turned up, and on faces turned down.
    Color ambientSky{0.5f, 0.53f, 0.6f, 1};
    Color ambientGround{0.32f, 0.3f, 0.28f, 1};
    /// How far from the camera shadows reach. The shorter, the sharper they are.
    float shadowDistance = 40;

    std::vector<Lightmap> lightmaps;
    LightmapMode lightmapMode = LightmapMode::NonDirectional;
};

/// How a scene file gives its render settings: they become the current ones when this is created.
class SceneLighting final : public Component {
public:
    RenderSettings settings;

private:
    void OnCreation() override { RenderSettings::current() = settings; }
};

}  // namespace vuror::platform
