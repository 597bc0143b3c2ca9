-- The guide of a guided fight: one hint after the other, each pointing at what it speaks of. The spawner of such a
-- fight decides nothing, so the guide ends it: won once every wave has fallen, lost with the last hero.

local Battle = ScriptFramework.CBattleMessageManager
local Map = ScriptFramework.CMapManager
local Resources = VurorUdidaz.Resource.ResourceManager
local Routines = Engine.Routines
local Runtime = ScriptFramework.CGameManager

GuideView = {}

-- The battle starts with automatic play off, and each step waits for the player to do as it says: to walk, to meet the
-- enemy, to cast. A step ends once its message has come since the guide began, once the player has done what its
-- check asks, or after its seconds, but never before its hint has stood long enough to be read; `after` is what the
-- guide does then. Its arrow stands that far above the object on screen that it points at, or, turned to point up,
-- that far below it.
local STEPS = {
    {id = "walk", text = "Drag the pad to walk, or tap the ground", anchor = "JoystickView/Pad", above = 140,
     check = "hasWalked", after = "bringEnemies"},
    {id = "follow", text = "The arrow at your feet leads to the enemy", waitFor = "Battle_Action_CombatStart"},
    {id = "cast", text = "Tap a skill button to cast it", anchor = "SkillView/Skill1", above = 90,
     waitFor = "Battle_Action_SkillClick", check = "hasCast"},
    -- Retreat stands just above and to the right of Auto, so this arrow points up at Auto from below.
    {id = "auto", text = "Auto lets your team fight on its own", anchor = "SystemButtonView/Auto", below = 36,
     seconds = 5, check = "isOnAuto"},
    {id = "win", text = "Defeat every enemy", waitFor = "Battle_Spawn_AllWavesSpawned"},
}
-- World units that the player's hero must have gone from where it stood.
local WALKED_DISTANCE = 1.5
-- Seconds that each hint stands at the least, as the player sees them go, whatever the battle's speed.
local HINT_SECONDS = 1.5
local CHECK_SECONDS, WELL_DONE_SECONDS = 0.25, 2

-- The guide under way: the messages it has heard, and the arrow at the hero's feet.
local guide

-- The anchors live on the view root; nil once that has gone with the scripts' views.
local function anchors()
    if IsNull(GuideObject.Instance) and not IsNull(Game.viewRoot) then Game.viewRoot:AddComponent(GuideObject) end
    return not IsNull(GuideObject.Instance) and GuideObject.Instance or nil
end

-- The view may open a frame after the guide has begun; it shows the hint of the moment when it does.
local function showHint()
    local parts = GuideView.allGo
    if guide and parts and not IsNull(GuideView.gameObject) then parts["Hint/Text:Label"].text = guide.hint end
end

local function say(text)
    guide.hint, guide.saidAt = text, Engine.Time.realNow
    showHint()
end

-- The step's mark goes under what it points at, and its anchor in place of the last step's, which goes with it.
local function pointAt(step)
    local guideObject = anchors()
    if not guideObject then return end
    guideObject:ClearPoints()
    local target = step.anchor and Engine.Scene.Find(step.anchor)
    if not target then return end
    local point = GuidePoint.New()
    point.guide_id = step.id
    point.guide_object = Resources.AddObject(target, "GuideMark")
    local mark = point.guide_object.transform
    if step.below then
        mark.localPosition = Engine.Vector3(0, -step.below, 0)
        mark.localEulerAngles = Engine.Vector3(0, 0, 180)
    else
        mark.localPosition = Engine.Vector3(0, step.above, 0)
    end
    guideObject:AddPoint(point)
    guideObject:Save(point)
end

local CHECKS = {
    hasWalked = function()
        local hero = Map.GetPlayer()
        return hero and guide.start and (hero.transform.position - guide.start).magnitude >= WALKED_DISTANCE
    end,
    -- By a button, or on automatic play.
    hasCast = function()
        local hero = Map.GetPlayer()
        for _, skill in ipairs(hero and hero.skills or {}) do
            if hero:GetCDTime(skill) > 0 then return true end
        end
        return false
    end,
    isOnAuto = function() return Runtime.isGameAuto() end,
}

-- Enemies that wait for a round's spawn come once the player has walked.
local AFTER = {
    bringEnemies = function()
        if guide.isHoldingEnemies then Battle.SendMsg(BattleMessageType.Battle_Action_RoundStartSpawn) end
    end,
}

local function hasLost()
    local heroes = Map.GetPlayers()
    return not heroes or #heroes == 0
end

local function hasEnded(step, waited)
    if step.seconds and waited >= step.seconds then return true end
    if step.waitFor and guide.heard[step.waitFor] then return true end
    return step.check and CHECKS[step.check]()
end

-- Waits until the step has ended and its hint has been read: true then, false when the team has fallen on the way,
-- and nil when the guide or its battle was left, or the game is being started again.
local function await(step)
    local waited = 0
    while guide and Runtime.isPlaying() do
        if hasLost() then return false end
        if Engine.Time.realNow - guide.saidAt >= HINT_SECONDS and hasEnded(step, waited) then return true end
        Routines.Wait(CHECK_SECONDS)
        waited = waited + CHECK_SECONDS
    end
    return nil
end

local function finish(isWon)
    local mine = guide
    GuideView.End()
    if not mine then return end
    Battle.SendMsg(BattleMessageType.Battle_Control_GameOver)
    Battle.SendMsg(isWon and BattleMessageType.Battle_Action_PassEnd or BattleMessageType.Battle_Fail)
end

local function run()
    for _, step in ipairs(STEPS) do
        say(step.text)
        pointAt(step)
        local isDone = await(step)
        if isDone == nil then return GuideView.End() end
        if not isDone then return finish(false) end
        if step.after then AFTER[step.after]() end
        guide.done = step.id
    end
    if anchors() then anchors():ClearPoints() end
    say("Well done! The meadow is safe.")
    Routines.Wait(WELL_DONE_SECONDS)
    finish(true)
end

local function hear(name)
    return function() if guide then guide.heard[name] = true end end
end

-- A new wave: the arrow turns to it.
local function onWave()
    if guide and guide.arrow and not IsNull(guide.arrow) then guide.arrow:FindEnemy() end
end

GuideView.Update = showHint

-- Once, before the first battle.
function GuideView.Listen()
    for _, step in ipairs(STEPS) do
        if step.waitFor then Battle.AddListener(BattleMessageType[step.waitFor], hear(step.waitFor)) end
    end
    Battle.AddListener(BattleMessageType.Battle_Spawn_OneWaveSpawned, onWave)
end

-- Once the battle plays; `isHoldingEnemies` when its enemies wait for a round's spawn.
function GuideView.Begin(isHoldingEnemies)
    ViewHelper.OpenView("GuideView")
    local hero = Map.GetPlayer()
    guide = {heard = {}, hint = "", arrow = BattleView.AddArrow(), start = hero and hero.transform.position,
             isHoldingEnemies = isHoldingEnemies}
    Routines.Start(run)
end

-- The id of the last step that the player has gone through, if any.
function GuideView.Done()
    return guide and guide.done
end

function GuideView.End()
    if not guide then return end
    guide = nil
    if not IsNull(GuideObject.Instance) then GuideObject.Instance:ClearPoints() end
    ViewHelper.CloseView("GuideView")
end
