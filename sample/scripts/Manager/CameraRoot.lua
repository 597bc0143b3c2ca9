-- The table of cameras by kind, which the client asks through "CameraRoot.GetCamera".

local Scene = Engine.Scene

CameraRoot = {}

local BATTLE, UI_CAMERA, CHAPTER = 2, 3, 5
local BATTLE_CAMERA = "CameraRig/Root/Zoom/Shake/Camera"

function CameraRoot.GetCamera(kind)
    if kind == UI_CAMERA then return UI.InputCamera.mainCamera end
    if kind == BATTLE then
        local object = Scene.Find(BATTLE_CAMERA)
        return object and object:GetComponent(Engine.Camera) or Engine.Camera.main
    end
    -- The town's chapter items hang under its main camera.
    if kind == CHAPTER then return Engine.Camera.main end
    return nil
end

return CameraRoot
