/*
 * Copies one hero row of the script tables into typed fields, so that reading a field later needs
 * no table access. The constructor fetches the row through `Model_configData::GetHero`, wraps it
 * in a `RowReader` that carries a table label and the id, and hands that reader to three private
 * passes. The passes fill separate fields, so their order does not matter. `MonsterMainData`
 * builds such a record for its base part and then overwrites some of it.
 */
#include "data/HeroMainData.h"

#include "data/Model_configData.h"
#include "data/RowReader.h"

namespace vuror {

HeroMainData::HeroMainData(std::string_view heroId) : _data(Model_configData::GetHero(heroId)) {
    // An invalid id and an absent row both arrive here as null. The fields then keep their
    // initialisers, and the null `_data` is what tells a missing hero from one whose cells are 0.
    if (!_data) return;
    const RowReader row("the hero table", heroId, _data);
    ReadIdentity(row);
    ReadAttributes(row);
    ReadProgress(row);
}

void HeroMainData::ReadIdentity(const RowReader& row) {
    row.Read("npc_id", npc_id);
    row.Read("name", name);
    row.Read("description", description);
    row.Read("avatar_icon", avatar_icon);
    row.Read("avatar3", avatar3);
    row.Read("model_id", model_id);
    row.Read("smodel_id", smodel_id);
    row.Read("model_name", model_name);
    row.Read("wuqi", wuqi);
    row.Read("shenbing", shenbing);
    row.Read("atk_range", atk_range);
    row.Read("atk_speed", atk_speed);
    row.Read("attack_id", attack_id);
    row.Read("skill_id", skill_id);
    row.Read("type", type);
    row.Read("pos", pos);
    row.Read("job", job);
    row.Read("job_desc", job_desc);
    row.Read("lvl_max", lvl_max);
    row.Read("common_skill_id", common_skill_id);
    row.Read("scale", scale);
    row.Read("effect_id", effect_id);
    row.Read("skin_id", skin_id);
    row.Read("music_id", music_id);
    row.Read("pinzhi", pinzhi);
    row.Read("zizhi", zizhi);
}

// No growth is applied here: `hp` and `hp_lvl` are stored side by side, and whoever needs the
// value at a level has to combine them.
void HeroMainData::ReadAttributes(const RowReader& row) {
    row.Read("warning_range", warning_range);
    row.Read("move_speed", move_speed);
    row.Read("mp", mp);
    row.Read("mp_r", mp_r);
    row.Read("hp", hp);
    row.Read("attack", attack);
    row.Read("defense_p", defense_p);
    row.Read("defense_m", defense_m);
    row.Read("hit_prop", hit_prop);
    row.Read("dodge_prop", dodge_prop);
    row.Read("crit_prop", crit_prop);
    row.Read("uncrit_prop", uncrit_prop);
    row.Read("damage_r", damage_r);
    row.Read("damage_b", damage_b);
    row.Read("cd_reduce", cd_reduce);
    row.Read("mp_lvl", mp_lvl);
    row.Read("mp_r_lvl", mp_r_lvl);
    row.Read("hp_lvl", hp_lvl);
    row.Read("attack_lvl", attack_lvl);
    row.Read("defense_p_lvl", defense_p_lvl);
    row.Read("defense_m_lvl", defense_m_lvl);
    row.Read("hit_prop_lvl", hit_prop_lvl);
    row.Read("dodge_prop_lvl", dodge_prop_lvl);
    row.Read("crit_prop_lvl", crit_prop_lvl);
    row.Read("uncrit_prop_lvl", uncrit_prop_lvl);
}

void HeroMainData::ReadProgress(const RowReader& row) {
    row.Read("jinjie_id", jinjie_id);
    row.Read("jinjie_talent", jinjie_talent);
    row.Read("npc_fenjie", npc_fenjie);
    row.Read("npc_costjinbi", npc_costjinbi);
    row.Read("hero_find", hero_find);
    row.Read("avatar_point_add", avatar_point_add);
    row.Read("hate_point", hate_point);
    row.Read("hate_factor", hate_factor);
    row.Read("peiyang", peiyang);
    row.Read("hero_dubbing", hero_dubbing);
}

}  // namespace vuror
