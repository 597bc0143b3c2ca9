-- The bar along the top of the town: who the player is, the gold, the sound, and the ways on and out.

local LuaHelper = ScriptFramework.LuaHelper

TopView = {}

local function showSound()
    local isMuted = LuaHelper.GetAudioManager():isMuteAll()
    TopView.allGo["Sound/Icon:Sprite"].spriteName = isMuted and "sound_off" or "sound_on"
end

local function switchSound()
    local audio = LuaHelper.GetAudioManager()
    if audio:isMuteAll() then audio:UnMuteAll() else audio:MuteAll() end
    showSound()
end

function TopView.Init()
    LuaHelper.AddClick(TopView.allGo.Sound, switchSound)
    LuaHelper.AddClick(TopView.allGo.Fight, function() Game.EnterBattle("1") end)
    LuaHelper.AddClick(TopView.allGo.LogOut, function()
        ViewHelper.OpenView("AskView", "Go back to the login screen?", "Log out", Game.Restart)
    end)
end

function TopView.Update()
    local role = ModelTools.role
    TopView.allGo["Role/Text:Label"].text = string.format("%s  [FFE3A0]Lv. %d[-]", role.name, role.level)
    TopView.allGo["Gold/Text:Label"].text = VurorUdidaz.Utils.StringUtils.FormatNumber(role.gold)
    showSound()
end
