-- Fights the sample's stage on auto and checks that every hero, and the boss, casts its skills and blows, and that they
-- wound, heal, slow, stun, taunt and shield. It leaves a picture of each one's first moments in screenshots/skills/.

local Skill_Start, Attack_Start, Battle_AddDamage, Battle_Action_AddBuff = 31031, 31046, 30087, 30051
local HP = 1
local STUNNED, TAUNTED, SHIELDED = 1, 6, 25
local OWN, ENEMY, ALL = 0, 1, 1

local function visible(path)
    return Scenario.waitUntil(function() return Engine.Scene.Find(path) end)
end

local function tap(path)
    local point = UI.InputCamera.mainCamera:WorldToScreen(visible(path).transform.position)
    Scenario.tap(point.x, point.y)
end

local function count(list, key) list[key] = (list[key] or 0) + 1 end

local casts, wounds, heals, buffs, states, pictures = {}, {}, {}, {}, {}, {}

local function onCast(message)
    count(casts, message.Param)
    if pictures[message.Param] then return end
    -- Most of a skill shows a moment after it starts.
    pictures[message.Param] = true
    ScriptFramework.LuaTimerManager.CreateTimerEventByLuaFunction(function()
        Scenario.screenshot("screenshots/skills/" .. message.Param .. ".png")
    end, 0.7, false, false)
end

local function onDamage(message)
    local change = message.Param
    if change.key ~= HP then return end
    local cause = change.skill_id ~= "" and change.skill_id or "damage " .. change.damage_id
    count(change.value < 0 and wounds or heals, cause)
end

local function onBuff(message)
    count(buffs, require("cjson").decode(message.Param).buff_id)
end

-- States are only seen by looking at the units.
local function watchUnits()
    for _, team in ipairs({OWN, ENEMY}) do
        for _, unit in ipairs(ScriptFramework.CMapManager.GetMapEntity(team, ALL, true)) do
            for name, state in pairs({stunned = STUNNED, taunted = TAUNTED, shielded = SHIELDED}) do
                if unit:IsInState(state) then states[name] = true end
            end
            if unit:IsInState(STUNNED) and unit.CanMove then states.movedWhileStunned = true end
        end
    end
end

tap("LoginView/Enter")
visible("TopView/Fight")
ScriptFramework.CEntityMessageManager.AddListener(Skill_Start, onCast)
ScriptFramework.CEntityMessageManager.AddListener(Attack_Start, onCast)
ScriptFramework.CBattleMessageManager.AddListener(Battle_AddDamage, onDamage)
ScriptFramework.CBattleMessageManager.AddListener(Battle_Action_AddBuff, onBuff)
tap("TopView/Fight")
tap("StageView/List/Grid/Stage1/Fight")
Scenario.waitUntil(ScriptFramework.CGameManager.isPlaying, 30)
Engine.Looper.Frame:Add(watchUnits)
Scenario.waitUntil(function() return Engine.Scene.Find("ResultView/Leave") end, 180)
Engine.Looper.Frame:Remove(watchUnits)

local function listed(counts)
    local names = {}
    for name, times in pairs(counts) do names[#names + 1] = name .. "×" .. times end
    table.sort(names)
    return table.concat(names, " ")
end
print("casts: " .. listed(casts))
print("wounds: " .. listed(wounds))
print("heals: " .. listed(heals))
print("buffs: " .. listed(buffs))

-- The player's hero strikes with his three blows and casts the first skill of each of the others; they cast the
-- rest themselves, the first of them above all.
local expected = {
    cleave = "wounds", shield_bash = "wounds",
    arrow_rain = "wounds", meteor = "wounds", frost_nova = "wounds", blessing = "heals",
    power_shot = "wounds", flame_burst = "wounds", frost_beam = "wounds", mend = "heals", ground_slam = "wounds",
}
local outcomes = {wounds = wounds, heals = heals}
for skill, outcome in pairs(expected) do
    assert(casts[skill], skill .. " was never cast")
    assert(outcomes[outcome][skill], skill .. " was cast but never " .. outcome)
end
assert(buffs.chill, "the frost beam slowed nobody")
assert(heals["damage 42"], "renewal healed nobody over time")
assert(states.stunned and states.taunted and states.shielded, "stunned, taunted, shielded: " ..
    tostring(states.stunned) .. ", " .. tostring(states.taunted) .. ", " .. tostring(states.shielded))
assert(not states.movedWhileStunned, "a stunned unit could move")
