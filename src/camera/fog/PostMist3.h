#pragma once
// The fog of war: a quad just beyond the battle camera's near plane that fills its view. Its material gets a coarse
// mist texture in screen space (alpha 1 where the player's units do not see now), a picture of the map alone from a
// companion camera that follows the battle camera, and the window of the explored mask round that camera.

#include <vector>

#include "camera/fog/MistTex.h"
#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class PostMist3 final : public Behaviour {
public:
    static constexpr int texW = 33;
    static constexpr int texH = 19;
    static constexpr std::string_view kShader = "MyShader/PostEffects/MistPanelBg";
    /// Every unit sees this many mist texels.
    static constexpr float kUnitSight = 7;

    /// Turns the fog on for the battle camera; nothing while a live overlay exists.
    static void SetMistPerspect(Handle<Camera> cam);
    /// The camera of the map alone, a child of the battle camera; its object goes to `p3.bgCam`.
    static AssetRef<RenderTexture> CreateCompanyCam(Camera& camBat, PostMist3& p3);

    /// Whether the screen point, in pixels from the bottom left, lies in fog under the sources of the last refresh.
    bool MaskBy(int sx, int sy) const;
    /// Takes the sights in place of the sources and rewrites both textures; nothing for none.
    void PassEntityight(std::span<const Entityight> sights);
    void ResetMist();
    /// On a release of the primary pointer, a source at the pointer.
    void SetUnitPos();

    AssetRef<Texture> tex;
    AssetRef<Texture> mask;
    bool doMist = true;
    AssetRef<Material> mat;
    AssetRef<RenderTexture> bg;
    Handle<SceneObject> bgCam;
    int p = 0;
    int k = 0;
    int k2 = 0;
    Color white = kWhite;
    std::vector<MistTex> texs;
    /// Set at creation and never cleared; a destroyed overlay reads as none.
    static inline Handle<PostMist3> Instance;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void RefreshSources();
    void RewriteTextures();
    Handle<Camera> ownCamera() const;
};

}  // namespace vuror
