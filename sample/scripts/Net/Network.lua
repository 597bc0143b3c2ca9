-- The connection to the game server; docs/formats/server.md has the protocol. Answers go onto the client's bus, first
-- to the models and then to the views.

local amf3 = require "amf3"

local Replies = ScriptFramework.CWebMessageManager
local socket = VurorUdidaz.Net.LuaSocket.getInstance()

local Network = {LOGIN = 1001, BATTLE_RESULT = 1203}

local onRefused

local function receive(_, buffer)
    local answer = amf3.decode(buffer.bytes)
    if not answer.error then return socket:OnOK(answer.code, answer.data, answer.diff) end
    socket:Close()
    onRefused("The server says: " .. answer.error)
end

local function onLoggedIn(message)
    local player = message.Param.Parameters
    ModelTools.SetPlayer(player)
    ScriptFramework.CBattleMessageManager.SendMsg(BattleMessageType.UpdateServerTime, player.serverTime)
end

local function onClosed()
    if not ModelTools.role then return end
    ViewHelper.OpenView("AskView", "The connection to the server was lost.", "Reconnect", Game.Restart)
end

function Network.Init()
    socket:setLuaCallbackOnReceive(receive)
    Replies.RegistMessage(Network.LOGIN)
    Replies.AddListener_model(Network.LOGIN, onLoggedIn)
    Replies.RegistMessage(Network.BATTLE_RESULT)
    Replies.AddListener_model(Network.BATTLE_RESULT, function(reply) ModelTools.SetPlayer(reply.Param.Parameters) end)
end

-- Success arrives as the reply LOGIN; onFailed gets a text for the player.
function Network.Login(server, account, onFailed)
    onRefused = onFailed
    socket:Connect(server.host, server.port, function(isConnected)
        if not isConnected then return onFailed("The server does not answer. Try again.") end
        socket:send(amf3.encode({code = Network.LOGIN, uid = account.uid, token = account.token}))
    end, onClosed)
end

function Network.ReportBattle(stage, isPassed, stars)
    local result = {code = Network.BATTLE_RESULT, stage = "stage_" .. stage, passed = isPassed, stars = stars}
    socket:send(amf3.encode(result))
end

return Network
