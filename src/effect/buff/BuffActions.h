#pragma once
// The actions through which a unit's `BuffManager` is reached, and the high effects that add or remove a buff.

#include <string>

#include "effect/buff/BuffManager.h"
#include "effect/high/BaseHighEffAction.h"

namespace vuror {

/// Adds one layer, and is over when it has been played. Its unit is the caster.
class AddBuffAction : public CompositeAction {
public:
    std::string buffId;
    UnitHandle targetUnit;
    int skill_level = 1;

protected:
    void OnPlay() override;
};

/// Carries the effects of one buff. Its unit is the holder, whose manager plays it again at every application.
class StartBuffAction : public CompositeAction {
public:
    std::string buffId;
    int skill_level = 1;

protected:
    void OnPlay() override;
};

/// Removes layers, and is over when it has been played. Its unit is the caster.
class RemoveBuffAction : public BaseAction {
public:
    UnitHandle targetUnit;
    std::string buffId;
    int reduce_layers = BuffManager::kAllLayers;

protected:
    void OnPlay() override;
};

/// A high effect that does something with the buff of its row's first parameter on every target, be it dead, a tower
/// or a home.
class BuffHighEffAction : public BaseHighEffAction {
protected:
    void doStartHighEffect_Special() override;
    virtual void ActOn(BuffManager& buffs, const std::string& buffId) = 0;
};

class AttachBuffAction : public BuffHighEffAction {
    void ActOn(BuffManager& buffs, const std::string& buffId) override {
        buffs.AddBuff_Local(buffId, skill_level, action_unit);
    }
};

class ClearAllBuffAction : public BuffHighEffAction {
    void ActOn(BuffManager& buffs, const std::string& buffId) override {
        buffs.RemoveBuff_Local(buffId, BuffManager::kAllLayers);
    }
};

class ClearHalfBuffAction : public BuffHighEffAction {
    void ActOn(BuffManager& buffs, const std::string& buffId) override {
        buffs.RemoveBuff_Local(buffId, BuffManager::kHalfTheLayers);
    }
};

}  // namespace vuror
