/*
 * Turns the texts of a scene preset into settings for child activity, lightmaps, fog, added
 * effects and the directional light. An element is filled by `InitParam` and then changes the
 * scene through `ApplyElementParam`. `GetSaveString` writes a flat JSON object with the same keys
 * that `InitParam` looks up, so a key renamed in one must be renamed in the other. Activity,
 * lightmaps and effects work on the scene object passed in, while fog and light reach engine-wide
 * state and ignore it. `ParseObject` and the number helpers report bad input as an empty optional,
 * which the elements turn into false.
 */
#include "presentation/environment/EnvironmentElements.h"

#include <cmath>
#include <limits>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "presentation/environment/PrefabLightmapData.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

constexpr int kExponentialFog = 2;
constexpr int kDefaultLayer = 0;

// Malformed text and valid JSON that is not an object, such as an array, both come back as
// nothing, so callers need one check only.
std::optional<ValueMap> ParseObject(std::string_view text) {
    std::optional<Value> parsed = TryParseJson(text);
    if (!parsed || !parsed->isMap()) return std::nullopt;
    return parsed->map();
}

/// A number, or a text that reads as one.
std::optional<float> NumberOf(const Value& value) {
    if (value.isNumber()) return static_cast<float>(value.number());
    if (value.isText()) return ParseFloat(Trim(value.text()));
    return std::nullopt;
}

/// A whole number, or a text that reads as one, within the engine's integer.
std::optional<int> WholeNumberOf(const Value& value) {
    std::optional<double> number;
    if (value.isNumber()) number = value.number();
    if (value.isText()) number = ParseDouble(Trim(value.text()));
    // The range is tested before the cast because converting a double outside the int range is
    // undefined. NaN fails the comparison with its own truncation, and infinity fails the range.
    // So "2.0" gives 2, while "2.5" gives nothing.
    if (!number || *number != std::trunc(*number) || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

/// A child of that very name. A resource id may hold "/", which a path lookup would take for levels.
bool HasChildNamed(const Transform& parent, std::string_view name) {
    // Looks at direct children only; a deeper descendant of that name does not count.
    for (Handle<Transform> child : parent.children()) {
        if (child && child->object().name() == name) return true;
    }
    return false;
}

// The text "null" counts as no name, just like a JSON null or an empty text.
bool IsEmptyName(const Value& value) {
    return value.isNull() || (value.isText() && (value.text().empty() || value.text() == "null"));
}

}  // namespace

std::string ActiveChildrenParam::GetSaveString() const {
    ValueMap members;
    for (const auto& [path, active] : activeChildren) members.Set(path, active);
    return WriteJson(members);
}

void ActiveChildrenParam::ApplyElementParam(Handle<SceneObject> objScene) {
    if (!objScene) return;
    // A path that finds no child is skipped, so one preset can serve scenes that lack some of the
    // objects.
    for (const auto& [path, active] : activeChildren) {
        if (const Handle<SceneObject> child = objScene->Find(path)) child->SetActive(active);
    }
}

bool ActiveChildrenParam::InitParam(std::string_view text) {
    const std::optional<ValueMap> members = ParseObject(text);
    if (!members) return false;
    // The old entries go before the new ones are checked, so a false return can leave the map
    // partly filled. The caller has to drop the element then, as `EnvironmentParam::InitParam`
    // does.
    activeChildren.clear();
    for (const auto& [path, active] : *members) {
        if (!active.isBoolean()) return false;
        activeChildren.Set(path, active.boolean());
    }
    return true;
}

std::string LightmapElementParam::GetSaveString() const {
    ValueMap members;
    for (size_t i = 0; i < lightmapNames.size(); ++i) {
        // The key is the position in the list. An empty name is written as null, which `InitParam`
        // reads back as an empty slot, so the positions of the other names survive: {"", "a"}
        // becomes {"0":null,"1":"a"}.
        members.Set(std::to_string(i), lightmapNames[i].empty() ? Value() : Value(lightmapNames[i]));
    }
    return WriteJson(members);
}

void LightmapElementParam::ApplyElementParam(Handle<SceneObject> objScene) {
    if (!objScene) {
        Log::Error("scene is null");
        return;
    }
    const Handle<PrefabLightmapData> data = objScene->GetComponent<PrefabLightmapData>();
    if (!data || lightmapNames.empty()) return;
    // Collected in a local list so that the return on an empty name leaves the component's own
    // textures untouched.
    std::vector<AssetRef<Texture>> textures;
    for (const std::string& name : lightmapNames) {
        if (name.empty()) return;
        textures.push_back(ResourceManager::Load<Texture>(name));
    }
    // The textures must be in place first, because `ApplySelfSettingLightmaps` reads them from the
    // component. Its renderer list and near maps stay as they were.
    data->mLightmapFars = std::move(textures);
    data->ApplySelfSettingLightmaps();
}

bool LightmapElementParam::InitParam(std::string_view text) {
    const std::optional<ValueMap> members = ParseObject(text);
    if (!members) return false;
    std::vector<std::string> names(members->size());
    for (const auto& [key, name] : *members) {
        const std::optional<int> index = ParseInt(key);
        // The number of members fixes the size of the list, so the keys must lie between 0 and
        // that size less one. The keys "0" and "2" make two slots, and "2" is refused as out of
        // range.
        if (!index || *index < 0 || static_cast<size_t>(*index) >= names.size()) return false;
        if (!IsEmptyName(name)) names[static_cast<size_t>(*index)] = name.ToText();
    }
    lightmapNames = std::move(names);
    return true;
}

std::string FogElementParam::GetSaveString() const {
    // The colour is stored as four members whose names contain a dot; they are plain keys, not
    // nested objects.
    return WriteJson(ValueMap{{"fog", fog},
                              {"fogStartDistance", fogStartDistance},
                              {"fogEndDistance", fogEndDistance},
                              {"fogDensity", fogDensity},
                              {"fogColor.r", fogColor.r},
                              {"fogColor.g", fogColor.g},
                              {"fogColor.b", fogColor.b},
                              {"fogColor.a", fogColor.a},
                              {"fogMode", fogMode}});
}

void FogElementParam::ApplyElementParam(Handle<SceneObject> /*objScene*/) {
    // These settings are global, so the fog stays until something else writes them, even when the
    // scene object is gone.
    RenderSettings& settings = RenderSettings::current();
    settings.fog = fog;
    settings.fogStartDistance = fogStartDistance;
    settings.fogEndDistance = fogEndDistance;
    settings.fogDensity = fogDensity;
    settings.fogColor = fogColor;
    settings.fogMode = static_cast<FogMode>(fogMode);
}

bool FogElementParam::InitParam(std::string_view text) {
    const std::optional<ValueMap> members = ParseObject(text);
    if (!members) return false;
    const Value on = members->ValueOr("fog");
    // The switch must be a JSON boolean; a missing member or the text "true" fails the whole
    // element.
    if (!on.isBoolean()) return false;
    std::vector<float> numbers;
    // The order of these names fixes the indices used below: 0 to 2 are the distances and the
    // density, 3 to 6 the colour. A name inserted in the middle shifts them all.
    for (const char* name :
         {"fogStartDistance", "fogEndDistance", "fogDensity", "fogColor.r", "fogColor.g", "fogColor.b", "fogColor.a"}) {
        const std::optional<float> number = NumberOf(members->ValueOr(name));
        if (!number) return false;
        numbers.push_back(*number);
    }
    // A preset without a mode gets exponential fog; one with an unreadable mode is refused.
    int mode = kExponentialFog;
    if (const Value given = members->ValueOr("fogMode"); !given.isNull()) {
        // Any whole number is taken as it stands; the engine draws a mode it does not know as exponential fog.
        const std::optional<int> number = WholeNumberOf(given);
        if (!number) return false;
        mode = *number;
    }
    // The fields are written only after the last check, so a failed call leaves the element as it
    // was.
    fog = on.boolean();
    fogStartDistance = numbers[0];
    fogEndDistance = numbers[1];
    fogDensity = numbers[2];
    fogColor = {numbers[3], numbers[4], numbers[5], numbers[6]};
    fogMode = mode;
    return true;
}

std::string EffectElementParam::GetSaveString() const {
    ValueMap members;
    for (const auto& [path, resId] : effectParams) members.Set(path, resId);
    return WriteJson(members);
}

void EffectElementParam::ApplyElementParam(Handle<SceneObject> objScene) {
    if (!objScene) return;
    for (const auto& [path, resId] : effectParams) {
        const Handle<SceneObject> child = objScene->Find(path);
        // Together with the renaming below, this makes repeated application harmless: the first
        // run names the new object after its resource id, and the next run finds that name under
        // the same child and adds nothing.
        if (!child || HasChildNamed(child->transform(), resId)) continue;
        if (const Handle<SceneObject> effect = ResourceManager::AddObject(child, resId)) effect->SetName(resId);
    }
}

bool EffectElementParam::InitParam(std::string_view text) {
    const std::optional<ValueMap> members = ParseObject(text);
    if (!members) return false;
    effectParams.clear();
    // Values of other types are not refused here but turned into text.
    for (const auto& [path, resId] : *members) effectParams.Set(path, resId.ToText());
    return true;
}

std::string LightElementParam::GetSaveString() const {
    return WriteJson(ValueMap{{"lightIntensity", lightIntensity},
                              {"lightColor.r", lightColor.r},
                              {"lightColor.g", lightColor.g},
                              {"lightColor.b", lightColor.b},
                              {"lightColor.a", lightColor.a},
                              {"lightEulerAngle.x", lightEulerAngle.x},
                              {"lightEulerAngle.y", lightEulerAngle.y},
                              {"lightEulerAngle.z", lightEulerAngle.z}});
}

void LightElementParam::ApplyElementParam(Handle<SceneObject> /*objScene*/) {
    std::vector<Handle<Light>> lights;
    for (Handle<Light> light : Light::All()) {
        // A light qualifies if its mask includes the default layer, whatever other layers it also
        // lights.
        if (light->kind == LightKind::Directional && (light->cullingMask & Layers::Mask(kDefaultLayer)) != 0)
            lights.push_back(light);
    }
    // Several matches only cause a warning; the first in the order of `Light::All` is the one
    // changed.
    if (lights.size() > 1) Log::Warning("场景中有多个平行光,请确认是否需要");
    if (lights.empty()) {
        Log::Error("场景中没有平行光，请确认");
        return;
    }
    lights.front()->intensity = lightIntensity;
    lights.front()->color = lightColor;
    // The angles are local, so a rotated parent still turns the light.
    lights.front()->transform().SetLocalEulerAngles(lightEulerAngle);
}

bool LightElementParam::InitParam(std::string_view text) {
    const std::optional<ValueMap> members = ParseObject(text);
    if (!members) return false;
    std::vector<float> numbers;
    for (const char* name : {"lightIntensity", "lightColor.r", "lightColor.g", "lightColor.b", "lightColor.a",
                             "lightEulerAngle.x", "lightEulerAngle.y", "lightEulerAngle.z"}) {
        const Value given = members->ValueOr(name);
        if (given.isNull()) return false;
        // A member must be present, but one that does not read as a number counts as 0. An
        // intensity of "abc" gives 0, where the fog element would refuse its text.
        numbers.push_back(NumberOf(given).value_or(0));
    }
    // The indices follow the order of the names in the loop above.
    lightIntensity = numbers[0];
    lightColor = {numbers[1], numbers[2], numbers[3], numbers[4]};
    lightEulerAngle = {numbers[5], numbers[6], numbers[7]};
    return true;
}

}  // namespace vuror
