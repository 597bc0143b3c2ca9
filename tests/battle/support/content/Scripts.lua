-- The scripts under the battle fixture: rows with defaults, and every module that a battle calls.

local function overlay(defaults, cells)
    local merged = {}
    for key, value in pairs(defaults or {}) do merged[key] = value end
    for key, value in pairs(cells or {}) do merged[key] = value end
    return merged
end

UnitDefaults = {
    model_name = "figure", scale = 1, pos = 3, job = 1, pinzhi = 1, atk_type = 1, attack_id = "hit", skill_id = "[]",
    hp = 1000, mp = 100, mp_r = 0, attack = 100, defense_p = 0, defense_m = 0, hit_prop = 100000, dodge_prop = 0,
    crit_prop = 0, uncrit_prop = 0, damage_r = 0, damage_b = 0, atk_speed = 1, atk_range = 2, move_speed = 5,
    warning_range = 8, hate_point = 1, hate_factor = 1,
}

local defaults = {
    hero = UnitDefaults,
    SysSkillMainVo = {
        skill_type = 2, skill_logic_type = 2, skill_trigger = 1, skill_index = 0, skill_num = "1|1", distance = 2,
        target_type = 2, target_tag = 1, target_range = "4|2", max_num = 1, need_target = 1, interrupt = 1,
        skill_phase = "0.1,0.3,0.1", start_action_ids = "swing", hit_trigger_type = 1, hit_time = "0.1",
        damage_id = "1", cd = 0,
    },
    perform = {action_id = "skill_1", action_time = 0.5, effect_type = "1", use_collider = "1", effect_time = 0.5},
    SysSkillDamageVo = {type = 2, damage_type = 1, param = 1},
    SysSkillBuffVo = {buff_time = 2, probability = 100, max_layers = 1, conditions = {}},
    SysSkillHigheffVo = {higheff_time = 2, probability = 100, cd_time = {}, conditions = {}},
    SysBattleSceneVo = {
        scene_map_id = "Field", spawn_type = {2, 1}, victory_conditions = 4, times = 90, hero2_location = "1,2,3,4,5",
        battle_round_id = "100",
    },
    round = {hero_1 = "1,2,3,4,5", monster_2 = {{{"wolf", 2, 1}}}},
}

-- The cell in which a row repeats its key.
local keyCells = {
    hero = "npc_id", monster = "npc_id", SysSkillMainVo = "skill_id", perform = "perform_id",
    SysSkillDamageVo = "damage_id", SysSkillHigheffVo = "higheff_id",
}

Rows = setmetatable({}, {__index = function(rows, name)
    rows[name] = {}
    return rows[name]
end})

function AddRow(name, id, cells)
    local row = overlay(defaults[name], cells)
    if keyCells[name] then row[keyCells[name]] = row[keyCells[name]] or id end
    Rows[name][id] = row
end

-- A monster's row builds on a hero's; here each has its own, with the same cells.
function AddMonster(id, cells)
    AddRow("hero", id .. "_base", cells)
    AddRow("monster", id, overlay(overlay(UnitDefaults, cells), {hero_id = id .. "_base"}))
end

function AddPerform(id, cells)
    AddRow("perform", id:lower(), cells)
    return require("cjson").encode(Rows.perform)
end

AddRow("SysSkillDamageVo", "1")
AddRow("SysSkillDamageVo", "2", {type = 1})
AddRow("SysSkillMainVo", "hit", {skill_type = 1, skill_logic_type = 1, start_action_ids = "blow"})
AddRow("perform", "blow", {action_id = "attack_1"})
AddRow("hero", "knight")
AddMonster("wolf")

Factors = {["1"] = 2, ["2"] = 1.5, ["223"] = 5}

DataManager = {
    GetTable = function(name) return Rows[name] end,
    GetItem = function(name, id) return Rows[name][id] end,
    GetHero = function(id) return Rows.hero[id] end,
    GetMonster = function(id) return Rows.monster[id] end,
    GetBattleRound = function(id) return Rows.round[id] end,
    GetFactor = function(id) return Factors[id] end,
    GetSpeedFactor = function() return 1 end,
}

local function attributes(row)
    return row and overlay({
        row.hp, row.mp, row.attack, row.defense_p, row.defense_m, row.hit_prop, row.dodge_prop, row.crit_prop,
        row.uncrit_prop, row.damage_r, row.damage_b, row.move_speed, row.atk_speed, row.atk_range, row.warning_range,
        row.hp, row.mp, row.mp_r, 1, 0,
    }, row.attrs)
end

HeroDataTool = {
    CheckMonster = function(id) return Rows.monster[id] ~= nil end,
    GetHeroAttr = function(_, _, npcId) return attributes(Rows.hero[npcId]) end,
    GetMonsterAttr = function(npcId) return attributes(Rows.monster[npcId]) end,
}

BattleSceneDataTool = {
    GetSceneWaveInfo = function(sceneId, roundIndex)
        local round = Rows.round[tostring(Rows.SysBattleSceneVo[sceneId].battle_round_id + roundIndex)]
        return round and round.monster_2
    end,
}

-- Line-ups and descriptions.

local function lineUp(firstId, npcIds)
    local heroes = {}
    for index, npcId in ipairs(npcIds) do
        heroes[index] = {id = firstId + index, configid = npcId, exp = 0, jinjielevel = 1, teamindex = index}
    end
    return heroes
end

function Team(...) return lineUp(10, {...}) end
function Enemies(...) return lineUp(20, {...}) end

Description = {selfHeros = {}}

function BeginBattle(info, description)
    Description = overlay({battleconfigId = 1, selfHeros = Team("knight")}, description)
    Description.info = overlay({sceneId = "1", roundIndex = 0, roundCount = 1, tblBattleSpecialParam = {}}, info)
    SF.CBattleManager.StartBattle(Description)
    SF.CGameManager.StartGame()
end

local function findHero(heroes, cell, value)
    for _, hero in ipairs(heroes or {}) do
        if hero[cell] == value then return hero end
    end
end

Role, Boss = {id = 7}, {}

ModelTools = {
    Get_roleData_X = function() return Role end,
    Get_bossData_X = function() return Boss end,
    Get_heroData_byHeroId = function(id) return findHero(Description.selfHeros, "id", id) end,
    Get_heroData_ByTeamIndex = function(index) return findHero(Description.selfHeros, "teamindex", index) end,
    Get_targetHeroData_By_heroId_X = function(id) return findHero(Description.enemyHeros, "id", id) end,
    Get_targetHero_by_teamindex = function(_, index) return findHero(Description.enemyHeros, "teamindex", index) end,
}

-- Answers that a test may turn round.
IsRobot, IsLevelPassed, IsGuiding = false, false, false

RobotDataTool = {CheckRobot = function() return IsRobot end}
LevelManager = {CheckLevelPassed = function() return IsLevelPassed end}
GameLimitDataTool = {CheckGameLimit = function() return true end}
GuideManager = {
    isGuiding = function() return IsGuiding end,
    isGuidingInFubenFirstChapter = function() return IsGuiding end,
}

-- What the client asks for is only written down.

Calls = {}

local function recorded(...)
    local module = {}
    for _, name in ipairs({...}) do
        module[name] = function(...)
            local arguments = {...}
            for index, argument in ipairs(arguments) do arguments[index] = tostring(argument) end
            Calls[#Calls + 1] = name .. "(" .. table.concat(arguments, ",") .. ")"
        end
    end
    return module
end

ViewHelper = recorded("OpenView", "CloseView")
BattleManager = recorded("EndBattle", "PassRound")
ZelvoSceneManager = recorded("BackScene", "ReloadScene")
function ZelvoSceneManager.GetSceneName() return "Field" end
