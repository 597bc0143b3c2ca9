#pragma once
// The kinds of resource that a row of "game_res" can name, and what follows from the kind. The packer writes the rows
// by the same table.

#include <array>
#include <string_view>

#include "platform/assets/ContentPath.h"

namespace vuror {

/// A row may hold any number, so a value need not be one of these.
enum class ResourcesType : int {
    None,
    Actor,
    Effect,
    UI,
    Sound,
    Scene,
    Texture,
    Atlas,
    Fonts,
    Shaders,
    Materials,
    Lua,
    EngineScene,
    Data,
    Lightmap,
    Share,
};

struct ResourceKind {
    enum class Class { None, Template, AudioClip, Texture, TextAsset, Shader, Material };
    /// Where an asset lies in the source tree: nowhere that is known, in the root, or in its row's parent folder.
    enum class Place { Unknown, Root, ParentDir };

    std::string_view name;
    Class assetClass = Class::None;
    std::string_view extensions;
    std::string_view rootFolder;
    Place place = Place::Unknown;

    /// The kinds that have a place are the ones that load by id.
    constexpr bool loadsById() const { return place != Place::Unknown; }
};

/// By type number.
inline constexpr std::array<ResourceKind, 16> kResourceKinds = [] {
    using enum ResourceKind::Class;
    using enum ResourceKind::Place;
    constexpr std::string_view kTemplate = platform::kTemplateExtension;
    return std::array<ResourceKind, 16>{{
        {"None", None, "", "", Unknown},
        {"Actor", Template, kTemplate, "_UIRes/Actor/", ParentDir},
        {"Effect", Template, kTemplate, "_UIRes/Effect/", ParentDir},
        {"UI", Template, kTemplate, "_UIRes/UI/", ParentDir},
        {"Sound", AudioClip, ".mp3|.wav|.ogg", "_Sounds/", ParentDir},
        {"Scene", Template, kTemplate, "_UIRes/Scene/", Root},
        {"Texture", Texture, ".png|.asset", "_UIRes/Texture/", ParentDir},
        {"Atlas", Template, kTemplate, "_UIRes/Atlas/", ParentDir},
        {"Fonts", Template, kTemplate, "_UIRes/Fonts/", ParentDir},
        {"Shaders", Shader, kTemplate, "Shaders/", Unknown},
        {"Materials", Material, ".mat", "_UIRes/Materials/", Unknown},
        {"Lua", TextAsset, ".lua", "", Unknown},
        {"EngineScene", Template, platform::kSceneExtension, "_Scenes/", Unknown},
        {"Data", TextAsset, ".txt", "_UIRes/Data/", Root},
        {"Lightmap", Texture, ".asset", "_UIRes/Lightmap/", ParentDir},
        {"Share", None, "", "_UIRes/Share/", Unknown},
    }};
}();

/// A number without a name has the traits of `None`, and no name.
constexpr ResourceKind KindOf(ResourcesType type) {
    const auto number = static_cast<size_t>(type);
    return number < kResourceKinds.size() ? kResourceKinds[number] : ResourceKind{};
}

}  // namespace vuror
