-- What the scenarios see and touch on the screen, by object path: each waits until the object is there.

local Screen = {}

function Screen.find(path)
    return Scenario.waitUntil(function() return Engine.Scene.Find(path) end)
end

-- In pixels, as the UI camera shows the object.
function Screen.pointOf(path)
    return UI.InputCamera.mainCamera:WorldToScreen(Screen.find(path).transform.position)
end

function Screen.tap(path)
    local point = Screen.pointOf(path)
    Scenario.tap(point.x, point.y)
end

function Screen.textOf(path)
    return Screen.find(path):GetComponent(UI.Label).text
end

function Screen.overlaps(a, b)
    return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
end

function Screen.describe(rect)
    return string.format("(%.0f..%.0f, %.0f..%.0f)", rect.left, rect.right, rect.bottom, rect.top)
end

-- The screen's rectangles, by path, of the battle's title, banners, clock and buttons that are shown, which are drawn
-- over the fight.
function Screen.controls()
    local rects = {}
    for _, path in ipairs {"BattleView/Status", "BattleView/Banner", "BattleView/Leave", "SystemButtonView/Clock",
                           "SystemButtonView/Auto", "SystemButtonView/Speed", "SystemButtonView/Pause",
                           "SystemButtonView/Paused", "GuideView/Hint", "SkillView/Skill1", "SkillView/Skill2",
                           "SkillView/Skill3", "SkillView/Skill4", "JoystickView/Pad"} do
        local object = Engine.Scene.Find(path)
        if object and object.activeInHierarchy then rects[path] = ViewHelper.ScreenRect(object) end
    end
    return rects
end

-- Fails when a number over the fight lies under one of the controls or past the screen's edge; gives how many are
-- shown.
function Screen.expectNumbersInSight()
    local controls, shown = Screen.controls(), 0
    for _, number in ipairs(Screen.find("HurtView"):GetComponentsInChildren(VurorUdidaz.Framework.HurtPointUpdate)) do
        local label = number.label.shuzi
        if label.object.activeInHierarchy and label.text ~= "" then
            shown = shown + 1
            local rect = ViewHelper.ScreenRect(label.object)
            assert(rect.left >= 0 and rect.right <= Engine.Screen.width and rect.bottom >= 0 and
                   rect.top <= Engine.Screen.height, label.text .. Screen.describe(rect) .. " past the screen's edge")
            for control, under in pairs(controls) do
                assert(not Screen.overlaps(rect, under),
                       label.text .. Screen.describe(rect) .. " under " .. control .. Screen.describe(under))
            end
        end
    end
    return shown
end

return Screen
