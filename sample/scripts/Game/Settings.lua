-- The tunables that the client reads once, after Main. It adds its own switches to GameSetting and TestSetting first.

local Vector3 = Engine.Vector3

GameSetting = {
    sceneGroundHeight = 0.1,
    setApplicationRate = true,
    enableCameraClip = true,
    isShowShadow = true,
}

TestSetting = {}

BattleSetting = {
    -- UI units: a number starts above the head bar.
    offsetToHeroHeadBlood = 56,
    CAmFOLLOW_DOUBLE_SPD = 6,
    maxScale = 1.5,
    minScale = 0.5,
    doubleDis = 1.5,
    warningPlayerTime = 30,
    playerWarningAddition = 3,
    tankHeroBoostDistance = 5,
    movement = Vector3.zero,
}

-- Where each member of a team stands, from its leader.
SeatSetting = {
    Seat1 = Vector3(1, 0, 4),
    Seat2 = Vector3(3, 0, 2),
    Seat3 = Vector3(4, 0, 0),
    Seat4 = Vector3(3, 0, -2),
    Seat5 = Vector3(1, 0, -4),
    Seat6 = Vector3(-1, 0, -4),
    Seat7 = Vector3(-3, 0, -2),
    Seat8 = Vector3(-4, 0, 0),
    Seat9 = Vector3(-3, 0, 2),
    Seat10 = Vector3(-1, 0, 4),
    Seat11 = Vector3(-5, 0, 0),
}

-- The player's choices, by role: the sample shows a monster's hidden head bar at its first wound. A tap on the ground
-- walks the hero (control state 0), except while the joystick is held: then the stick alone steers (1), and the thumb
-- on it neither re-aims the walk nor walks the hero to the ground under it when lifted.
PrefsSettings = {
    isShowBlood = function() return true end,
    GetControlState = function() return JoystickView and JoystickView.isHeld() and 1 or 0 end,
}

-- The town's music for each weather.
HomeBGM = {fair = "bgm_town"}
LuaEnvironmentManager = {GetHomeWeather = function() return "fair" end}
