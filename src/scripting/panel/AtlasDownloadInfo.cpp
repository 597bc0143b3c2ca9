/*
 * Loads an asset once and shares the result with everyone who asks for it. Request queues the
 * callback and starts Load, which looks at the provider's answer once a frame and hands the object
 * to Provide. Provide stores it and empties the queue through PushAction. Unload undoes this and
 * clears the flags, so that a later request starts a new load.
 */
#include "scripting/panel/AtlasDownloadInfo.h"

#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/BitmapFont.h"

namespace vuror {
namespace {

const ResetWithProcess kReset{AtlasDownloadInfo::UnloadObjectCount};

void DestroyAsset(Handle<Object> object) {
    DestroyImmediate(object);
    // The count wraps: with a limit of 8, the eighth destroyed asset takes it from 7 back to 0.
    AtlasDownloadInfo::UnloadObjectCount =
        (AtlasDownloadInfo::UnloadObjectCount + 1) % AtlasDownloadInfo::WhenUnloadUnusedAsset;
}

/// The texture and material of an atlas, or of a font made of pictures.
void UnloadRefObject(Handle<Object> object) {
    const Handle<PictureSheet> sheet = object.As<PictureSheet>();
    const Handle<BitmapFont> font = object.As<BitmapFont>();
    const AssetRef<Material> material = sheet ? sheet->material() : nullptr;
    // Without a sheet there is no material either, so past this check the sheet can be used.
    if (!material || (font && font->isDynamic())) return;
    DestroyAsset(sheet->texture());
    DestroyAsset(material);
}

}  // namespace

AtlasDownloadInfo::AtlasDownloadInfo(std::string name)
    : atlasName(std::move(name)), atlasCtrlConfig(PanelHooks::Instance().GetAtlasConfig(atlasName)) {}

Routine AtlasDownloadInfo::Request(Handle<Behaviour> host, const TypeInfo* kind, Completed completed) {
    if (completed) actions.push_back(completed);
    // The flag is set before the routine starts, so a second request during the load only adds its
    // callback.
    if (!std::exchange(inited, true)) loading_ = host->StartRoutine(Load(kind));
    if (done) PushAction();
    if (completed) co_await loading_;
}

Routine AtlasDownloadInfo::Load(const TypeInfo* kind) {
    const std::shared_ptr<AssetBundleInfo> abinfo = PanelHooks::Instance().GetUIAssetBundle(atlasName);
    while (abinfo && !abinfo->IsDone) co_await NextFrame{};

    const Handle<Object> answer = abinfo ? abinfo->objInst : nullptr;
    // A texture is the answer itself; any other kind is a component on the object that carries it.
    if (kind == &TypeOf<Texture>()) co_return Provide(answer.As<Texture>());
    if (!answer) Log::Error("cannot CreateUIAtlas " + atlasName);
    const Handle<SceneObject> carrier = answer.As<SceneObject>();
    Provide(carrier ? carrier->GetComponent(*kind) : nullptr);
}

void AtlasDownloadInfo::Provide(Handle<Object> object) {
    atlas = object;
    atlasShare_ = object ? object->Share() : nullptr;
    // Sets inited too, so that an object handed in without a request is not loaded over.
    inited = done = true;
    PushAction();
}

void AtlasDownloadInfo::PushAction() {
    // Each is taken out before it runs, since it may ask for this atlas again.
    while (!actions.empty()) {
        // Taken from the back: with A and B waiting, B runs first, and if it queues C, C still
        // comes before A.
        const Completed action = std::move(actions.back());
        actions.pop_back();
        action(atlas);
    }
}

void AtlasDownloadInfo::Unload() {
    // Holds the record until the end, since a hook or a callback may drop the last other
    // reference.
    const std::shared_ptr<void> self = Share();
    // Stopped first, or the load could still provide an object after the unload.
    loading_.Stop();
    inited = done = false;
    if (const Handle<Object> loaded = std::exchange(atlas, nullptr)) {
        // Goes first, because the texture and material are reached through the loaded object.
        UnloadRefObject(loaded);
        DestroyAsset(loaded);
        PanelHooks::Instance().RemoveUIAB(atlasName);
    }
    atlasShare_.reset();
    // Whoever was waiting for a load that is now called off hears so.
    for (const Completed& action : std::exchange(actions, {})) action(nullptr);
}

}  // namespace vuror
