-- The bar along the top of the town: who the player is, the gold, the sound, and the ways on and out. Signs over the
-- buildings that lead on follow them as the town is dragged.

local LuaHelper = ScriptFramework.LuaHelper

TopView = {}

-- Each sign's building, and the height above its foot at which the sign hangs.
local SIGNS = {TavernSign = {"Tavern", 3.6}, PortalSign = {"Portal", 3.8}}
-- Half a sign's width in the UI's units, and room to the screen's edge: a sign stays whole on the screen, at its edge
-- while its building is beyond it.
local SIGN_HALF_WIDTH, SIGN_MARGIN = 75, 8

-- Without a sound device nothing is heard, whatever the button was set to.
local function showSound()
    local isMuted = LuaHelper.GetAudioManager():isMuteAll() or Engine.AudioListener.isSilent
    TopView.allGo["Sound/Icon:Sprite"].spriteName = isMuted and "sound_off" or "sound_on"
end

local function switchSound()
    local audio = LuaHelper.GetAudioManager()
    if audio:isMuteAll() then audio:UnMuteAll() else audio:MuteAll() end
    showSound()
end

local function placeSigns()
    local town, ui = Engine.Camera.main, UI.InputCamera.mainCamera
    local half = (SIGN_HALF_WIDTH + SIGN_MARGIN) * ViewHelper.PixelsPerUnit(TopView.gameObject)
    for sign, place in pairs(SIGNS) do
        local building = Engine.Scene.Find(place[1])
        local object = TopView.allGo[sign]
        object:SetActive(town ~= nil and building ~= nil)
        if town and building then
            local foot = building.transform.position
            local screen = town:WorldToScreen(Engine.Vector3(foot.x, place[2], foot.z))
            local x = math.max(half, math.min(Engine.Screen.width - half, screen.x))
            object.transform.position = ui:ScreenToWorld(Engine.Vector3(x, screen.y, 0))
        end
    end
end

function TopView.Init()
    local parts = TopView.allGo
    LuaHelper.AddClick(parts.Sound, switchSound)
    for _, name in ipairs {"Heroes", "TavernSign"} do
        LuaHelper.AddClick(parts[name], function() ViewHelper.OpenView("HeroListView") end)
    end
    for _, name in ipairs {"Fight", "PortalSign"} do
        LuaHelper.AddClick(parts[name], function() ViewHelper.OpenView("StageView") end)
    end
    LuaHelper.AddClick(parts.LogOut, function()
        ViewHelper.OpenView("AskView", "Go back to the login screen?", "Log out", Game.Restart)
    end)
end

function TopView.RegisterUpdateHandler()
    Engine.Looper.LateFrame:Add(placeSigns)
end

function TopView.CancelUpdateHandler()
    Engine.Looper.LateFrame:Remove(placeSigns)
end

function TopView.Update()
    local role = ModelTools.role
    TopView.allGo["Role/Text:Label"].text = string.format("%s  [FFE3A0]Lv. %d[-]", role.name, role.level)
    TopView.allGo["Gold/Text:Label"].text = VurorUdidaz.Utils.StringUtils.FormatNumber(role.gold)
    showSound()
    placeSigns()
end
