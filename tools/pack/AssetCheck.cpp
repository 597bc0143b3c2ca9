/*
 * Loads an asset and rejects it with a ContentError naming its file when its class, its tags or
 * its JSON is wrong. The class is checked first, against the kind that the resource type stands
 * for, and the other two checks apply only to templates and to texts with the .json extension.
 */
#include "pack/AssetCheck.h"

#include <algorithm>

#include "platform/assets/ContentError.h"
#include "platform/assets/Package.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Json.h"
#include "platform/scene/Template.h"

namespace vuror::pack {
namespace {

/// By name, since the packer's library does not link the areas that these classes belong to.
std::string_view ClassName(ResourceKind::Class assetClass) {
    // These strings must equal the names in the classes' TypeInfo, which CheckClass compares them
    // with. There is no default case, so a compiler can warn when a new class is not handled.
    switch (assetClass) {
        case ResourceKind::Class::Template: return "Template";
        case ResourceKind::Class::AudioClip: return "AudioClip";
        case ResourceKind::Class::Texture: return "Texture";
        case ResourceKind::Class::TextAsset: return "TextAsset";
        case ResourceKind::Class::Shader: return "Shader";
        case ResourceKind::Class::Material: return "Material";
        case ResourceKind::Class::None: break;
    }
    return "Asset";
}

void CheckClass(const std::string& path, const Asset& asset, const ResourceKind& kind) {
    const std::string_view wanted = ClassName(kind.assetClass);
    // Climbs from the asset's own type through its bases, so an instance of a derived class suits
    // a type that asks for the base.
    for (const TypeInfo* type = &asset.type(); type; type = type->base) {
        if (type->name == wanted) return;
    }
    throw ContentError(path, fmt::format("the type {} needs a {}, not a {}", kind.name, wanted, asset.type().name));
}

void CheckTags(const std::string& path, const Template& objects) {
    const std::vector<std::string>& tags = Package::settings().tags;
    // Inactive objects are included, or a wrong tag would stay hidden until one is switched on.
    for (Handle<SceneObject> object : objects.root()->Tree(Search::IncludeInactive)) {
        if (object->tag() == SceneObject::kUntagged || std::ranges::count(tags, object->tag()) > 0) continue;
        throw ContentError(path,
                           fmt::format("{}: the tag \"{}\" is not in player.json", object->path(), object->tag()));
    }
}

void CheckJson(const std::string& path, const TextAsset& text) {
    try {
        // Parsed only to see whether it fails; the value is dropped.
        ParseJson(text.text());
    } catch (const JsonError& error) {
        throw ContentError(path, error.what());
    }
}

}  // namespace

AssetRef<Asset> LoadChecked(AssetLibrary& library, const std::string& path, ResourcesType type) {
    AssetRef<Asset> asset = library.Load(path);
    CheckClass(path, *asset, KindOf(type));
    if (const AssetRef<Template> objects = asset.As<Template>()) CheckTags(path, *objects);
    const AssetRef<TextAsset> text = asset.As<TextAsset>();
    // Other texts, such as scripts, are not held to JSON.
    if (text && content_path::Extension(path) == ".json") CheckJson(path, *text);
    return asset;
}

}  // namespace vuror::pack
