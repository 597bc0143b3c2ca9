-- Opens and closes the scripted views. A view is a template and a global module, both of the view's name.

local Layer = {Base = 1, Low = 2, Middle = 3, High = 4, Top = 5}

-- What each view sets in its WindowCfg.
local VIEWS = {
    LoginView = {layerType = Layer.Middle, IsFullUI = true, isDestroy = true},
    TopView = {layerType = Layer.Base, IsStatic = true},
    HeroListView = {layerType = Layer.Middle, isDestroy = true},
    StageView = {layerType = Layer.Middle, isDestroy = true},
    LoadingView = {layerType = Layer.Top, isDestroy = true},
    BattleView = {layerType = Layer.Middle, isDestroy = true},
    ResultView = {layerType = Layer.High, isDestroy = true},
    -- The battle's head-up display. The client opens its views in an order of its own, and a view opened later covers
    -- those of its layer: the layers keep the numbers over the head bars and the controls over both.
    CharacterView = {layerType = Layer.Base, isDestroy = true},
    HurtView = {layerType = Layer.Low, isDestroy = true},
    SkillView = {layerType = Layer.Middle, isDestroy = true},
    SystemButtonView = {layerType = Layer.Middle, isDestroy = true},
    JoystickView = {layerType = Layer.Middle, isDestroy = true},
    -- Its hints point at the controls, so it opens over them once the battle plays.
    GuideView = {layerType = Layer.Middle, isDestroy = true},
    AskView = {layerType = Layer.High, IsPop = true, isDestroy = true, isUnloadDelay = true},
}

ViewHelper = {}

function ViewHelper.OpenView(name, ...)
    -- A battle asks for more views than the sample has.
    if not VIEWS[name] then return end
    require(name)
    local cfg = VurorUdidaz.Framework.WindowCfg.New()
    cfg.url, cfg.viewName, cfg.useLua = name, name, true
    for setting, value in pairs(VIEWS[name]) do cfg[setting] = value end
    ScriptFramework.LuaHelper.GetPanelManager():CreatePanel(name, cfg, nil, ...)
end

function ViewHelper.CloseView(name)
    ScriptFramework.LuaHelper.GetPanelManager():ClosePanel(name)
end

-- Pixels to one unit of the UI that holds this object, as the UI's root scales it.
function ViewHelper.PixelsPerUnit(object)
    local node = object.transform
    while node do
        local root = node.object:GetComponent(UI.UiRoot)
        if root then return root.pixelsPerUnit end
        node = node.parent
    end
    return 1
end

-- The rectangle, in pixels from the bottom left, that a widget takes on the screen, as the UI camera shows it; nil for
-- an object that is not a widget.
function ViewHelper.ScreenRect(object)
    local widget = object:GetComponent(UI.Widget)
    local camera = UI.InputCamera.mainCamera
    if not widget or not camera then return nil end
    local rect, transform, V = widget.localRect, object.transform, Engine.Vector3
    local low = camera:WorldToScreen(transform:PointToWorld(V(rect.x, rect.y, 0)))
    local high = camera:WorldToScreen(transform:PointToWorld(V(rect.x + rect.width, rect.y + rect.height, 0)))
    return {left = math.min(low.x, high.x), right = math.max(low.x, high.x), bottom = math.min(low.y, high.y),
            top = math.max(low.y, high.y)}
end

-- The client calls this when the player wants to quit and the login channel has no dialog of its own.
function ViewHelper.ShowQuitTip()
    ViewHelper.OpenView("AskView", "Leave the game?", "Quit", CommonSDKManager.OnSureQuit)
end
