-- Answers the client's questions about the configuration tables.

local tables = require "Tables"

local SPEED_FACTORS = {0.75, 1, 1.5, 2}

DataManager = {}

function DataManager.GetTable(name)
    return tables[name]
end

function DataManager.GetItem(name, key)
    return tables[name] and tables[name][key]
end

function DataManager.GetHero(id)
    return DataManager.GetItem("SysHeroMainVo", id)
end

function DataManager.GetMonster(id)
    return DataManager.GetItem("SysMonsterMainVo", id)
end

function DataManager.GetBattleRound(id)
    return DataManager.GetItem("SysBattleRoundVo", id)
end

function DataManager.GetFactor(id)
    return DataManager.GetItem("SysFactorVo", id)
end

function DataManager.GetSpeedFactor(level)
    return SPEED_FACTORS[level]
end
