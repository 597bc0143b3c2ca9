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

return Screen
