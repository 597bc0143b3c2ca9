-- The stages that the player can fight, with the stars won on each, in a recycling list. A stage's row in the tables
-- is shown when it has a `summary`; the others exist for tests.

local LuaHelper = ScriptFramework.LuaHelper

StageView = {}

local MOST_STARS = 3
-- The rows that the list shows at once; a longer list says that it scrolls.
local ROWS_SHOWN = 6

local stages = {}

local function part(object, path, class)
    return object.transform:Find(path).object:GetComponent(class)
end

local function isGuided(id)
    local row = DataManager.GetItem("SysBattleSceneVo", id)
    return row.battle ~= nil and row.battle.isGuide == true
end

-- The stage ids: the guided stages first, where a newcomer starts, then the others, each in the order of their
-- numbers.
local function shownStages()
    local ids = {}
    for id, row in pairs(DataManager.GetTable("SysBattleSceneVo")) do
        if row.summary then ids[#ids + 1] = id end
    end
    table.sort(ids, function(a, b)
        if isGuided(a) ~= isGuided(b) then return isGuided(a) end
        return tonumber(a) < tonumber(b)
    end)
    return ids
end

local function teamText()
    local names = {}
    for _, member in ipairs(ModelTools.lineUp) do names[#names + 1] = DataManager.GetHero(member.configid).name end
    return "Your team: " .. table.concat(names, ", ")
end

local function fight(stageId)
    ViewHelper.CloseView("StageView")
    Game.EnterBattle(stageId)
end

-- Fills a row with the stage of that entry, from 1.
local function bind(row, entry)
    local id = stages[entry]
    if not id then return end
    -- The row is a copy of the view's hidden template, so it shows once it has a stage.
    row:SetActive(true)
    local stage = DataManager.GetItem("SysBattleSceneVo", id)
    -- Named after its stage, so that a tap can find it.
    row.name = "Stage" .. id
    part(row, "Name", UI.Label).text = stage.name
    part(row, "Summary", UI.Label).text = stage.summary
    local stars = ModelTools.stars["stage_" .. id] or 0
    for star = 1, MOST_STARS do
        part(row, "Stars/" .. star, UI.Sprite).spriteName = star <= stars and "star_on" or "star_off"
    end
    LuaHelper.AddClick(row.transform:Find("Fight").object, function() fight(id) end)
end

function StageView.Init()
    local parts = StageView.allGo
    LuaHelper.AddClick(parts.Back, function() ViewHelper.CloseView("StageView") end)
    LuaHelper.AddClick(parts.Heroes, function()
        ViewHelper.CloseView("StageView")
        ViewHelper.OpenView("HeroListView")
    end)
    stages = shownStages()
    parts["List/Grid:UISimpleWrapGrid"]:SetParam(parts.Row, bind, #stages, 1)
    parts.More:SetActive(#stages > ROWS_SHOWN)
end

-- Whether the last stage's row is in the list's sight, whole, in the units of the list.
local function isAtEnd()
    local list = StageView.allGo.List
    local last = list.transform:Find("Grid/Stage" .. stages[#stages])
    if not last or not last.object.activeInHierarchy then return false end
    local panel = list:GetComponent(UI.Panel)
    local row = list.transform:PointToLocal(last.position)
    local clipBottom = panel.center.y + panel.clipOffset.y - panel.size.y / 2
    local halfRow = last.object:GetComponent(UI.Widget).localRect.height / 2
    return row.y - halfRow >= clipBottom - 1
end

-- "Scroll for more" says so while there is more below.
local function showMore()
    if IsNull(StageView.gameObject) then return end
    StageView.allGo.More:SetActive(#stages > ROWS_SHOWN and not isAtEnd())
end

function StageView.RegisterUpdateHandler()
    Engine.Looper.LateFrame:Add(showMore)
end

function StageView.CancelUpdateHandler()
    Engine.Looper.LateFrame:Remove(showMore)
end

function StageView.Update()
    StageView.allGo["Team:Label"].text = teamText()
end
