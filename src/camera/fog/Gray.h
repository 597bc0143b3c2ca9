#pragma once
// The grey screen: a component on a camera that draws that camera into a texture of half the screen's size and shows
// it on a quad before a camera of its own, through a greying shader whose strength fades in and out. Its down-scaling
// factor is also the one by which the drag cameras divide touch positions and the head-up display multiplies its
// screen points while it runs.

#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class Gray final : public Behaviour {
public:
    static constexpr int rtScal = 2;
    static constexpr std::string_view kShader = "MyShader/PostEffects/GrayScrAnd";
    static constexpr std::string_view kAmount = "amt";
    /// The fade-in holds here; the fade-out starts from 1.
    static constexpr float kFullGrey = 0.9f;

    /// What the head-up display multiplies its screen points by: `rtScal` while the last grey screen is enabled and
    /// draws its camera into its texture, else 1.
    static float HeadUpScreenScale();

    void DoGrayOnEffect(float fadeInTime);
    void Finish(float fadeOutTime);
    /// Takes the effect off its camera at once: its camera and texture go, and the camera draws to the screen again.
    void Remove();
    /// Whether its camera draws into its texture.
    bool isDrawingIntoTexture() const;

    AssetRef<Shader> sh;
    Handle<Camera> cam;
    bool doGray = true;
    bool fin = false;
    float fadeIn = 1;
    float fadeInTimer = 0;
    bool fout = false;
    float fadeOut = 1;
    float fadeOutTimer = 0;
    AssetRef<RenderTexture> rt;
    AssetRef<Material> pMat;
    Handle<SceneObject> gr;
    /// The last one that started; a destroyed one reads as none.
    static inline Handle<Gray> instance;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestruction() override;

    void BuildQuad();
    void DrawToScreen();

    // Once the shader has been found missing the effect stays off.
    bool shaderMissing_ = false;
};

}  // namespace vuror
