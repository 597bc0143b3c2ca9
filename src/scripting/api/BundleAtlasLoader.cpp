/*
 * Loads resources by object name and attaches them to the listed sheets and texture widgets when
 * the component is enabled, provided `autoLoad` is set and bundles are in use. `allTextureName`
 * and `allUITextures` run in parallel: entry i names the texture of widget i. The static methods
 * swap one sheet for another throughout a tree, inactive objects included.
 */
#include "scripting/api/BundleAtlasLoader.h"

#include "platform/render/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "resource/ResourceManager.h"
#include "scripting/LuaLoader.h"

namespace vuror {
namespace {

template <class Sheet>
void LoadReplacements(const std::vector<Handle<Sheet>>& sheets) {
    for (Handle<Sheet> sheet : sheets) {
        if (!sheet || sheet->replacement()) continue;
        const AssetRef<Template> loaded = ResourceManager::LoadObject(sheet->name());
        // The sheet is looked for on the root of the loaded template. If the load fails or the
        // root has no such component, this is null, the sheet stays without a replacement, and the
        // next enabling tries again.
        const Handle<Sheet> replacement = loaded ? loaded->root()->GetComponent<Sheet>() : nullptr;
        // A sheet that stood in for itself would keep its template loaded for good.
        if (replacement != sheet) sheet->SetReplacement(replacement);
    }
}

template <class Sheet>
void AddOncePerName(std::vector<Handle<Sheet>>& list, Handle<Sheet> sheet) {
    if (sheet && !BundleAtlasLoader::Contains(list, sheet->name())) list.push_back(sheet);
}

}  // namespace

void BundleAtlasLoader::OnEnabled() {
    if (!autoLoad || !LuaLoader::useBundle) return;
    LoadReplacements(allAtlas);
    LoadReplacements(allFonts);
    // Stops at the end of the shorter list: with three widgets and two names, the third widget is
    // left alone.
    for (size_t i = 0; i < allUITextures.size() && i < allTextureName.size(); ++i) {
        const Handle<TextureWidget> widget = allUITextures[i];
        if (widget && !widget->mainTexture()) widget->SetMainTexture(ResourceManager::LoadTexture(allTextureName[i]));
    }
}

void BundleAtlasLoader::ReplaceAtlasInChildren(const Transform& tf, Handle<Atlas> atlas, Handle<Atlas> replaceAtlas) {
    for (Handle<Sprite> sprite : tf.object().GetComponentsInChildren<Sprite>(Search::IncludeInactive)) {
        if (sprite->atlas() == atlas) sprite->SetAtlas(replaceAtlas);
    }
}

void BundleAtlasLoader::ReplaceFontAtlasInChildren(const Transform& tf, Handle<BitmapFont> atlas,
                                                   Handle<BitmapFont> replaceAtlas) {
    for (Handle<Label> label : tf.object().GetComponentsInChildren<Label>(Search::IncludeInactive)) {
        if (label->bitmapFont() == atlas) label->SetBitmapFont(replaceAtlas);
    }
}

void BundleAtlasLoader::ReplaceUITextures() {
    for (Handle<TextureWidget> widget : allUITextures) {
        // The names stay in `allTextureName`, so an emptied widget passes the `mainTexture` test
        // in `OnEnabled` and can be filled again.
        if (widget) widget->SetMainTexture(nullptr);
    }
}

void BundleAtlasLoader::CollectAtlasInChildren(const Transform& tf) {
    for (Handle<SceneObject> node : tf.object().Tree(Search::IncludeInactive)) {
        const Handle<Label> label = node->GetComponent<Label>();
        const Handle<TextureWidget> picture = node->GetComponent<TextureWidget>();
        // An object adds at most one entry. A sprite settles the matter even when its atlas is
        // null, whereas a label without a bitmap font still lets the texture widget be considered.
        if (const Handle<Sprite> sprite = node->GetComponent<Sprite>()) {
            AddOncePerName(allAtlas, sprite->atlas());
        } else if (label && label->bitmapFont()) {
            AddOncePerName(allFonts, label->bitmapFont());
        } else if (picture && picture->mainTexture() && std::ranges::count(allUITextures, picture) == 0) {
            // The name and the widget are added together, which keeps both lists in step for
            // `OnEnabled`.
            allTextureName.push_back(picture->mainTexture()->name());
            allUITextures.push_back(picture);
        }
    }
}

}  // namespace vuror
