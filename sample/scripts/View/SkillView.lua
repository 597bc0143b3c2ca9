-- The skill buttons. The player's hero casts the first skill of each team mate, in the order of its own skill list;
-- the client's SkillControl on this view turns presses into casts, and this fills the buttons and shows their
-- cooldowns.

local Battle = ScriptFramework.CBattleMessageManager
local Looper = Engine.Looper

SkillView = {}

local SLOTS = 4
-- The team mate's sign on a button, by model.
local EMBLEMS = {knight = true, archer = true, mage = true, witch = true, healer = true}

local player

local function part(slot, path)
    return SkillView.allGo[string.format("Skill%d%s", slot, path)]
end

local function itemOf(slot)
    return part(slot, ""):GetComponent(VurorUdidaz.Framework.UISkillUpdateItem)
end

local function firstSkill(row)
    return row and row.skill_id and tostring(row.skill_id):match("^%[?([^,%]]+)")
end

-- The team mate whose first skill this is.
local function ownerOf(skillId)
    for _, hero in ipairs(ScriptFramework.CMapManager.GetPlayers() or {}) do
        local row = DataManager.GetHero(hero.npc_id)
        if hero ~= player and firstSkill(row) == skillId then return row end
    end
end

local function fill(slot, skillId)
    local skill = skillId ~= "" and player:getSkillById(skillId)
    local owner = skill and ownerOf(skillId)
    local item = itemOf(slot)
    item:SetSkillName(skillId, slot - 1)
    item:SetLock(not skill)

    local emblem = owner and EMBLEMS[owner.model_name] and owner.model_name or "knight"
    part(slot, "/Emblem:Sprite").spriteName = "emblem_" .. emblem
    part(slot, "/Emblem"):SetActive(owner ~= nil)
    local row = DataManager.GetItem("SysSkillMainVo", skillId)
    part(slot, "/Name:Label").text = (row and row.skill_name) or (owner and owner.name) or ""
end

-- Also when the battle opens the view again: the hero of a new battle is another unit.
local function refresh()
    player = ScriptFramework.CMapManager.GetPlayer()
    if not player then return end
    local skills = player.skills or {}
    for slot = 1, SLOTS do
        local shown = skills[slot] ~= nil
        part(slot, ""):SetActive(shown)
        if shown then fill(slot, skills[slot]) end
    end
    SkillView.gameObject:GetComponent(VurorUdidaz.Framework.SkillControl):Reset()
end

local function showCooldowns()
    if not player or IsNull(player) then return end
    for slot = 1, SLOTS do
        local skillId = itemOf(slot).skillName
        local total = skillId ~= "" and player:GetSkillCDTimeInConfig(skillId) or 0
        local left = total > 0 and player:GetCDTime(skillId) or 0
        part(slot, "/Shade:Sprite").fillAmount = total > 0 and left / total or 0
        part(slot, "/Cooldown:Label").text = left > 0 and tostring(math.ceil(left)) or ""
        -- The shade's edges run to the middle; the backing keeps them off the digits.
        part(slot, "/Backing"):SetActive(left > 0)
    end
end

-- Nothing is cast over the result.
local function hideButtons()
    for slot = 1, SLOTS do part(slot, ""):SetActive(false) end
end

function SkillView.Update()
    refresh()
end

function SkillView.RegisterUpdateHandler()
    Looper.Frame:Add(showCooldowns)
    Battle.AddListener(BattleMessageType.Battle_GameOver, hideButtons)
end

function SkillView.CancelUpdateHandler()
    Looper.Frame:Remove(showCooldowns)
    Battle.RemoveListener(BattleMessageType.Battle_GameOver, hideButtons)
end
