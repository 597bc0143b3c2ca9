-- The way through the game, from the login screen to the town and back out.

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
    Engine.Looper.Frame:Add(watchBackKey)
    VurorUdidaz.Resource.ResourceManager.LoadShared(function() end)
    ViewHelper.OpenView("LoginView")
end

-- After the server has accepted the login.
function Game.EnterTown()
    -- The client has read the mute settings before it knew the role.
    local audio = ScriptFramework.LuaHelper.GetAudioManager()
    if audio:IsVoiceOpen() then audio:UnMuteAll() else audio:MuteAll() end

    Messages.SendMsg(GameMessageType.LoadScene_Start)
    Town.Load(function()
        Messages.SendMsg(GameMessageType.LoadScene_End)
        Messages.SendMsg(GameMessageType.PlayHomeBGM)
        ViewHelper.CloseView("LoginView")
        ViewHelper.OpenView("TopView")
    end)
end

-- Starts the client from its first scene, which logs the player out.
function Game.Restart()
    Messages.SendMsg(GameMessageType.Game_Restart)
end
