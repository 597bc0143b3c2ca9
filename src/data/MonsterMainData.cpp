/*
 * Builds a monster from two rows: its own, and that of the hero it names. The hero record is
 * copied into the base part first, then the monster's cells are laid over it. Fields that the
 * derived class declares again are written there and leave the hero's values readable through
 * `hero()`, whereas fields that exist only in the base are overwritten for good.
 */
#include "data/MonsterMainData.h"

#include "core/util/StringUtils.h"
#include "data/Model_configData.h"
#include "data/RowReader.h"

namespace vuror {

MonsterMainData::MonsterMainData(std::string_view monsterId) : _monsterData(Model_configData::GetMonster(monsterId)) {
    if (!_monsterData) return;
    const RowReader row("the monster table", monsterId, _monsterData);
    row.Read("hero_id", hero_id);
    // Assigns the base part alone. It needs `hero_id` from the line above, and it must precede the
    // overrides, because it replaces all the base fields and would wipe them out.
    HeroMainData::operator=(HeroMainData(hero_id));
    OverrideHeroCells(row);
    ReadOwnCells(row);
}

void MonsterMainData::OverrideHeroCells(const RowReader& row) {
    // An own cell that fails `CheckValid`, such as "[]", leaves the hero's id in place. The fields
    // passed in are not declared again in this class, so the references reach the base part.
    const auto overrideIfValid = [&row](std::string_view cell, std::string& field) {
        std::string own = row.Get<std::string>(cell);
        if (StringUtils::CheckValid(own)) field = std::move(own);
    };
    overrideIfValid("attack_id", attack_id);
    overrideIfValid("skill_id", skill_id);
    overrideIfValid("common_skill_id", common_skill_id);
    // These three replace the hero's even when they are empty or 0.
    row.Read("name", name);
    row.Read("hate_point", hate_point);
    row.Read("hate_factor", hate_factor);
}

void MonsterMainData::ReadOwnCells(const RowReader& row) {
    row.Read("scale", scale);
    // 0 counts as "not set": with 0 here and 1.2 in the hero row the monster gets 1.2. The hero
    // must therefore have been copied already.
    if (scale == 0) scale = hero().scale;
    // From here on, names such as `npc_id`, `mp` and `hp` mean this class's own fields, so a
    // missing cell does not fall back to the hero's value.
    row.Read("npc_id", npc_id);
    row.Read("level", level);
    row.Read("item_type", item_type);
    row.Read("atk_type", atk_type);
    row.Read("jinjie_level", jinjie_level);
    row.Read("juexing_level", juexing_level);
    row.Read("shenbing_lv", shenbing_lv);
    row.Read("mp", mp);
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
    row.Read("mp_add", mp_add);
    row.Read("hp_add", hp_add);
    row.Read("attack_add", attack_add);
    row.Read("defense_p_add", defense_p_add);
    row.Read("defense_m_add", defense_m_add);
    row.Read("hit_prop_add", hit_prop_add);
    row.Read("dodge_prop_add", dodge_prop_add);
    row.Read("crit_prop_add", crit_prop_add);
    row.Read("uncrit_prop_add", uncrit_prop_add);
    row.Read("damage_r_add", damage_r_add);
    row.Read("damage_b_add", damage_b_add);
}

}  // namespace vuror
