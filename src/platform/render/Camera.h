#pragma once

#include <optional>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {

enum class ClearMode { SolidColor, DepthOnly, Nothing };

/// Everything that can be set on a camera.
struct CameraSettings {
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Replaces all of the above. It maps a view space that looks along -z to a depth of -1…1.
    std::optional<Mat4> projection;

    /// In fractions of the target.
    Rect viewport{0, 0, 1, 1};
    /// With none it draws to the screen.
    AssetRef<RenderTexture> targetTexture;
    /// Cameras draw in rising depth, those with a target texture first.
    float depth = 0;
    LayerMask cullingMask = kAllLayers;
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
};

/// Draws the scene along its object's +z, every frame while enabled. Its settings are plain members: `camera->depth`.
///
/// Screen points are pixels of its target from the bottom left, viewport points run 0…1 across its viewport, and the z
/// of both is the distance along the view axis.
class Camera final : public Component, public CameraSettings {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    /// The first enabled camera whose object has `kMainTag`.
    static Handle<Camera> Main();
    /// The enabled cameras, in rising depth.
    static std::vector<Handle<Camera>> All();

    /// Takes all the other's settings; the transform stays.
    void CopyFrom(const Camera& other) {
        static_cast<CameraSettings&>(*this) = static_cast<const CameraSettings&>(other);
    }

    Rect pixelRect() const;
    void SetPixelRect(Rect pixels);
    int pixelWidth() const { return RoundToInt(pixelRect().width); }
    int pixelHeight() const { return RoundToInt(pixelRect().height); }
    float aspect() const;

    /// The transform's scale plays no part.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// It starts on the near plane.
    Ray ScreenRay(Vec2 point) const;

    /// Draws at once, enabled or not. Inside another camera's turn it does nothing.
    void RenderNow();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Vec2 targetSize() const;
};

/// The base of behaviours that take part in the drawing of the camera on their object, while they are enabled.
class CameraEffect : public Behaviour {
public:
    /// Asked when the camera has drawn: the material to copy the picture through, which gets it as "_MainTex". With
    /// none the picture stays as it is.
    virtual AssetRef<Material> imageFilter() { return nullptr; }
    /// After the camera has drawn, before the filters. It runs on the null device too.
    virtual void OnCameraDrawn() {}
};

}  // namespace vuror::platform
