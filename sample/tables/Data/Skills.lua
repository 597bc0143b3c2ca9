-- The skills of the heroes, monsters and boss, with their damage, buffs and high effects. Performs are in
-- skill_perform.json under the skill's id, unless a row names others.
--
-- A hero's first skill is lent to the player's hero, who casts it; the rest are its own, and the AI picks among
-- those that are ready, never the last while another is. Cells are as the client reads them: "a|b" parts, "a,b" lists.

local RowTools = require "RowTools"
local with, keyedBy = RowTools.with, RowTools.keyedBy

-- Skill conditions of the AI: the kind, a part it does not read, and a health ratio.
local TEAM_BELOW, OWN_HEALTH_BELOW, WEAKEST_ALLY_AT_MOST = 1, 2, 3
local function condition(kind, ratio) return kind .. "|0|" .. ratio end

-- Hit triggers: the skill's chosen targets, or whoever is inside the perform's shape.
local SELECTED, COLLIDER = 1, 2

local basicAttack = with {
    skill_type = 1, skill_logic_type = 1, skill_trigger = 1, skill_index = 0, skill_num = "1|1", distance = 2,
    target_type = 2, target_tag = 1, target_range = "4|2", max_num = 1, need_target = 1, interrupt = 1, cd = 0,
    skill_phase = "0.05,0.6,0.15", hit_trigger_type = SELECTED, hit_time = "0.3", hit_action_ids = "hurt",
    damage_id = "1",
}

-- It hits when the perform of the same id reaches its target.
local function shot(id)
    return basicAttack {skill_id = id, start_action_ids = id, distance = 7, target_range = "4|7",
                        hit_trigger_type = COLLIDER}
end

-- An active skill on an enemy in reach; its perform has the skill's id.
local function skill(cells)
    cells.start_action_ids = cells.start_action_ids or cells.skill_id
    return with {
        skill_type = 2, skill_logic_type = 2, skill_trigger = 1, skill_index = 1, skill_num = "1|1", distance = 8,
        target_type = 2, target_tag = 1, target_range = "4|8", max_num = 1, need_target = 1, interrupt = 1,
        skill_phase = "0.3,0.6,0.3", hit_trigger_type = SELECTED, hit_time = "0", hit_action_ids = "hurt",
    }(cells)
end

-- Dragged onto the ground: the area is a circle of `radius` about the point, and it may be cast at any enemy
-- within 9 m of that point.
local function aimed(radius, cells)
    return skill(with {skill_trigger = 2, target_range = "2|" .. radius .. ",2|9", max_num = 0,
                       hit_trigger_type = COLLIDER}(cells))
end

-- A missile that hits when it reaches its target.
local function missile(cells)
    return skill(with {hit_trigger_type = COLLIDER, skill_phase = "0.2,0.5,0.2"}(cells))
end

-- For the whole team, or the weakest of it.
local function support(cells)
    return skill(with {target_type = 3, target_range = "5", max_num = 0, hit_action_ids = "heal_glow"}(cells))
end

local skills = {
    basicAttack {skill_id = "blow", start_action_ids = "blow"},
    shot "arrow", shot "fire_bolt", shot "frost_bolt", shot "light_bolt", shot "spore_bolt",

    -- Aldric's three blows come round in turn: the last taunts its target and shields him.
    basicAttack {skill_id = "cleave", skill_name = "Cleave", start_action_ids = "cleave", skill_index = 1,
                 target_range = "3|3.5|180",
                 max_num = 0, hit_trigger_type = COLLIDER, hit_time = "0.35", damage_id = "2"},
    basicAttack {skill_id = "shield_bash", skill_name = "Shield Bash", start_action_ids = "shield_bash",
                 skill_index = 2,
                 hit_action_ids = "bash_hit", damage_id = "3", hit_higheff_ids = "taunt",
                 start_higheff_ids = "bulwark"},

    -- Wren
    aimed(2.5, {skill_id = "arrow_rain", skill_name = "Arrow Rain", cd = 12, skill_phase = "0.3,1.2,0.3",
                hit_time = "0.35,0.35,0.35",
                damage_id = "10"}),
    missile {skill_id = "power_shot", skill_name = "Power Shot", cd = 7, damage_id = "11"},
    missile {skill_id = "crippling_shot", skill_name = "Crippling Shot", skill_index = 2, cd = 9, damage_id = "12",
             hit_buff_ids = "crippled"},

    -- Ember
    aimed(3, {skill_id = "meteor", skill_name = "Meteor", cd = 14, skill_phase = "0.3,1.2,0.3", hit_time = "0.65",
              damage_id = "20",
              hit_action_ids = "burn_hit"}),
    aimed(2.5, {skill_id = "flame_burst", skill_name = "Flame Burst", cd = 6, hit_time = "0.3", damage_id = "21",
                hit_action_ids = "burn_hit"}),
    aimed(3, {skill_id = "fire_storm", skill_name = "Fire Storm", skill_index = 2, cd = 12, skill_phase = "0.3,2.6,0.3",
              guide_time = "1|2|0.5", damage_id = "22", hit_action_ids = "burn_hit"}),

    -- Isolde
    skill {skill_id = "frost_nova", skill_name = "Frost Nova", cd = 15, target_range = "2|4", max_num = 0,
           hit_trigger_type = COLLIDER,
           skill_phase = "0.3,0.4,0.3", hit_time = "0.2", damage_id = "30", hit_action_ids = "frost_hit",
           hit_higheff_ids = "stun_nova"},
    skill {skill_id = "frost_beam", skill_name = "Frost Beam", cd = 8, skill_phase = "0.2,2.1,0.2",
           guide_time = "1|1.5|0.5", damage_id = "31",
           hit_action_ids = "frost_hit", hit_buff_ids = "chill"},
    missile {skill_id = "hex", skill_name = "Hex", skill_index = 2, cd = 10, damage_id = "32",
             hit_action_ids = "frost_hit",
             hit_higheff_ids = "stun_hex"},

    -- Pip
    support {skill_id = "blessing", skill_name = "Blessing", cd = 16, skill_condition = condition(TEAM_BELOW, 0.95),
             damage_id = "40",
             hit_higheff_ids = "aegis"},
    support {skill_id = "mend", skill_name = "Mend", start_action_ids = "mend_cast", cd = 5, target_range = "7|12",
             max_num = 1,
             skill_condition = condition(WEAKEST_ALLY_AT_MOST, 0.8), damage_id = "41"},
    support {skill_id = "renew", skill_name = "Renew", start_action_ids = "mend_cast", skill_index = 2, cd = 12,
             skill_condition = condition(TEAM_BELOW, 0.9), damage_id = "[]", hit_buff_ids = "renewal"},

    -- The ogre warns before it slams the ground, and rages when it is hurt.
    skill {skill_id = "ground_slam", skill_name = "Ground Slam", cd = 9, target_range = "2|4", max_num = 0,
           hit_trigger_type = COLLIDER,
           skill_phase = "0.4,0.6,0.4", hit_time = "0.45", damage_id = "50", hit_higheff_ids = "stun_slam",
           start_higheff_ids = "quake", warning_type = 2, warning_res = "slam_warning"},
    skill {skill_id = "enrage", skill_name = "Enrage", skill_index = 2, cd = 20, target_type = 1, need_target = 0,
           damage_id = "[]",
           skill_condition = condition(OWN_HEALTH_BELOW, 0.5), start_buff_ids = "rage", hit_action_ids = "[]"},
}

-- Damage rows. Attack and skill damage multiply the caster's attack; heals too.
local ATTACK, SKILL, HEAL, PROPERTY = 1, 2, 3, 4
local PHYSICAL, MAGIC = 1, 2
-- Attribute ids that buffs change.
local HP, ATTACK_POWER, MOVE_SPEED = 1, 3, 12

local function damage(id, formula, param, cells)
    cells = cells or {}
    cells.damage_id, cells.type, cells.param = id, formula, param
    return with {damage_type = PHYSICAL}(cells)
end

-- A share of the attribute, which the buff gives back when it ends; a share of health is of the caster's attack.
local function change(id, attribute, share)
    return damage(id, PROPERTY, share, {property_type = attribute, property_percent = 1})
end

local damages = {
    damage(1, ATTACK, 1), damage(2, ATTACK, 0.8), damage(3, ATTACK, 1.3),
    damage(10, SKILL, 0.6), damage(11, SKILL, 2.2), damage(12, SKILL, 1.2),
    damage(20, SKILL, 2, {damage_type = MAGIC}), damage(21, SKILL, 1.4, {damage_type = MAGIC}),
    damage(22, SKILL, 0.4, {damage_type = MAGIC}),
    damage(30, SKILL, 0.8, {damage_type = MAGIC}), damage(31, SKILL, 0.45, {damage_type = MAGIC}),
    damage(32, SKILL, 0.7, {damage_type = MAGIC}),
    damage(40, HEAL, 0.8), damage(41, HEAL, 1.8), change(42, HP, 0.3),
    damage(50, SKILL, 1.6), change(51, ATTACK_POWER, 0.4),
    change(52, MOVE_SPEED, -0.35), change(53, MOVE_SPEED, -0.5),
}

-- Buffs: `buff_time` seconds, repeated every `effective_time` when that is set. Their perform shows while they last.
local BUFF, DEBUFF = 1, 2
local buff = with {probability = 100, max_layers = 1, conditions = {}}

local buffs = {
    buff {buff_id = "chill", buff_type = DEBUFF, buff_time = 3, damage_id = "52", revert = 1,
          perform_id = "chill_mist"},
    buff {buff_id = "crippled", buff_type = DEBUFF, buff_time = 4, damage_id = "53", revert = 1,
          perform_id = "crippled_mark"},
    buff {buff_id = "renewal", buff_type = BUFF, buff_time = 6, effective_time = 1, damage_id = "42",
          perform_id = "renew_aura"},
    buff {buff_id = "rage", buff_type = BUFF, buff_time = 8, damage_id = "51", revert = 1, perform_id = "rage_aura"},
}

-- High effects start at once on the unit that a skill gives them to, and act on it alone.
local STUN, LIFE_SHIELD, SHAKE_CAMERA, TAUNT = 3, 17, 21, 28
local highEffect = with {
    trigger = 1, trigger_count = 0, probability = 100, target_type = 1, target_tag = 1, target_range = "5",
    max_num = 1, higheff_time = 0, cd_time = {}, conditions = {},
}

local function stun(id, seconds)
    return highEffect {higheff_id = id, higheff_type = STUN, higheff_param = tostring(seconds), gain_type = DEBUFF,
                       perform_id = "stun_stars"}
end

-- A shield of a share of the holder's greatest health.
local function shield(id, share, seconds, perform)
    return highEffect {higheff_id = id, higheff_type = LIFE_SHIELD, higheff_param = tostring(share),
                       higheff_time = seconds, gain_type = BUFF, perform_id = perform}
end

local highEffects = {
    stun("stun_nova", 1.5), stun("stun_hex", 2), stun("stun_slam", 1),
    shield("bulwark", 0.12, 5, "bulwark_glow"), shield("aegis", 0.2, 6, "aegis_glow"),
    highEffect {higheff_id = "taunt", higheff_type = TAUNT, higheff_time = 3, gain_type = DEBUFF,
                perform_id = "taunt_mark"},
    -- The shake's reach in metres, its speed and its seconds.
    highEffect {higheff_id = "quake", higheff_type = SHAKE_CAMERA, higheff_param = "0.5|30|0.4"},
}

return {
    SysSkillMainVo = keyedBy("skill_id", skills),
    SysSkillDamageVo = keyedBy("damage_id", damages),
    SysSkillBuffVo = keyedBy("buff_id", buffs),
    SysSkillHigheffVo = keyedBy("higheff_id", highEffects),
}
