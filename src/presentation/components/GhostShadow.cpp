/*
 * Bakes the model's present pose into separate objects and fades each with its own routine.
 * OnFrame decides when to make one, MakeImage builds and lists it, and Free takes it off the list
 * and destroys its object, mesh and material. `isPlay` governs both ends: while false, no image is
 * made and running fades stop at their next step.
 */
#include "presentation/components/GhostShadow.h"

#include <algorithm>

#include "platform/base/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace vuror {
namespace {

constexpr float kImageTilt = -90;

}  // namespace

/// Frees an image whose routine is cut short. Deactivating the model ends its routines without a hook of its own.
class GhostShadow::ImageEnd : public RoutineObserver {
public:
    ImageEnd(Handle<GhostShadow> owner, std::shared_ptr<Image> image) : owner_(owner), image_(std::move(image)) {}

    Verdict BeforeStep() override { return Verdict::Step; }
    void Ended(Outcome outcome) override {
        // A routine that finished has already freed its image itself.
        if (outcome != Outcome::Finished && owner_) owner_->Free(image_, false);
    }

private:
    Handle<GhostShadow> owner_;
    std::shared_ptr<Image> image_;
};

void GhostShadow::OnCreation() {
    mrenderer = object().GetComponentInChildren<SkinnedMeshRenderer>();
    name = object().name();
    mghostShader = Shader::Find(kGhostShader);
}

void GhostShadow::Play(bool b) {
    if (b) PlayEffect = true;
    isPlay = b;
}

void GhostShadow::OnFrame() {
    if (PlayEffect) {
        MakeImage();
        PlayEffect = false;
    }
    if (!mautoBakeShadow) return;
    mtime += Time::delta();
    if (mtime > 1.0f / static_cast<float>(mshadowNumPerSecond)) {
        // The excess is dropped, not carried over: at 6 per second the limit is about 0.167, so
        // frames of 0.1 seconds give an image every 0.2.
        mtime = 0;
        MakeImage();
    }
}

void GhostShadow::MakeImage() {
    // An image made while not playing would be gone before it is drawn, so none is baked.
    if (!isPlay || !mrenderer) return;
    auto image = std::make_shared<Image>();
    image->object = SceneObject::Create(name + "_Ghost");
    Transform& pose = image->object->transform();
    const Vec3 euler = transform().eulerAngles();
    pose.SetPosition(transform().position());
    pose.SetEulerAngles({kImageTilt, euler.y, euler.z});
    pose.SetLocalScale(transform().localScale());

    image->mesh = MakeAsset<Mesh>(image->object->name());
    image->material = MakeAsset<Material>(image->object->name(), mghostShader);
    if (const AssetRef<Material> source = mrenderer->material()) {
        image->material->SetMainTexture(source->mainTexture());
    }
    mrenderer->BakePose(*image->mesh);
    image->object->AddComponent<MeshFilter>()->SetMesh(image->mesh);
    image->object->AddComponent<MeshRenderer>()->SetSharedMaterial(image->material);
    // Listed before the routine starts, because Free ignores an image that is not in the list.
    images_.push_back(image);
    StartRoutine(PlayEffect_Coroutine(image), std::make_shared<ImageEnd>(Handle<GhostShadow>(this), image));
}

Routine GhostShadow::PlayEffect_Coroutine(std::shared_ptr<Image> image) {
    float elapsed = 0;
    while (elapsed < mduration && isPlay) {
        elapsed += Time::kPhysicsStep * Time::scale();
        const float share = std::clamp(elapsed / mduration, 0.0f, 1.0f);
        // With the default colours, halfway through gives red 0.75 and alpha 0.5.
        const Color colour = mstartColor + (mendColor + mstartColor * -1) * share;
        if (image->material) image->material->SetColor(colour);
        co_await PhysicsStep{};
    }
    Free(image, true);
}

void GhostShadow::Free(const std::shared_ptr<Image>& image, bool now) {
    // The routine, its observer and OnDestruction can each come here for the same image; only the
    // first finds it listed.
    if (std::erase(images_, image) == 0) return;
    now ? DestroyImmediate(image->object) : platform::Destroy(image->object);
    platform::Destroy(image->mesh);
    platform::Destroy(image->material);
}

void GhostShadow::OnDestruction() {
    // Loops over a copy, since Free erases from `images_`.
    for (const std::shared_ptr<Image>& image : std::vector(images_)) Free(image, false);
}

}  // namespace vuror
