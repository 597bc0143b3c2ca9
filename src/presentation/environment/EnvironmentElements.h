#pragma once
// The parts of a scene environment preset. Each reads its own JSON text, applies it to a scene object, and writes the
// text back in the form it reads. A text that is not what the element expects makes `InitParam` false.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/scene/SceneObject.h"

namespace vuror {

class EnvironmentElementParam {
public:
    virtual ~EnvironmentElementParam() = default;

    virtual std::string GetSaveString() const = 0;
    virtual void ApplyElementParam(Handle<SceneObject> objScene) = 0;
    virtual bool InitParam(std::string_view text) = 0;
};

/// Children switched on or off by their path below the scene object.
class ActiveChildrenParam final : public EnvironmentElementParam {
public:
    std::string GetSaveString() const override;
    void ApplyElementParam(Handle<SceneObject> objScene) override;
    bool InitParam(std::string_view text) override;

    OrderedMap<std::string, bool> activeChildren;
};

/// Colour lightmaps by resource id, for the scene object's `PrefabLightmapData`.
class LightmapElementParam final : public EnvironmentElementParam {
public:
    std::string GetSaveString() const override;
    /// One empty entry cancels them all.
    void ApplyElementParam(Handle<SceneObject> objScene) override;
    bool InitParam(std::string_view text) override;

    std::vector<std::string> lightmapNames = std::vector<std::string>(1);
};

class FogElementParam final : public EnvironmentElementParam {
public:
    std::string GetSaveString() const override;
    /// Needs no scene object: the fog is the scene's.
    void ApplyElementParam(Handle<SceneObject> objScene) override;
    bool InitParam(std::string_view text) override;

    bool fog = false;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
    float fogDensity = 0;
    Color fogColor;
    /// 1 linear, 2 exponential, 3 exponential squared.
    int fogMode = 2;
};

/// Effects added once below children of the scene object, named by their resource id.
class EffectElementParam final : public EnvironmentElementParam {
public:
    std::string GetSaveString() const override;
    void ApplyElementParam(Handle<SceneObject> objScene) override;
    bool InitParam(std::string_view text) override;

    OrderedMap<std::string, std::string> effectParams;
};

/// The first directional light of the default layer, from the preset member "lightParam".
class LightElementParam final : public EnvironmentElementParam {
public:
    std::string GetSaveString() const override;
    void ApplyElementParam(Handle<SceneObject> objScene) override;
    bool InitParam(std::string_view text) override;

    float lightIntensity = 0;
    Color lightColor;
    Vec3 lightEulerAngle = kZero;
};

}  // namespace vuror
