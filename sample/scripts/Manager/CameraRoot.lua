-- The table of cameras, which the client asks for by kind.

CameraRoot = {}

function CameraRoot.GetCamera(kind)
    if kind == 3 then return UI.InputCamera.mainCamera end
    -- The battle camera, and the town's chapter camera.
    if kind == 2 or kind == 5 then return Engine.Camera.main end
    return nil
end

return CameraRoot
