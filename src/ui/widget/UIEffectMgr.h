#pragma once
// The effects that are playing on screens, at most one for each kind and caller's id. The scene owns the objects; the
// list lasts until the client restarts.

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Template.h"

namespace vuror {

/// A kind's name is the resource id of its template.
enum class eUIEffectType { HeroBase = 0, QualityLevelUp = 1 };

class UIEffectMgr : public Singleton<UIEffectMgr> {
public:
    /// Null when that effect is playing already or has no template. A scale of 0 keeps the template's own.
    Handle<SceneObject> PlayEffect(eUIEffectType kind, Handle<Transform> parent, float scale, int id);
    void StopEffect(eUIEffectType kind, int id);
    /// Its place in the list, or -1.
    int CheckEffectInList(eUIEffectType kind, int id);
    void ClearEffect();

    /// Forgets the effects and templates without destroying them.
    void SingletonDestroy() override;

private:
    struct EffectItem {
        eUIEffectType effectType;
        Handle<SceneObject> effectObj;
        int nID;
    };

    std::map<eUIEffectType, AssetRef<Template>> muiEffectPrefabDict;
    std::vector<EffectItem> meffectItemList;
};

}  // namespace vuror
