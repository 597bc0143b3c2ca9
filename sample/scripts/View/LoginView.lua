-- The first screen: it logs in through the channel, then at the game server.

local Network = require "Network"

local Framework = VurorUdidaz.Framework
local Replies = ScriptFramework.CWebMessageManager

LoginView = {}

local server

local function show(status, canEnter)
    -- The view has gone once the town is entered.
    if not LoginView.allGo or IsNull(LoginView.gameObject) then return end
    LoginView.allGo["Status/Text:Label"].text = status
    LoginView.allGo["Enter:Button"].enabled = canEnter
end

local function enter()
    show("Logging in...", false)
    PlatformWrapper.Login(function(account)
        Network.Login(server, account, function(reason, isAnswerUntaken)
            show(reason, true)
            if isAnswerUntaken then ViewHelper.OpenView("AskView", reason, "Try again", enter) end
        end)
    end)
end

-- The model has no role when it could not take the player in.
local function onLoggedIn()
    if ModelTools.role then Game.EnterTown() end
end

function LoginView.Init()
    local parts = LoginView.allGo
    Framework.Main.Instance:GetLoginBg(parts["Backdrop:TextureWidget"])
    parts["Version:Label"].text = "Version " .. Framework.VersionManager.GetDataVersion()
    ScriptFramework.LuaHelper.AddClick(parts.Enter, enter)

    PlatformWrapper.GetServerList(function(answer)
        server = answer.data.servers and answer.data.servers[1]
        show(server and server.name or "No server is open.", server ~= nil)
    end)
end

function LoginView.RegisterUpdateHandler()
    Replies.AddListener_view(Network.LOGIN, onLoggedIn)
end

function LoginView.CancelUpdateHandler()
    Replies.RemoveListener_view(Network.LOGIN, onLoggedIn)
end

-- The client calls this when the channel's login has failed.
function LoginView.PlayGameunEnable()
    show("The login has failed. Try again.", true)
end
