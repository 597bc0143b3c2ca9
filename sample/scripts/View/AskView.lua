-- A question with two answers. It opens with the question, the text for "yes", and the function to call then.

local LuaHelper = ScriptFramework.LuaHelper

AskView = {}

local function close()
    ViewHelper.CloseView("AskView")
end

function AskView.Init()
    LuaHelper.AddClick(AskView.allGo.No, close)
end

function AskView.Update(question, yesText, onYes)
    -- Coming back from under another view brings no parameters.
    if not question then return end
    AskView.allGo["Question:Label"].text = question
    AskView.allGo["Yes/Text:Label"].text = yesText
    LuaHelper.AddClick(AskView.allGo.Yes, function()
        close()
        onYes()
    end)
end
