-- Says how the battle stands, and leads back to the town. It opens with those two texts.

BattleView = {}

function BattleView.Init()
    ScriptFramework.LuaHelper.AddClick(BattleView.allGo.Leave, BattleManager.Leave)
end

function BattleView.Update(status, leaveText)
    if not status then return end
    BattleView.allGo["Status/Text:Label"].text = status
    BattleView.allGo["Leave/Text:Label"].text = leaveText
end
