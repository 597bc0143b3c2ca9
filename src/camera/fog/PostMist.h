#pragma once
// The earlier fog overlays, whose sight sources come from the pointer: `PostMist`, a full-screen pass on a camera,
// and `PostMist2`, a quad before a camera that `Mist2Adapter` attaches.

#include <vector>

#include "camera/fog/MistTex.h"
#include "platform/render/Camera.h"

namespace vuror {

class PostMist final : public CameraEffect {
public:
    static constexpr std::string_view kShader = "MyShader/PostEffects/MistScr";

    void ResetMist();

    AssetRef<Shader> sh;
    Handle<Camera> cam;
    bool doMist = true;
    AssetRef<Material> material;
    /// Holds the clearing: 1 in sight.
    AssetRef<Texture> tex;
    int uploads = 0;
    Color white = kWhite;
    std::vector<MistTex> texs;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    AssetRef<Material> imageFilter() override;
    void OnCameraDrawn() override;
};

class PostMist2 final : public Behaviour {
public:
    static constexpr std::string_view kShader = "MyShader/PostEffects/MistPanel";
    static constexpr int kWidth = 32;
    static constexpr int kHeight = 18;

    /// Puts the overlay before the camera, unless a live one exists.
    static void SetMist(Handle<Camera> cam);
    /// The sights are converted to the grid of the fog of war; nothing for none.
    void PassEntityight(std::span<const Entityight> sights);
    void ResetMist();

    /// Holds 1 out of sight.
    AssetRef<Texture> tex;
    bool doMist = true;
    AssetRef<Material> mat;
    int uploads = 0;
    Color white = kWhite;
    std::vector<MistTex> texs;
    /// Never cleared; a destroyed one reads as none.
    static inline Handle<PostMist2> Instance;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
};

/// Puts the quad overlay before the camera on its object.
class Mist2Adapter final : public Behaviour {
private:
    void OnFirstFrame() override;
};

}  // namespace vuror
