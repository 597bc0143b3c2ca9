-- Says how the battle stands, and leads back to the town. It opens with those two texts. A banner under the status
-- tells of rounds and of what a boss says, and a boss stage has an arrow at the hero's feet toward the boss.

local Map = ScriptFramework.CMapManager
local Routines = Engine.Routines

BattleView = {}

local ENEMY, BOSS = 1, 12
-- World units from the hero's feet to the arrow.
local ARROW_OFFSET = 1.9

-- Each banner has its number, so that an older one's end does not take down a newer.
local shown = 0

-- Leaving gives the battle up, so the player is asked first, and the battle waits meanwhile. The battle may have been
-- left on the way, by its result.
local function askToLeave()
    SystemButtonView.Hold()
    ViewHelper.OpenView("AskView", "Leave the battle? It earns nothing.", "Retreat", function()
        if not IsNull(BattleView.gameObject) then BattleManager.Leave() end
    end, SystemButtonView.Release)
end

function BattleView.Init()
    ScriptFramework.LuaHelper.AddClick(BattleView.allGo.Leave, askToLeave)
end

-- The battle's title, to which a battle of several rounds adds the round.
local title = ""

function BattleView.Update(status, leaveText)
    if not status then return end
    title = status
    BattleView.allGo["Status/Text:Label"].text = status
    BattleView.allGo["Leave/Text:Label"].text = leaveText
    BattleView.allGo.Banner:SetActive(false)
end

-- The round under way, from 1, of that many, after the title; the title alone without an index, while a banner tells
-- of the round.
function BattleView.ShowRound(index, count)
    local parts = BattleView.allGo
    if not parts or IsNull(BattleView.gameObject) then return end
    parts["Status/Text:Label"].text = index and string.format("%s  [FFE3A0]Round %d of %d[-]", title, index, count)
                                      or title
end

-- Shows the text for that many game seconds.
function BattleView.ShowBanner(text, seconds)
    local parts = BattleView.allGo
    if not parts or IsNull(parts.Banner) then return end
    shown = shown + 1
    local mine = shown
    parts["Banner/Text:Label"].text = text
    parts.Banner:SetActive(true)
    Routines.Start(function()
        Routines.Wait(seconds)
        if mine == shown and not IsNull(parts.Banner) then parts.Banner:SetActive(false) end
    end)
end

-- The arrow that leads the hero to the enemy it should head for: the boss while it stands, then the nearest.
function BattleView.PointAtBoss()
    local arrow = BattleView.AddArrow()
    local bosses = Map.GetMapEntity(ENEMY, BOSS, true)
    if arrow and bosses and bosses[1] then arrow.target = bosses[1].transform end
    return arrow
end

-- An arrow at the feet of the player's hero toward the nearest enemy, kept as `BattleView.arrow`; nothing without a
-- hero.
function BattleView.AddArrow()
    local player = Map.GetPlayer()
    local object = player and Map.SpawnEffect("guide_arrow")
    if not object then return nil end
    local arrow = object.object:AddComponent(Indicator2Boss)
    arrow.player, arrow.zOffset = player, ARROW_OFFSET
    arrow:FindEnemy()
    BattleView.arrow = arrow
    return arrow
end
