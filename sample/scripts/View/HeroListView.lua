-- The heroes of the player, in a recycling list beside the showcase: a card shows the hero on the pedestal, where the
-- player turns it by dragging and hears it by tapping, and its tick sends it to the bench or back into the team.

local Resources = VurorUdidaz.Resource.ResourceManager
local LuaHelper = ScriptFramework.LuaHelper

HeroListView = {}

-- The player's hero leads every battle, and the skill buttons need a team mate besides.
local FEWEST_IN_TEAM = 2
-- The note under the list: how many a battle seats, or why a tick was refused.
local NOTE, REFUSAL = Engine.Color(0.42, 0.29, 0.16, 1), Engine.Color(0.66, 0.16, 0.1, 1)

local heroes = {}
local shown

local function part(object, path, class)
    return object.transform:Find(path).object:GetComponent(class)
end

-- The player's heroes by their places in the team.
local function sortedHeroes()
    local sorted = {}
    for _, hero in ipairs(ModelTools.heroes) do sorted[#sorted + 1] = hero end
    table.sort(sorted, function(a, b) return a.teamIndex < b.teamIndex end)
    return sorted
end

local isLeader = ModelTools.IsLeader

local function note(text, colour)
    local label = HeroListView.allGo["Side/Note:Label"]
    label.text, label.color = text, colour
end

local function showCount()
    local text = string.format("In the team: %d of %d", #ModelTools.lineUp, #heroes)
    HeroListView.allGo["Side/Count:Label"].text = text
    note(string.format("A battle seats %d heroes.", ModelTools.Seats()), NOTE)
end

-- Why the tick of that hero may not change, if it may not.
local function refusal(hero, isIn)
    local name = DataManager.GetHero(hero.configid).name
    if isLeader(hero) then return string.format("%s leads every battle.", name) end
    if isIn and #ModelTools.lineUp <= FEWEST_IN_TEAM then
        return string.format("A team needs %d heroes at least.", FEWEST_IN_TEAM)
    end
    local seats = ModelTools.Seats()
    if not isIn and #ModelTools.lineUp >= seats then
        return string.format("A battle seats %d: tick one off first.", seats)
    end
end

-- The model camera looks at the pedestal in place of the town's camera, whose drags and taps rest meanwhile. The
-- scene finds no inactive object, so the town's camera is kept while it rests.
local townCamera

local function lookAtShowcase(isOn)
    townCamera = townCamera or Engine.Scene.Find("TownCamera")
    Engine.Scene.Find("HomeCameraRoot"):GetComponent(Engine.Camera).enabled = isOn
    townCamera:SetActive(not isOn)
    if not isOn then townCamera = nil end
end

local function show(hero)
    if shown then Engine.Object.Destroy(shown.model) end
    local row = DataManager.GetHero(hero.configid)
    local source = Resources.LoadObject(row.model_name .. "_showcase")
    local model = Engine.SceneObject.Instantiate(source, Engine.Scene.Find("Showcase/Spot").transform)
    shown = {hero = hero, model = model}

    local camera = Engine.Scene.Find("HomeCameraRoot"):GetComponent(Engine.Camera)
    model:GetComponent(ModelRotate):InitModel(model, camera, nil)
    model:GetComponent(ModelClick):SetInfo(0, (ModelTools.Get_heroData_byHeroId(hero.id) or {}).teamindex or 0)
    local entrance = model:GetComponent(ModelAppear)
    entrance:InitModel(model)
    entrance:PlayActionAndEffect(row.male == true)

    HeroListView.allGo["Shown/Name:Label"].text = string.format("%s  [F7EBCF]Lv. %d[-]", row.name, hero.level)
end

local function showTick(tick, hero)
    tick.spriteName = ModelTools.IsInLineUp(hero.id) and "tick_on" or "tick_off"
end

-- Only the tapped card changes: the list keeps its place, so that the next tap lands where the player sees it.
local function toggle(hero, tick)
    local isIn = ModelTools.IsInLineUp(hero.id)
    local reason = refusal(hero, isIn)
    if reason then return note(reason, REFUSAL) end
    ModelTools.SetInLineUp(hero.id, not isIn)
    showTick(tick, hero)
    showCount()
    if shown and shown.hero == hero then show(hero) end
end

-- Fills a card with the hero of that entry, from 1.
local function bind(card, entry)
    local hero = heroes[entry]
    if not hero then return end
    -- The card is a copy of the view's hidden template, so it shows once it has a hero.
    card:SetActive(true)
    local row = DataManager.GetHero(hero.configid)
    part(card, "Icon", UI.Sprite).spriteName = row.icon
    part(card, "Name", UI.Label).text = isLeader(hero) and row.name .. "  [F0B545]Leader[-]" or row.name
    part(card, "Role", UI.Label).text = row.role
    local tick = part(card, "Tick", UI.Sprite)
    showTick(tick, hero)
    LuaHelper.AddClick(card, function() show(hero) end)
    LuaHelper.AddClick(tick.object, function() toggle(hero, tick) end)
end

local function close()
    ViewHelper.CloseView("HeroListView")
    ViewHelper.OpenView("TopView")
end

function HeroListView.Init()
    local parts = HeroListView.allGo
    LuaHelper.AddClick(parts.Back, close)
    LuaHelper.AddClick(parts.Stages, function()
        close()
        ViewHelper.OpenView("StageView")
    end)
    heroes = sortedHeroes()
    lookAtShowcase(true)
    ViewHelper.CloseView("TopView")
    parts["Side/List/Grid:UISimpleWrapGrid"]:SetParam(parts.Card, bind, #heroes, 1)
    showCount()
    show(heroes[1])
end

function HeroListView.Destroy()
    if shown then Engine.Object.Destroy(shown.model) end
    shown = nil
    -- The town may already have gone, when the client closes every view on its way out.
    if townCamera and not IsNull(townCamera) then lookAtShowcase(false) end
end
