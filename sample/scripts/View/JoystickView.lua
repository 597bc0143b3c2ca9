-- The joystick at the bottom left. The client reports the touches that begin in its corner of the screen, in pixels;
-- this view puts the knob under the thumb and tells the player's hero which way to walk, in the battle camera's frame,
-- and when to stop. The pad takes no touches itself: a touch on a widget is not reported.

local Battle = ScriptFramework.CBattleMessageManager
local Screen = ScriptFramework.CUIMessageManager
local Vector3 = Engine.Vector3

JoystickView = {}

-- In the pad's own units, from its centre: how far the knob goes, how near a touch must begin to take the stick, and
-- the push below which the hero is not steered.
local REACH, GRIP, SLACK = 62, 150, 12
-- How the pad looks while it rests and while it is held.
local RESTING, HELD = 0.6, 1

local isHeld = false

local function pad()
    return JoystickView.allGo.Pad
end

local function knob()
    return JoystickView.allGo["Pad/Knob"]
end

-- A screen point as seen from the pad's centre, in the pad's units.
local function offsetOf(point)
    local world = UI.InputCamera.mainCamera:ScreenToWorld(Vector3(point.x, point.y, 0))
    local offset = pad().transform:PointToLocal(world)
    return Vector3(offset.x, offset.y, 0)
end

local function showKnob(offset)
    knob().transform.localPosition = offset
    pad():GetComponent(UI.Sprite).alpha = isHeld and HELD or RESTING
end

local function release()
    if not isHeld then return end
    isHeld = false
    showKnob(Vector3.zero)
    Battle.SendMsg(BattleMessageType.Battle_Action_Joystick_TouchUp)
end

-- While the stick is held, a ground tap would walk the hero elsewhere: the player's control state asks this.
function JoystickView.isHeld()
    return isHeld
end

local function onTouchDown(message)
    if not pad().activeSelf or offsetOf(message.Param).magnitude > GRIP then return end
    isHeld = true
    showKnob(Vector3.zero)
end

local function onTouchMove(message)
    if not isHeld then return end
    local offset = offsetOf(message.Param)
    if offset.magnitude > REACH then offset = offset.normalized * REACH end
    showKnob(offset)
    if offset.magnitude >= SLACK then
        Battle.SendMsg(BattleMessageType.Battle_Action_Joystick_TouchMove, offset / REACH)
    end
end

local function onTouchUp()
    release()
end

-- The player's hero has fallen, or the battle is over: there is nobody left to steer.
local function hide()
    release()
    pad():SetActive(false)
end

local function onUpdateJoystick(message)
    if message.Param == false then hide() else pad():SetActive(true) end
end

-- Each battle opens the view again, at its own start.
function JoystickView.Update()
    isHeld = false
    pad():SetActive(true)
    showKnob(Vector3.zero)
end

local LISTENED = {
    {Screen, UIMessageType.UI_JoystickView_TouchDown, onTouchDown},
    {Screen, UIMessageType.UI_JoystickView_TouchMove, onTouchMove},
    {Screen, UIMessageType.UI_JoystickView_TouchUp, onTouchUp},
    {Screen, UIMessageType.UI_Update_Joystick, onUpdateJoystick},
    {Battle, BattleMessageType.Battle_GameOver, hide},
}

function JoystickView.RegisterUpdateHandler()
    for _, entry in ipairs(LISTENED) do entry[1].AddListener(entry[2], entry[3]) end
end

function JoystickView.CancelUpdateHandler()
    release()
    for _, entry in ipairs(LISTENED) do entry[1].RemoveListener(entry[2], entry[3]) end
end
