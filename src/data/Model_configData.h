#pragma once
// The one door to the game's configuration: the three JSON assets, which it loads at start-up and keeps, and the
// tables of the scripts, which it asks for row by row.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "data/PerformRows.h"
#include "platform/base/Delegate.h"
#include "platform/base/ScriptHandles.h"

namespace vuror {

class HeroMainData;
class MonsterMainData;

class Model_configData : public Singleton<Model_configData> {
public:
    /// Loads "game_res", "skill_perform" and "hero_perform", then calls `callback`. An asset that does not load is
    /// logged and leaves its table as it was.
    void LoadGameResData(const Callback& callback);
    /// Takes one of the three assets' texts, as loading does.
    void ReadAsset(std::string_view name, std::string_view text);

    /// Empties the caches of hero, monster, perform, high-effect, buff and damage records.
    void SingletonDestroy() override;

    // The assets. Ids are lower-cased; a miss is logged and gives Nil or null.
    /// A map from resource id to entry, in the file's order; Nil until it is loaded.
    static const Value& GetResData();
    static Value GetResDataById(std::string_view id);
    static std::shared_ptr<const SkillPerformData> GetPerformDataById(std::string_view id);
    static std::shared_ptr<const HeroPerformData> GetHeroPerformDataById(std::string_view id);

    // Never null, and no miss is logged: a missing row gives an empty record.
    static std::shared_ptr<const HeroMainData> GetHeroDataById(std::string_view id);
    static std::shared_ptr<const MonsterMainData> GetMonsterDataById(std::string_view id);

    // The scripts' tables. Only a missing table is logged; a key such as "[]" gives null without asking.
    static ScriptTableRef Get_configData_X(std::string_view table);
    static ScriptTableRef Get_configData_byId(std::string_view table, std::string_view key);
    static ScriptTableRef GetHero(std::string_view id);
    static ScriptTableRef GetMonster(std::string_view id);
    static ScriptTableRef Get_BattleRound_ById(std::string_view id);
    static float GetSpeedFactor(int level);
    static std::optional<std::string> GetFactor(std::string_view id);

private:
    Value resData;
    ValueMap _performs;
    ValueMap _hero_performs;
};

}  // namespace vuror
