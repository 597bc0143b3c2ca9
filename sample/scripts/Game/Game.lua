-- The way through the game, from the login screen to the town, into battle and back out.

local Network = require "Network"
local Town = require "Town"

local Messages = ScriptFramework.CGameMessageManager

Game = {}

local function watchBackKey()
    if Engine.Input.KeyPressed("Escape") then CommonSDKManager.IsQuitGame() end
end

-- The client hands over here, once the update screen has done its work.
function Game.CommonSDKLogin(viewRoot)
    Game.viewRoot = viewRoot
    Network.Init()
    BattleManager.Init()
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
local ENVIRONMENTS = {Meadow = {preset = "meadow_haze", root = "Meadow"}}

-- `description` is optional (BattleManager.Start).
function Game.EnterBattle(stageId, description)
    ScriptFramework.CMapManager.SingletonDestroy()
    ViewHelper.CloseView("TopView")
    local sceneName = DataManager.GetItem("SysBattleSceneVo", stageId).scene_map_id
    loadScene(sceneName, function()
        local environment = ENVIRONMENTS[sceneName]
        if environment then
            EnvironmentManager.ChangeEnvironment(environment.preset, Engine.Scene.Find(environment.root))
        end
        Messages.SendMsg(GameMessageType.PlayBGM, "bgm_battle")
        BattleManager.Start(stageId, description)
    end)
end

-- Starts the client from its first scene, which logs the player out.
function Game.Restart()
    Messages.SendMsg(GameMessageType.Game_Restart)
end
