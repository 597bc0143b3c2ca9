#pragma once
// One monster row, built on the hero row that it names. `HeroMainDataMgr` caches it.
//
// The fields declared here hide the hero's of the same names: `monster.hp` is the monster row's cell, and
// `monster.hero().hp` the hero row's.

#include "data/HeroMainData.h"

namespace vuror {

class MonsterMainData : public HeroMainData {
public:
    explicit MonsterMainData(std::string_view monsterId);

    const HeroMainData& hero() const { return *this; }

    /// The monster row itself; null when there is none.
    ScriptTableRef _monsterData;

    std::string hero_id;
    std::string npc_id;
    /// The hero row's when the monster row has none.
    float scale = 0;
    int level = 0;
    int item_type = 0;
    int atk_type = 0;
    int jinjie_level = 0;
    int juexing_level = 0;
    int shenbing_lv = 0;

    float mp = 0;
    float hp = 0;
    float attack = 0;
    float defense_p = 0;
    float defense_m = 0;
    float hit_prop = 0;
    float dodge_prop = 0;
    float crit_prop = 0;
    float uncrit_prop = 0;
    float damage_r = 0;
    float damage_b = 0;
    float mp_add = 0;
    float hp_add = 0;
    float attack_add = 0;
    float defense_p_add = 0;
    float defense_m_add = 0;
    float hit_prop_add = 0;
    float dodge_prop_add = 0;
    float crit_prop_add = 0;
    float uncrit_prop_add = 0;
    float damage_r_add = 0;
    float damage_b_add = 0;

private:
    void OverrideHeroCells(const RowReader& row);
    void ReadOwnCells(const RowReader& row);
};

}  // namespace vuror
