-- The table of cameras by kind, which the client asks through "CameraRoot.GetCamera".

local Scene = Engine.Scene

CameraRoot = {BATTLE = 2, UI = 3, CHAPTER = 5, CREATE = 9}

local BATTLE_CAMERA = "CameraRig/Root/Zoom/Shake/Camera"
-- The sample has no scene where a hero is made; the hero list's showcase is the nearest, a camera on a hero on a
-- pedestal.
local SHOWCASE_CAMERA = "HomeCameraRoot"

local function cameraOf(path)
    local object = Scene.Find(path)
    return object and object:GetComponent(Engine.Camera)
end

function CameraRoot.GetCamera(kind)
    if kind == CameraRoot.UI then return UI.InputCamera.mainCamera end
    if kind == CameraRoot.BATTLE then return cameraOf(BATTLE_CAMERA) or Engine.Camera.main end
    -- The town's chapter items hang under its main camera.
    if kind == CameraRoot.CHAPTER then return Engine.Camera.main end
    if kind == CameraRoot.CREATE then return cameraOf(SHOWCASE_CAMERA) end
    return nil
end

return CameraRoot
