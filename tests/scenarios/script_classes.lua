-- The client's classes that the scripts rely on are in their modules.

local modules = {
    [_G] = [[SceneObjectDictionary BaseBehaviour MsgBehaviour MobaBehaviour SkeletonSystem AnimatorDriver AnimationBase
        ObjectsHelper CommonSDKManager EnvironmentManager CSkill UIBetterScrollView UIBetterGridView UISimpleWrapGrid
        TweenAlphaGroup TweenNumber UIPlaySoundExtend UIBuffItem UIButtonParameters ControlParticle Indicator2Boss
        ModelRotate ModelAppear ModelDrag ModelClick CameraRotate LoadFade FollowChapterItem MainmenuLightmapSwitcher
        SetLightmapIndex AutoRotate NightexplorationBtn KorvoHudTarget KorvoBaseHud
        UIEffectMgr UIHealthbar KorvoWidgetsGroup UICombatEffectsUpdateView UIGuaiWuItem UIJiangLiItem
        UIDaYanTaLightItem]],
    [VurorUdidaz.Framework] = [[UITableReverse PanelManager ThreadManager AppInitManager AudioManager WindowCfg
        VersionManager Main WebInfo FPSManager GlobalVariables UIDaoJiShiItem UIBloodBar HurtPointUpdate
        UISkillUpdateItem SkillControl UISystemButtonUpdateView ServerTime Manager Base]],
    [VurorUdidaz.Utils] = [[AppConst QuarnFileUtil Logger TimeoutController StringUtils TimeUtils ZelvoQualitySetting
        FileUtils EffectScaler]],
    [VurorUdidaz.Resource] = "ResourceManager",
    [VurorUdidaz.Message] = "MobaMessage MobaMessageType ActionParam",
    [VurorUdidaz.Protocol] = "OperationResponse",
    [VurorUdidaz.Net] = "IOTools LuaSocket",
    [VurorUdidaz.Tasks] = "CoroutineManager TaskManager",
    [VurorUdidaz.Character] = "Hero Monster MovingEntity CommonEntity Entity Weapon BaseEntity DelayDestroy",
    [VurorUdidaz.Core.Model] = "HeroPerformData",
    [ScriptFramework] = [[Util LuaHelper ByteBuffer LuaManager TimerManager LuaPanel LuaTimerManager CGameMessageManager
        CWebMessageManager CBattleMessageManager CUIMessageManager CEntityMessageManager CViewHelper CLevelManager
        CBattleManager CMapManager CGameManager CViewManager CSkillManager CPerformManager CTestBattleManager
        TalkTypingTool]],
}

local missing = {}
for module, names in pairs(modules) do
    for name in names:gmatch("%S+") do
        if not module[name] then missing[#missing + 1] = name end
    end
end
assert(#missing == 0, "not bound: " .. table.concat(missing, ", "))
