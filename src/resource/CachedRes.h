#pragma once
// Built-in resources, each loaded once for the process. A missing one is a programming error: the cached getters throw
// NotFoundException. One of another class than the getter's gives null.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Template.h"

namespace vuror {

namespace platform {
class AudioClip;
class Texture;
}  // namespace platform

class CachedRes {
public:
    static constexpr std::string_view TEMP_SPELL_NOT_FOUND = "spellprefab:{0,-15} is not found!";

    static AssetRef<Asset> loadRes(const std::string& path);
    static AssetRef<Texture> getTex(const std::string& path);
    static AssetRef<AudioClip> getAudio(const std::string& fileName);
    static AssetRef<Template> getSpellPrefab(const std::string& resPath);
    /// Throws for another class too.
    static AssetRef<Template> getUITemplate(const std::string& uiName);
    /// Null for an empty name.
    static AssetRef<Texture> GetShinedFigure(const std::string& fig);

    /// A clone that destroys itself when its effect is over. Throws when there is no such template.
    static Handle<SceneObject> getClonedSpell(const std::string& spellPath);

    // These two are not cached, and give null for a missing resource.
    static AssetRef<Template> getUnitAtResPath(const std::string& resPath);
    static Handle<SceneObject> getClonedUnit(const std::string& resPath);

    // No skins or portraits are built in.
    static AssetRef<Texture> getSkinTex(int /*skinId*/) { return nullptr; }
    static std::optional<std::vector<AssetRef<Texture>>> getFullImgs(const std::string& /*heroId*/) { return {}; }
};

}  // namespace vuror
