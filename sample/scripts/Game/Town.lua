-- The town scene: the player's heroes wait in its square, and its buildings lead on. The town's camera names the
-- building that the player taps.

local Resources = VurorUdidaz.Resource.ResourceManager
local UIMessages = ScriptFramework.CUIMessageManager

local Town = {}

-- What each building opens, by the name of its collider in the scene.
Town.BUILDINGS = {Tavern = "HeroListView", Portal = "StageView"}

function Town.PlaceHeroes()
    local square = Engine.Scene.Find("Square")
    for _, hero in ipairs(ModelTools.heroes) do
        local spot = square:Find(tostring(hero.teamIndex))
        if spot then
            local figure = Resources.LoadObject(DataManager.GetHero(hero.configid).model_name .. "_town")
            Engine.SceneObject.Instantiate(figure, spot.transform)
        end
    end
end

local function onBuildingTapped(message)
    local view = Town.BUILDINGS[message.Param]
    if view and Engine.Scene.name == "Town" then ViewHelper.OpenView(view) end
end

function Town.Init()
    UIMessages.AddListener(UIMessageType.UI_ChapterView_ClickMapItem, onBuildingTapped)
end

return Town
