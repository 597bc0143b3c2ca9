-- The town scene, with the player's heroes waiting in its square.

local Resources = VurorUdidaz.Resource.ResourceManager

local Town = {}

local function placeHeroes()
    local square = Engine.Scene.Find("Square")
    for _, hero in ipairs(ModelTools.heroes) do
        local spot = square:Find(tostring(hero.teamIndex))
        if spot then
            local figure = Resources.LoadObject(DataManager.GetHero(hero.configid).model_name .. "_town")
            Engine.SceneObject.Instantiate(figure, spot.transform)
        end
    end
end

function Town.Load(onLoaded)
    Engine.Routines.Start(function()
        Resources.LoadScene("Town")
        Engine.Routines.Await(Engine.SceneLoader.LoadAsync("Town"))
        placeHeroes()
        onLoaded()
    end)
end

return Town
