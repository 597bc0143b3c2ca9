-- A question with two answers. It opens with the question, the text for "yes", the function to call then, and the
-- one to call on "Not now", if any.

local LuaHelper = ScriptFramework.LuaHelper

AskView = {}

-- What "Not now" does besides closing, for the question shown.
local onNo

local function close()
    ViewHelper.CloseView("AskView")
end

function AskView.Init()
    LuaHelper.AddClick(AskView.allGo.No, function()
        local answer = onNo
        onNo = nil
        close()
        if answer then answer() end
    end)
end

function AskView.Update(question, yesText, onYes, onNotNow)
    -- Coming back from under another view brings no parameters.
    if not question then return end
    onNo = onNotNow
    AskView.allGo["Question:Label"].text = question
    AskView.allGo["Yes/Text:Label"].text = yesText
    LuaHelper.AddClick(AskView.allGo.Yes, function()
        onNo = nil
        close()
        onYes()
    end)
end
