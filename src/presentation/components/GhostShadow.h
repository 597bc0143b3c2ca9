#pragma once
// After-images of a skinned model: while playing, copies of its present pose are left where it stood, at a fixed rate
// and on request, each fading from the start colour to the end colour and then destroyed. Each image is an object of
// the scene root with its own mesh and material, which go with it, and with the component. Deactivating the model ends
// the routines that fade them, so that frees them too.

#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Material;
class Mesh;
class Shader;
class SkinnedMeshRenderer;
}  // namespace vuror::platform

namespace vuror {

class GhostShadow : public Behaviour {
public:
    static constexpr std::string_view kGhostShader = "MyShader/GhostShadow";

    void Play(bool b);
    /// The images still fading.
    size_t imageCount() const { return images_.size(); }

    Handle<SkinnedMeshRenderer> mrenderer;
    Color mstartColor{1, 0, 0, 1};
    Color mendColor{0.5f, 0, 0, 0};
    float mduration = 0.5f;
    bool mautoBakeShadow = true;
    int mshadowNumPerSecond = 6;
    /// A request for one image on the next frame.
    bool PlayEffect = false;
    float mtime = 0;
    std::string name;
    AssetRef<Shader> mghostShader;
    bool isPlay = false;

private:
    struct Image {
        Handle<SceneObject> object;
        AssetRef<Mesh> mesh;
        AssetRef<Material> material;
    };
    class ImageEnd;

    void OnCreation() override;
    void OnFrame() override;
    void OnDestruction() override;
    void MakeImage();
    Routine PlayEffect_Coroutine(std::shared_ptr<Image> image);
    /// At once or at the end of the frame. An image already freed is left alone.
    void Free(const std::shared_ptr<Image>& image, bool now);

    std::vector<std::shared_ptr<Image>> images_;
};

}  // namespace vuror
