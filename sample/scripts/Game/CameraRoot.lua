-- The table of cameras by kind, which the client asks through "CameraRoot.GetCamera".

local Scene = Engine.Scene

CameraRoot = {}

local paths = {
    [2] = "CameraRig/Root/Zoom/Shake/Camera",
    [3] = "ViewRoot/Camera",
}

function CameraRoot.GetCamera(kind)
    local path = paths[kind]
    local object = path and Scene.Find(path)
    return object and object:GetComponent(Engine.Camera)
end

return CameraRoot
