/*
 * Holds a hero's configuration as plain public fields, filled once by the constructor that takes
 * an id. It also serves as the base of `MonsterMainData`, which copies a whole hero record into
 * itself and then replaces some fields. The private passes split the reading into groups and run
 * only after the row has been found.
 */
#pragma once
// One hero row. `HeroMainDataMgr` caches it; a missing row gives empty texts and zeros.

#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace vuror {

// A forward declaration is enough, since the header takes the reader by reference only.
class RowReader;

class HeroMainData {
public:
    // `MonsterMainData` starts from this empty state, and keeps it when its own row is missing.
    HeroMainData() = default;
    explicit HeroMainData(std::string_view heroId);

    /// The row itself; null when there is none.
    ScriptTableRef _data;

    std::string npc_id;
    std::string name;
    std::string description;
    std::string avatar_icon;
    std::string avatar3;
    std::string model_id;
    std::string smodel_id;
    std::string model_name;
    std::string wuqi;
    std::string shenbing;
    // The zero initialisers of the numbers matter: the constructor returns early without a row,
    // and these fields would otherwise be indeterminate.
    float atk_range = 0;
    float atk_speed = 0;
    std::string attack_id;
    std::string skill_id;
    int type = 0;
    int pos = 0;
    int job = 0;
    std::string job_desc;
    int lvl_max = 0;
    std::string common_skill_id;
    float scale = 0;
    std::string effect_id;
    std::string skin_id;
    std::string music_id;
    int pinzhi = 0;
    int zizhi = 0;

    // Attributes; "_lvl" is the growth per level.
    float warning_range = 0;
    float move_speed = 0;
    float mp = 0;
    float mp_r = 0;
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
    float cd_reduce = 0;
    float mp_lvl = 0;
    float mp_r_lvl = 0;
    float hp_lvl = 0;
    float attack_lvl = 0;
    float defense_p_lvl = 0;
    float defense_m_lvl = 0;
    float hit_prop_lvl = 0;
    float dodge_prop_lvl = 0;
    float crit_prop_lvl = 0;
    float uncrit_prop_lvl = 0;

    std::string jinjie_id;
    std::string jinjie_talent;
    int npc_fenjie = 0;
    int npc_costjinbi = 0;
    std::string hero_find;
    int avatar_point_add = 0;
    int hate_point = 0;
    float hate_factor = 0;
    std::string peiyang;
    std::string hero_dubbing;

private:
    void ReadIdentity(const RowReader& row);
    void ReadAttributes(const RowReader& row);
    void ReadProgress(const RowReader& row);
};

}  // namespace vuror
