-- The way through the game, from the login screen to the town, into battle and back out.

local Network = require "Network"
local Town = require "Town"

local Messages = ScriptFramework.CGameMessageManager
local Routines = Engine.Routines

Game = {}

-- Seconds of each half of the black cover's fade: town to black, black to the loading screen, and on into the battle.
local FADE = 0.25

-- Frames that the fog of war takes to clear around the team once the battle plays: it redraws what the team sees every
-- 15 frames and shows that every 10. The cover stays black meanwhile, so the field does not first show all dark.
local FOG_FRAMES = 25

-- A full-screen black cover in front of everything, whether the loading screen waits for the battle to play, and
-- whether the battle's stage has a fog of war.
local cover
local isLoading, isFogged = false, false

-- False when a restart of the game has taken the views, and the cover with them, away on the way.
local function fadeThrough(between)
    if IsNull(cover) then return false end
    cover:FadeOut(FADE)
    Routines.Wait(FADE)
    if IsNull(cover) then return false end
    between()
    cover:FadeIn(FADE)
    return true
end

local function endLoading()
    if not isLoading then return end
    isLoading = false
    Routines.Start(fadeThrough, function()
        ViewHelper.CloseView("LoadingView")
        for _ = 1, isFogged and FOG_FRAMES or 0 do Routines.WaitFrame() end
    end)
end

local function watchBackKey()
    if Engine.Input.KeyPressed("Escape") then CommonSDKManager.IsQuitGame() end
end

-- The client hands over here, once the update screen has done its work.
function Game.CommonSDKLogin(viewRoot)
    Game.viewRoot = viewRoot
    cover = viewRoot:AddComponent(LoadFade)
    Network.Init()
    BattleManager.Init()
    Town.Init()
    ScriptFramework.CBattleMessageManager.AddListener(BattleMessageType.Battle_GamePlay, endLoading)
    Engine.Looper.Frame:Add(watchBackKey)
    VurorUdidaz.Resource.ResourceManager.LoadShared(function() end)
    ViewHelper.OpenView("LoginView")
end

local function loadScene(name, onLoaded)
    Messages.SendMsg(GameMessageType.LoadScene_Start)
    Engine.Routines.Start(function()
        VurorUdidaz.Resource.ResourceManager.LoadScene(name)
        Engine.Routines.Await(Engine.SceneLoader.LoadAsync(name))
        Messages.SendMsg(GameMessageType.LoadScene_End)
        onLoaded()
    end)
end

-- After the server has accepted the login, and after a battle.
function Game.EnterTown()
    -- The client has read the mute settings before it knew the role.
    local audio = ScriptFramework.LuaHelper.GetAudioManager()
    if audio:IsVoiceOpen() then audio:UnMuteAll() else audio:MuteAll() end

    loadScene("Town", function()
        -- The town's camera takes its limits from the scene's map points.
        ScriptFramework.CMapManager.SingletonCreate()
        Town.PlaceHeroes()
        Messages.SendMsg(GameMessageType.PlayHomeBGM)
        ViewHelper.CloseView("LoginView")
        ViewHelper.OpenView("TopView")
    end)
end

-- The environment preset that dresses a battle scene once it is loaded, by scene, with the object it is applied to.
local ENVIRONMENTS = {
    Meadow = {preset = "meadow_haze", root = "Meadow"},
    Hollow = {preset = "hollow_mist", root = "Hollow"},
}

-- `description` is optional (BattleManager.Start). The loading screen covers the way until the battle plays.
function Game.EnterBattle(stageId, description)
    ScriptFramework.CMapManager.SingletonDestroy()
    isLoading = true
    local stage = DataManager.GetItem("SysBattleSceneVo", stageId)
    local sceneName = stage.scene_map_id
    isFogged = stage.fog == true
    Routines.Start(function()
        local isOnTheWay = fadeThrough(function()
            ViewHelper.CloseView("TopView")
            ViewHelper.OpenView("LoadingView", stageId)
        end)
        if not isOnTheWay then return end
        loadScene(sceneName, function()
            local environment = ENVIRONMENTS[sceneName]
            if environment then
                EnvironmentManager.ChangeEnvironment(environment.preset, Engine.Scene.Find(environment.root))
            end
            Messages.SendMsg(GameMessageType.PlayBGM, "bgm_battle")
            BattleManager.Start(stageId, description)
        end)
    end)
end

-- Starts the client from its first scene, which logs the player out.
function Game.Restart()
    Messages.SendMsg(GameMessageType.Game_Restart)
end
