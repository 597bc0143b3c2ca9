-- The end of a battle as the server has taken it: won or lost, the stars and the gold. It leads back to the town. It
-- opens with the server's answer ({stars, best, reward}) and how the battle ended ({isPassed, bossHp}).

ResultView = {}

local MOST_STARS = 3
-- The title's colour on the paper, won and lost.
local WON, LOST = Engine.Color(0.93, 0.55, 0.13, 1), Engine.Color(0.42, 0.45, 0.56, 1)

function ResultView.Init()
    ScriptFramework.LuaHelper.AddClick(ResultView.allGo.Leave, function()
        ViewHelper.CloseView("ResultView")
        BattleManager.Leave()
    end)
end

function ResultView.Update(result, outcome)
    if not result then return end
    local parts = ResultView.allGo
    local won = result.stars > 0
    -- A stage that lets a fight against its boss through is passed without stars.
    local isLetThrough = not won and outcome and outcome.isPassed
    parts["Title:Label"].text = won and "Victory!" or isLetThrough and "Passed" or "Defeat"
    parts["Title:Label"].color = (won or isLetThrough) and WON or LOST
    for star = 1, MOST_STARS do
        parts["Stars/" .. star .. ":Sprite"].spriteName = star <= result.stars and "star_on" or "star_off"
    end
    local reward = result.reward > 0 and string.format("+%d gold", result.reward) or "No new gold"
    if isLetThrough then
        local left = outcome.bossHp and string.format("The boss held on with %d HP.", outcome.bossHp)
        parts["Reward:Label"].text = left or "Passed without stars."
    else
        parts["Reward:Label"].text = won and reward or "Your heroes fell. Try another line-up."
    end
end
