/*
 * Loads a named preset, parses it into a list of elements and applies them to a scene object.
 * `ChangeEnvironment` looks in the shared map first and goes through `GetConfigContent` and
 * `EnvironmentParam::InitParam` only for a name it does not find there. A load or parse failure is
 * logged and leaves the scene unchanged, since applying starts only after the whole preset has
 * been read.
 */
#include "presentation/environment/EnvironmentManager.h"

#include "platform/assets/TextAsset.h"
#include "platform/base/Global.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

/// The members in the order their elements are applied, whatever the order in the file.
template <class Element>
std::unique_ptr<EnvironmentElementParam> Make() {
    return std::make_unique<Element>();
}
// Pairs a preset member with the function that creates its element. A new kind of element needs a
// row here, and the place of the row decides when it is applied.
constexpr std::pair<std::string_view, std::unique_ptr<EnvironmentElementParam> (*)()> kElements[] = {
    {"activeChildren", &Make<ActiveChildrenParam>}, {"lightmapParam", &Make<LightmapElementParam>},
    {"fogParam", &Make<FogElementParam>},           {"effectParam", &Make<EffectElementParam>},
    {"lightParam", &Make<LightElementParam>},
};

}  // namespace

bool EnvironmentParam::InitParam(std::string_view configContent) {
    const std::optional<Value> preset = TryParseJson(configContent);
    if (!preset || !preset->isMap()) return false;
    std::vector<std::unique_ptr<EnvironmentElementParam>> elements;
    for (const auto& [member, make] : kElements) {
        const Value text = (*preset)[member];
        if (text.isNull()) continue;
        // Each member holds JSON wrapped in a text, not a nested object: {"fogParam": "{...}"} is
        // read, whereas {"fogParam": {...}} makes the preset fail. A missing, null or empty member
        // just leaves its element out.
        if (!text.isText()) return false;
        if (text.text().empty()) continue;
        std::unique_ptr<EnvironmentElementParam> element = make();
        if (!element->InitParam(text.text())) return false;
        elements.push_back(std::move(element));
    }
    // Replaced only once every element has parsed, so a failure keeps the previous list.
    environmentElements = std::move(elements);
    return true;
}

// A null scene object is passed on: fog and light still take effect, and the other elements do
// nothing with it.
void EnvironmentParam::ApplyEnviromentParams(Handle<SceneObject> objScene) {
    for (const std::unique_ptr<EnvironmentElementParam>& element : environmentElements) {
        element->ApplyElementParam(objScene);
    }
}

std::optional<std::string> EnvironmentManager::GetConfigContent(std::string_view configName) {
    const AssetRef<TextAsset> text = ResourceManager::LoadText(configName);
    if (!text) return std::nullopt;
    return std::string(text->text());
}

OrderedMap<std::string, std::shared_ptr<EnvironmentParam>>& EnvironmentManager::dictEnvironmentParam() {
    return Global<OrderedMap<std::string, std::shared_ptr<EnvironmentParam>>>();
}

void EnvironmentManager::ChangeEnvironment(const std::string& configName, Handle<SceneObject> objScene) {
    auto& presets = dictEnvironmentParam();
    if (const std::shared_ptr<EnvironmentParam>* known = presets.Find(configName)) {
        // A copy: applying may add effects whose scripts reach back here.
        std::shared_ptr<EnvironmentParam> preset = *known;
        preset->ApplyEnviromentParams(objScene);
        return;
    }
    const std::optional<std::string> content = GetConfigContent(configName);
    if (!content) {
        Log::Error("ChangeEnvironment: cannot load the preset {}", configName);
        return;
    }
    auto preset = std::make_shared<EnvironmentParam>();
    if (!preset->InitParam(*content)) {
        Log::Error("ChangeEnvironment: the preset {} is malformed", configName);
        return;
    }
    // Stored before it is applied, so that a call for the same name made while effects are being
    // added finds the preset instead of loading and parsing it again.
    presets.Set(configName, preset);
    preset->ApplyEnviromentParams(objScene);
}

}  // namespace vuror
