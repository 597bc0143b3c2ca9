#include "ui/widget/UIEffectMgr.h"

#include <algorithm>
#include <ranges>
#include <string>

#include "platform/scene/SceneObject.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

constexpr Vec3 kTilt{340, 0, 0};

/// A kind that has no name is called by its number, as the scripts may pass any.
std::string NameOf(eUIEffectType kind) {
    switch (kind) {
        case eUIEffectType::HeroBase: return "HeroBase";
        case eUIEffectType::QualityLevelUp: return "QualityLevelUp";
        default: return std::to_string(static_cast<int>(kind));
    }
}

}  // namespace

Handle<SceneObject> UIEffectMgr::PlayEffect(eUIEffectType kind, Handle<Transform> parent, float scale, int id) {
    if (CheckEffectInList(kind, id) >= 0) return nullptr;
    auto cached = muiEffectPrefabDict.find(kind);
    // A template that could not be loaded stays missing until the registry is emptied.
    if (cached == muiEffectPrefabDict.end()) {
        cached = muiEffectPrefabDict.emplace(kind, ResourceManager::LoadObject(NameOf(kind))).first;
    }
    const AssetRef<Template>& source = cached->second;
    if (!source) return nullptr;

    const Handle<SceneObject> effect = Instantiate(source->root(), parent);
    Transform& place = effect->transform();
    place.SetLocalPose(kZero, FromEuler(kTilt), scale == 0 ? place.localScale() : kOne * scale);
    meffectItemList.push_back({kind, effect, id});
    return effect;
}

void UIEffectMgr::StopEffect(eUIEffectType kind, int id) {
    const int index = CheckEffectInList(kind, id);
    if (index < 0) return;
    Destroy(meffectItemList[index].effectObj);
    meffectItemList.erase(meffectItemList.begin() + index);
}

int UIEffectMgr::CheckEffectInList(eUIEffectType kind, int id) {
    // An effect goes with the screen it is on.
    std::erase_if(meffectItemList, [](const EffectItem& item) { return !item.effectObj; });
    const auto found = std::ranges::find_if(
        meffectItemList, [&](const EffectItem& item) { return item.effectType == kind && item.nID == id; });
    return found == meffectItemList.end() ? -1 : static_cast<int>(found - meffectItemList.begin());
}

void UIEffectMgr::ClearEffect() {
    for (const auto& item : std::ranges::reverse_view(meffectItemList)) Destroy(item.effectObj);
    SingletonDestroy();
}

void UIEffectMgr::SingletonDestroy() {
    muiEffectPrefabDict.clear();
    meffectItemList.clear();
}

}  // namespace vuror
