std = "luajit"
max_line_length = 120

-- What the client puts into the scripts' state.
read_globals = {
    "Engine", "UI", "VurorUdidaz", "ScriptFramework", "CommonSDKManager", "EnvironmentManager", "IsNull", "TypeOf",
    "BattleMessageType", "EntityMessageType", "GameMessageType", "UIMessageType",
    "LoadFade", "ModelAppear", "ModelClick", "ModelRotate", "Indicator2Boss", "GuideObject", "GuidePoint", "PostMist3",
}

-- What the client looks for among the globals: the entry points, the settings, and the modules that it calls by name.
globals = {
    "Main", "lobby", "CallView", "CallControl",
    "GameSetting", "TestSetting", "BattleSetting", "SeatSetting", "HomeBGM",
    "CameraRoot", "DataManager", "Game", "LuaEnvironmentManager", "ModelTools", "PlatformWrapper", "ViewHelper",
    "BattleManager", "BattleSceneDataTool", "GameLimitDataTool", "HeroDataTool", "LevelManager", "RobotDataTool",
    "ZelvoSceneManager", "CharacterViewCtrl", "GuideManager", "PrefsSettings",
    "AskView", "BattleView", "LoginView", "TopView", "CharacterView", "HurtView", "SkillView", "SystemButtonView",
    "HeroListView", "LoadingView", "ResultView", "StageView", "JoystickView", "GuideView",
}

files["tests/scenarios"] = {read_globals = {"Scenario", "CameraRotate"}}
-- The fixture's globals are used from C++.
files["tests/battle/support"] = {
    allow_defined_top = true, ignore = {"131"}, globals = {"Description"}, read_globals = {"SF"},
}
