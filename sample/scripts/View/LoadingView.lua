-- Covers the way from the town into a battle: the stage's name and a tip over the backdrop, until the battle plays. It
-- opens with the stage's id.

LoadingView = {}

local TIPS = {
    "The skill buttons cast your team mates' first skills. Drag an area skill to aim it.",
    "Tick a hero off in the tavern's list to leave it at home.",
    "A battle won without a fallen hero earns three stars.",
    "On auto your heroes fight by themselves; you may still cast.",
}

local shown = 0

function LoadingView.Init()
    VurorUdidaz.Framework.Main.Instance:GetLoginBg(LoadingView.allGo["Backdrop:TextureWidget"])
end

function LoadingView.Update(stageId)
    if not stageId then return end
    local stage = DataManager.GetItem("SysBattleSceneVo", stageId)
    local parts = LoadingView.allGo
    parts["Stage:Label"].text = stage.name
    parts["Summary:Label"].text = stage.summary or ""
    -- A stage may have a tip of its own, as the guided one does, which says what its guide will ask. Otherwise one
    -- tip after the other, so that the same seed shows the same screens.
    if stage.tip then
        parts["Tip/Text:Label"].text = stage.tip
        return
    end
    shown = shown % #TIPS + 1
    parts["Tip/Text:Label"].text = TIPS[shown]
end
