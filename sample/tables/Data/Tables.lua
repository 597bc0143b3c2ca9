-- The configuration tables, by the names under which the client asks for them. Row keys are texts.

local RowTools = require "RowTools"
local skills = require "Skills"
local with, keyedBy = RowTools.with, RowTools.keyedBy

local melee = with {
    scale = 1.3, pos = 3, job = 1, pinzhi = 1, atk_type = 1, attack_id = "blow", skill_id = "[]", hate_point = 1,
    hate_factor = 1, hp = 600, mp = 100, attack = 60, defense_p = 10, defense_m = 10, hit_prop = 1, crit_prop = 0.1,
    atk_speed = 1, atk_range = 2, move_speed = 4.5, warning_range = 30,
}

local function ranged(cells)
    return melee(with {pos = 2, atk_type = 2, atk_range = 7}(cells))
end

local monsters = {
    melee {npc_id = "2001", hero_id = "2001", name = "Goblin", model_name = "goblin", hp = 420, attack = 45},
    ranged {npc_id = "2002", hero_id = "2002", name = "Shroom", model_name = "shroom", hp = 300, attack = 40,
            attack_id = "spore_bolt"},
    melee {npc_id = "2003", hero_id = "2003", name = "Ogre", model_name = "ogre", hp = 2600, attack = 90,
           atk_range = 3, atk_speed = 0.7, skill_id = "ground_slam,enrage"},
    -- The Hollow's monsters lie in wait in the fog until the team comes near.
    melee {npc_id = "2004", hero_id = "2004", name = "Bog Goblin", model_name = "goblin", hp = 420, attack = 45,
           warning_range = 7},
    ranged {npc_id = "2005", hero_id = "2005", name = "Bog Shroom", model_name = "shroom", hp = 300, attack = 40,
            attack_id = "spore_bolt", warning_range = 7},
}

-- The player's hero (pos 5) casts the first skill of each of the others; Skills.lua describes them all. `role`, `icon`
-- and `male` are for the hero list.
local heroes = {
    melee {npc_id = "1001", name = "Aldric", model_name = "knight", hero_dubbing = "voice_knight", pos = 5, hp = 1800,
           defense_p = 20, attack_id = "blow,cleave,shield_bash", role = "Knight: melee, guards", icon = "role_sword",
           male = true},
    ranged {npc_id = "1002", name = "Wren", model_name = "archer", hero_dubbing = "voice_archer", attack_id = "arrow",
            skill_id = "arrow_rain,power_shot,crippling_shot", role = "Archer: missiles", icon = "role_bow",
            male = true},
    ranged {npc_id = "1003", name = "Ember", model_name = "mage", hero_dubbing = "voice_mage", attack_id = "fire_bolt",
            skill_id = "meteor,flame_burst,fire_storm", role = "Mage: area blasts", icon = "role_flame"},
    ranged {npc_id = "1004", name = "Isolde", model_name = "witch", hero_dubbing = "voice_witch",
            attack_id = "frost_bolt", skill_id = "frost_nova,frost_beam,hex", role = "Witch: beam, control",
            icon = "role_frost"},
    ranged {npc_id = "1005", name = "Pip", model_name = "healer", hero_dubbing = "voice_healer", pos = 1,
            attack_id = "light_bolt", skill_id = "blessing,mend,renew", role = "Healer: mends the team",
            icon = "role_heal"},
    -- A monster builds on a hero's row.
    unpack(monsters),
}

local BOSS, MONSTER = 1, 2

return {
    SysHeroMainVo = keyedBy("npc_id", heroes),
    SysMonsterMainVo = keyedBy("npc_id", monsters),
    SysSkillMainVo = skills.SysSkillMainVo,
    SysSkillDamageVo = skills.SysSkillDamageVo,
    SysSkillBuffVo = skills.SysSkillBuffVo,
    SysSkillHigheffVo = skills.SysSkillHigheffVo,
    -- What a critical hit and a critical heal multiply by.
    SysFactorVo = {["1"] = 2, ["2"] = 1.5},

    SysRobotVo = {},
    -- The stage list shows the rows with a `summary`, the guided ones first, then by the order of their ids; `tip`
    -- is a stage's own loading tip. `battle` holds the flags of the battle's description, `rival` the line-up of the
    -- player fought in the arena, `fog` asks for the fog of war and `boss_hp` is what the boss starts with.
    SysBattleSceneVo = {
        ["1"] = {name = "The Meadow", summary = "Goblins and shrooms, then the ogre", scene_map_id = "Meadow",
                 spawn_type = {2, 1}, victory_conditions = 4, times = 180, battle_round_id = "100"},
        ["2"] = {name = "The Ogre King", summary = "A boss who rages as he weakens", scene_map_id = "Meadow",
                 spawn_type = {2, 1}, victory_conditions = 4, times = 180, battle_round_id = "200",
                 battle = {isBoss = true}, boss_hp = 4200,
                 boss_spawn_type = "[{3#0.7#ogre_roar},{2#0.5#enrage},{3#0.25#ogre_plea}]"},
        -- The team starts at the west end of the Hollow, the camera a little ahead of it, so that the fog of war
        -- lies before it; the enemies wait in two packs further east.
        ["3"] = {name = "Misty Hollow", summary = "Fog hides what your heroes can't see", scene_map_id = "Hollow",
                 spawn_type = {2, 1}, victory_conditions = 4, times = 180, battle_round_id = "300", fog = true},
        -- Its enemies come once the player has walked, as the guide asks. Its loading tip says what the guide asks.
        ["4"] = {name = "First Steps", summary = "A guide shows you how to fight", scene_map_id = "Meadow",
                 spawn_type = {2, 2}, victory_conditions = 4, times = 180, battle_round_id = "400",
                 battle = {isGuide = true},
                 tip = "Do as the hints say: walk, find the enemy, tap a skill button, then try Auto."},
        -- Won when all of the rival's heroes have fallen, lost when the clock runs out: two sides that heal each
        -- other's wounds might otherwise fight for ever.
        ["5"] = {name = "The Arena", summary = "Against Morgan, another player", scene_map_id = "Meadow",
                 spawn_type = {0, 1}, victory_conditions = 4, times = 180, battle_round_id = "500",
                 hero2_location = "1,2,3", battle = {isPVP = true},
                 rival = {name = "Morgan", heroes = {"1001", "1003", "1005"}}},
        -- After every two rounds the fight goes on in a fresh copy of the scene.
        ["6"] = {name = "Three Trials", summary = "Three rounds; the fallen rise between", scene_map_id = "Meadow",
                 spawn_type = {2, 2}, victory_conditions = 4, times = 120, battle_round_id = "600",
                 battle_round_count = 3, battle = {isMultiRound = true, isShowRound = true, isRecoverRoundEnd = true,
                                                    roundCount = 2}},
    },
    -- The rows of the rounds; a stage's rounds follow its first. The team stands on points 1 to 5, but for the guide's.
    SysBattleRoundVo = {
        ["100"] = {camera_pos = 1, hero_1 = "1,2,3,4,5", monster_2 = {
            {{"2001", MONSTER, 1}, {"2001", MONSTER, 2}, {"2001", MONSTER, 3}, {"2002", MONSTER, 4}},
            {{"2003", BOSS, 1}, {"2002", MONSTER, 4}, {"2002", MONSTER, 5}},
        }},
        ["200"] = {camera_pos = 1, hero_1 = "1,2,3,4,5", monster_2 = {
            {{"2003", BOSS, 1}, {"2001", MONSTER, 2}, {"2001", MONSTER, 3}},
        }},
        ["300"] = {camera_pos = 1, hero_1 = "1,2,3,4,5", monster_2 = {
            {{"2004", MONSTER, 1}, {"2005", MONSTER, 2}, {"2005", MONSTER, 3}},
            {{"2004", MONSTER, 4}, {"2004", MONSTER, 5}, {"2005", MONSTER, 6}},
        }},
        -- The guided fight's team stands at the Meadow's west end, on points 6 to 10, and its enemies come at the east
        -- end, beyond the team's sight, so that the arrow at the hero's feet has somewhere to lead.
        ["400"] = {camera_pos = 2, hero_1 = "6,7,8,9,10", monster_2 = {
            {{"2001", MONSTER, 6}, {"2001", MONSTER, 7}},
            {{"2001", MONSTER, 6}, {"2002", MONSTER, 8}, {"2002", MONSTER, 9}},
        }},
        -- The arena's two sides close in from both ends and fight all over the middle: its camera stands farther back.
        ["500"] = {camera_pos = 3, hero_1 = "1,2,3,4,5", monster_2 = {}},
        ["600"] = {camera_pos = 1, hero_1 = "1,2,3,4,5", monster_2 = {
            {{"2001", MONSTER, 1}, {"2001", MONSTER, 2}, {"2001", MONSTER, 3}},
        }},
        ["601"] = {camera_pos = 1, hero_1 = "1,2,3,4,5", monster_2 = {
            {{"2002", MONSTER, 1}, {"2002", MONSTER, 2}, {"2002", MONSTER, 3}},
        }},
        ["602"] = {camera_pos = 1, hero_1 = "1,2,3,4,5", monster_2 = {
            {{"2003", BOSS, 1}, {"2001", MONSTER, 2}},
        }},
    },
    -- What a boss says below a share of its health.
    SysDialogVo = {
        ogre_roar = {text = "The Ogre King roars: \"Off my meadow!\""},
        ogre_plea = {text = "The Ogre King staggers. One more push!"},
    },
}
