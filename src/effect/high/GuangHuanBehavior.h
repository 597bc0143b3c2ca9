#pragma once
// The area of an aura. Each unit that it admits has the row's damage rows, effects, high effects and buffs until it
// leaves or the aura ends. It sits on the node of a `GuangHuanAction`, and destroys that node when its time is over or
// its owner is dead.

#include <memory>
#include <vector>

#include "core/UnitHandle.h"
#include "core/behaviour/MobaBehaviour.h"

namespace vuror {

class BaseAction;
class HighEffectData;

class GuangHuanBehavior : public MobaBehaviour {
public:
    void Init(const std::string& higheffId, int skillLevel, UnitHandle owner);

    // What its tester reports.
    void hitIn(Handle<SceneObject> entering);
    void hitOut(Handle<SceneObject> leaving);

    /// Admits the unit without any test, unless it is inside already.
    void AddEffects(UnitHandle unit);
    /// Does nothing for a unit that is not inside.
    void RemoveEffects(UnitHandle unit) { Release(unit, Reversal::WithDamageRows); }
    /// Releases everyone and ends the aura.
    void RemoveAllEffects();

    Callback OnGuangHuanEnd;
    // Only a template sets these.
    /// For the camp `ParentObj`.
    UnitHandle parent;
    /// With 1, units keep what they got when they leave.
    float param2 = 0;

private:
    enum class Reversal { WithDamageRows, WithoutDamageRows };

    struct Member {
        UnitHandle unit;
        /// Whether it got more than the effects: the owner was a master when it entered.
        bool isRuled = false;
        /// The effects that end when it leaves: the first, and the others that would never end.
        std::vector<Handle<BaseAction>> effects;
    };

    void OnFrame() override;
    void OnDisabled() override { RemoveAllEffects(); }
    void OnDestruction() override { RemoveAllEffects(); }

    bool keep_effect() const { return param2 == 1; }
    void AssianGuangHuanShape();
    bool Admits(Handle<SceneObject> entering) const;
    bool Lists(UnitHandle unit) const;
    std::vector<Handle<BaseAction>> PlayEffectsOn(UnitHandle unit) const;
    void Attach(UnitHandle unit) const;
    void AttachToOwner() const;

    /// The attributes of its next life never had the rows.
    void OnLifeOver(UnitHandle unit) { Release(unit, Reversal::WithoutDamageRows); }
    void Release(UnitHandle unit, Reversal reversal);
    void Detach(UnitHandle unit) const;
    void RevertDamage(UnitHandle unit) const;

    UnitHandle self;
    bool isActive = false;
    std::shared_ptr<const HighEffectData> data;
    float curTime = 0;
    /// In the order of entry.
    std::vector<Member> active_targets;
};

}  // namespace vuror
