-- Asks the login channel, whose answers the client hands to onBackCall.

local cjson = require "cjson"

local LOGIN, SERVER_LIST = 2, 3

local waiting = {}

PlatformWrapper = {}

function PlatformWrapper.onBackCall(kind, text)
    local onAnswer = waiting[kind]
    waiting[kind] = nil
    if onAnswer then onAnswer(cjson.decode(text)) end
end

-- Answers with {uid, token}.
function PlatformWrapper.Login(onAnswer)
    waiting[LOGIN] = onAnswer
    CommonSDKManager.login()
end

-- Answers with what the web server said at start-up.
function PlatformWrapper.GetServerList(onAnswer)
    waiting[SERVER_LIST] = onAnswer
    CommonSDKManager.GetServerList()
end
