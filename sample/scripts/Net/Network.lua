-- The connection to the game server; docs/formats/server.md has the protocol. Answers go onto the client's bus, first
-- to the models and then to the views.

local amf3 = require "amf3"

local Replies = ScriptFramework.CWebMessageManager
local socket = VurorUdidaz.Net.LuaSocket.getInstance()

local Network = {LOGIN = 1001, TEAM = 1105, BATTLE_RESULT = 1203}

-- Before the login, what to tell the login screen when the server refuses; after it, what the server last refused.
local onRefused, refusal

-- A refusal ends the connection. Until the login has been accepted the login screen says why; after it, the question
-- that the connection is lost says so too.
local function receive(_, buffer)
    local answer = amf3.decode(buffer.bytes)
    if not answer.error then return socket:OnOK(answer.code, answer.data, answer.diff) end
    local reason = "The server says: " .. answer.error
    if ModelTools.role then refusal = reason end
    socket:Close()
    if not ModelTools.role then onRefused(reason) end
end

-- A player that the model cannot take in ends the connection, and the login screen asks the player to try again;
-- the model stays without a role, so the login's view listeners do not enter the town.
local function onLoggedIn(message)
    local player = message.Param.Parameters
    local isTaken, problem = pcall(ModelTools.SetPlayer, player)
    if not isTaken then
        ModelTools.role = nil
        VurorUdidaz.Utils.Logger.Error("The answer to the login cannot be taken in: " .. tostring(problem))
        socket:Close()
        return onRefused("The answer to the login cannot be taken in.", true)
    end
    ScriptFramework.CBattleMessageManager.SendMsg(BattleMessageType.UpdateServerTime, player.serverTime)
end

local function onClosed()
    if not ModelTools.role then return end
    local text = "The connection to the server was lost."
    if refusal then text = string.format("%s\n%s.", text, refusal) end
    refusal = nil
    ViewHelper.OpenView("AskView", text, "Reconnect", Game.Restart)
end

function Network.Init()
    socket:setLuaCallbackOnReceive(receive)
    Replies.RegistMessage(Network.LOGIN)
    Replies.AddListener_model(Network.LOGIN, onLoggedIn)
    Replies.RegistMessage(Network.BATTLE_RESULT)
    Replies.AddListener_model(Network.BATTLE_RESULT, function(reply) ModelTools.SetPlayer(reply.Param.Parameters) end)
    Replies.RegistMessage(Network.TEAM)
    Replies.AddListener_model(Network.TEAM, function(reply) ModelTools.SetPlayer(reply.Param.Parameters, true) end)
end

-- Success arrives as the reply LOGIN; onFailed gets a text for the player, and true when the server answered with a
-- player that cannot be taken in.
function Network.Login(server, account, onFailed)
    onRefused = onFailed
    socket:Connect(server.host, server.port, function(isConnected)
        if not isConnected then return onFailed("The server does not answer. Try again.") end
        socket:send(amf3.encode({code = Network.LOGIN, uid = account.uid, token = account.token}))
    end, onClosed)
end

-- The heroes' ids in the order of the team.
function Network.SaveTeam(team)
    socket:send(amf3.encode({code = Network.TEAM, team = team}))
end

function Network.ReportBattle(stage, isPassed, stars)
    local result = {code = Network.BATTLE_RESULT, stage = "stage_" .. stage, passed = isPassed, stars = stars}
    socket:send(amf3.encode(result))
end

return Network
