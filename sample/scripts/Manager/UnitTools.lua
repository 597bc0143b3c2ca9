-- Answers the battle's questions about units and stages.

local function attributes(row)
    -- In the order of the attribute ids.
    return row and {
        row.hp, row.mp, row.attack, row.defense_p, row.defense_m, row.hit_prop, 0, row.crit_prop, 0, 0, 0,
        row.move_speed, row.atk_speed, row.atk_range, row.warning_range, row.hp, row.mp, 0, 1, 0,
    }
end

HeroDataTool = {
    CheckMonster = function(id) return DataManager.GetMonster(id) ~= nil end,
    GetHeroAttr = function(_, _, npcId) return attributes(DataManager.GetHero(npcId)) end,
    GetMonsterAttr = function(npcId) return attributes(DataManager.GetMonster(npcId)) end,
}

BattleSceneDataTool = {}

function BattleSceneDataTool.GetSceneWaveInfo(sceneId, roundIndex)
    local firstRound = DataManager.GetItem("SysBattleSceneVo", sceneId).battle_round_id
    local round = DataManager.GetBattleRound(tostring(firstRound + roundIndex))
    return round and round.monster_2
end

-- Robots stand in for players who are not there; a robot's line-up is fought as its stage's wave.
RobotDataTool = {}

function RobotDataTool.CheckRobot(roleId)
    return DataManager.GetItem("SysRobotVo", tostring(roleId)) ~= nil
end

LevelManager = {}

function LevelManager.CheckLevelPassed(sceneId)
    return (ModelTools.stars["stage_" .. sceneId] or 0) > 0
end

-- No skill has to be unlocked.
GameLimitDataTool = {CheckGameLimit = function() return true end}
