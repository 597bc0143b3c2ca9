#pragma once
// Logs a battle's HP changes and skill casts for the scripts, which read each log as JSON and so empty it. It sits
// beside `GameManager`, which starts and ends the logging.

#include "core/facade/Manager.h"
#include "core/message/MobaMessage.h"
#include "data/DataInfo.h"

namespace vuror {

struct SkillInfo;

class DamageManager : public Manager {
public:
    static Handle<DamageManager> Instance() { return mInstance; }

    void StartGame();
    void EndGame();

    /// Keeps changes of HP only, and none whose caster or target has a negative hero id.
    void AddDamage(const DataInfo& change);
    void AddSkill(const SkillInfo& cast);
    /// An array with an object for each change.
    std::string GetDamage();
    /// An object from "skill id:unit id" to the game times of the casts.
    std::string GetSkill();
    void ClearDamage() { _cachedDamage = {}; }
    void ClearSkill() { _cachedSkill.clear(); }

private:
    void OnCreation() override { mInstance = this; }
    void OnDamage(const MobaMessage& message);
    void OnSkill(const MobaMessage& message);

    static inline Handle<DamageManager> mInstance;

    std::vector<DataInfo> _cachedDamage;
    OrderedMap<std::string, std::vector<float>> _cachedSkill;
};

}  // namespace vuror
