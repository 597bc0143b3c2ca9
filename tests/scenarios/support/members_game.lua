-- The members that the scripts reach on the game's classes: resources, messages, the connection, tasks, units, the
-- perform records and the script framework. A member that a class inherits is listed with its base only.
-- `WrapGrid` has no members to list: the client does not define it. `LuaPanel`'s `AddComponentRef`,
-- `CollectAtlasInChildren` and `CollectAtlasAndFonts` are compiled code's: each is generic over a component kind and
-- fills a list of the caller's. `LuaHelper`'s look-ups into the scripts' tables and its battle reports
-- are for compiled code only, and are not offered to the scripts.

return {
    { "VurorUdidaz.Resource.ResourceManager", [[GetInstance CreateMainAssetBundle LoadShared LoadPrefab LoadScene
        LoadObject LoadText LoadTexture LoadLuaBundleRef LoadLuaBundle AddObject UnLoad UnLoadBundle UnLoadAll]] },

    { "VurorUdidaz.Message.MobaMessage", "New MessageType ID Param UnitID notifyView IsDelayExec" },
    { "VurorUdidaz.Message.MobaMessageType", "Client WebCode" },
    { "VurorUdidaz.Message.ActionParam", "New event_id param1 param2" },

    { "VurorUdidaz.Protocol.OperationResponse", "New OperationCode Parameters" },

    { "VurorUdidaz.Net.IOTools", [[ReadStringFromFile ReadDecryptStringFromFile WriteStringToFile
        WriteEncryptStringToFile CreateHash GetDeviceID isDict]] },
    { "VurorUdidaz.Net.LuaSocket", [[New getInstance setLuaCallbackOnReceive Connect send Close OnOK Decompress
        onConnect onClose handleResponse]] },

    { "VurorUdidaz.Tasks.CoroutineManager", [[taskList StartCoroutine StopCoroutine PauseCoroutine ResumeCoroutine
        PauseAllCoroutine ResumeAllCoroutine StopAllCoroutine]] },
    { "VurorUdidaz.Tasks.TaskManager.TaskState", "Start Stop Pause Unpause Running Paused Routine Finished" },

    { "VurorUdidaz.Character.Hero", [[stepBackCheckFreq stepBackCheckMinDis stepBackDisAdd voiceCdTime
        voiceCdAddTime AddStepBackCheck RemoveStepBackCheck OnStepBackCheck RegisterMsgHandler UnRegisterMsgHandler
        OnGetMsg_Entity_AddStepBackCheck OnGetMsg_Entity_Celebrity OnGetMsg_Battle_Action_RoundEnd]] },
    { "VurorUdidaz.Character.Monster", "SetOrigin FromNeutralMonster RegisterMsgHandler UnRegisterMsgHandler" },
    { "VurorUdidaz.Character.MovingEntity", "" },
    { "VurorUdidaz.Character.CommonEntity", "" },
    { "VurorUdidaz.Character.Entity", [[
        level jinjie juexing exp job pos waveIndex spwan_pos spwan_rotation model_id model_name avatar_icon effect_id
        display_name atk_type type item_type attack_type scale attacks skills cskills init_attack_speed sourceAnimSpeed
        sourceMoveSpeed NeedRecycle isRemoved rage

        radius RemoveSelf EnableAllRenders Wound TryDeath Rebirth PreDeath RealDeath FakeDeath DispatchDeadEvent
        DispatchWoundEvent DispatchRebirthEvent CheckDeathCondition isLive

        states YunXuan ChengMo MeiHuo BoZang ZhiMang ChaoFeng KongJu JiFei WeiYi DingShen GuangHuan ShiHua JiTui QianYin
        FuHuo BingDong ZhangDa HunLuan BianShen Sleeping Temptation WuDi MoFaMianYi MoFaHuDun ShengMingHuDun
        HuiGuangFanZhao Invisible Imprisonment FangYu SelfMorph GeDang FanShang XiXue JingHua QuSan
        ClearAllCharaState EnableAction SetCanMove SetCanAction SetCanAttack SetCanSkill SetCanRotate SetCanAIControl
        SetCanEnableActionHighEff EnableActionHighEff SetFrozenAnimation SetLockCharaEffect SetLockCharaControl
        SetLockInputState SetLockAnimState SetForceClickGroundState SetHideEffectForEnemy IsFrozenAnimation
        IsLockCharaEffect IsLockCharaControl LockInputState IsLockAnimState IsForceClickGroud CanReBirth isStart
        isSelected CanMove CanRoatate CanAction CanSkill CanAttack IsAISupported CanAIControl CanClickSkillUI
        CanBeSelected CanSkillSelected CanUpdate IsHideEffect IsFullHp IsFullMp state
        tag isPlayer isHero isMonster isBoss isNPC isTower isHome isBuilding isItem isBuffItem isCharacter
        isMovingEntity isCreep teamType team isLM isBL isNeutral isLMHeros isBLHeros isBLBosses isEnemy isLocalUnit
        unitControlType isPvpControl IsReplayControl IsMaster IsFree controllerType SetPlayer

        Conjure Conjure_Force Conjure_Force_ForLua ComboAttack StopAction InterruptAction CheckSkillCondition
        IsAttackCasting IsSkillCasting IsAttacking CanInterrupt ResetState
        GetSkills GetUnlockSkills GetInitiativeSkills GetPassiveSkills getSkillById getSkillByIndex getSkillsByIndex
        getSkillIdByIndex getAttackByIndex getAttackById getSkillIndexById GetSkillPropority isSkillUnLock
        GetSkillCDTimeInConfig GetSkillPublicCDTimeInConfig ReplaceSkill ReplaceAttack getSkillOrAttackById
        GetSkillLevel SortPlayerSkills
        SetWaitCool SetActionCool SetSkillCool SetAttackCool SetAICool ResetAttack ResetConjure ResetInterrupt
        SetCDTime GetCDTime SetPublicCDTime GetPublicCDTime SetSkillCacheTime GetSkillCacheTime
        UpdateAI_Targets GuardTower SetTauntTarget SetAttackYouTarget SetSkillHitedTarget SetSkillHitedYouTarget
        SetAttackedYouTarget GetTreeAtkTarget GetAttackYouTarget GetSkillHitedTarget GetSkillHitedYouTarget
        GetAttackedYouTarget GetLastKilledTarget SetLastKilledTarget GetTargetHatredValue GetTargetPorityValue
        GetAttackTarget FakeAttackTarget GetVechicle GetNeighbors EnableAIStrategy isOpponentWithinFOV isFighting
        isPursue RemoveAI
        StopMove isMoving MoveToPoint MoveToTarget CheckReached IsPointWalkable GetNearestWalkableNode AssignNavTarget
        GetNearestPoint GetNearestPointOffset ReleaseArroundPoint GetNavgationAgent GetTagsChange TurnToTarget
        SimpleMove Move EnableCollider Queue QueueIndex GetQueuePoint GetHosterQueuePoint MoveToHoster direction
        UpdateLimitY
        GetHeight height GetBonePos GetCenter GetTop GetFeet GetBone GetBoneTran GetBoneOffset ChangeTeam RevertTeam
        ChangeLayer RevertLayer GetFeetHeight
        HideSelf ShowSelf UpdateHUDBar SetMaterial MarkAsMainPlayer MarkAsTarget RevertShader ShowPetrifaction
        SetParticlesVisible Dissolve mHpBar StartEffect PlayAnim ShowDebuffIcon
        mCharacterController mCollider mRigidbody mAnimatorDriver mRender mCharacterEffect mModel mHitObj Weapons
        mSelectObj mSelectCollider mMemory mVehicle mRadar mVechileCollider mAI SetNpcId ParentUnit SetParentUnit
        hp hp_max mp mp_max mp_r attack defense_p defense_m hit_prop dodge_prop crit_prop un_crit_prop damage_r
        damage_b move_speed attack_speed attack_range warning_range cdReduce attack_speed_factor attack_timelenth
        GetAttackRange GetWarningRange GetProperty GetAllProperty GetCachedData SetCachedData ClearTempPropert
        ChangeProperty ChangeFinalProperty SetHp SetMoveSpeed SetWarningRange hp_init_p mp_init_p Clamp
        OnWoundCallback OnDeathCallback OnRebornCallback OnAttackCallback OnSkillCallback OnUseMagic OnEntityDead
        OnEntityRebirth OnEntityWound BeInjured BeDeath BeReborn CallAttacked CallSkilled UseMagic onTargetSelected
        jumpFontValue jumpFont]] },
    { "VurorUdidaz.Character.Weapon", "mMaterials mRenders SetMaterial" },
    { "VurorUdidaz.Character.BaseEntity", [[unique_id hero_id playerType npc_id skin summonerName isLateUpdate
        isGameOver isGameStop isGameExit isCreate isDestroy mTransform CoroutineManager
        OnCreate OnInit OnStart OnStop OnUpdate OnEnd OnExit UnitCreate UnitInit UnitStart UnitStop UnitDestroy]] },
    { "VurorUdidaz.Character.DelayDestroy", "delayTime isNeedDestroy callBack CurrentTime SetCurrentTime setFalse" },

    { "VurorUdidaz.Core.Model.HeroPerformData", [[perform_id perform_name effect_id effect_time effect_delay
        effect_pos_type effect_anchor effect_pos_offset effect_rotation_offset]] },

    { "ScriptFramework.Util", [[CallMethod CallMethodT CallViewFunc CallControlFunc GetVariable SetVariable
        Random Uid GetTime Child Peer Get Add AddComponent ClearChild ClearMemory AddClick md5 md5file IsMousePosOnUI
        GetGameObjectPath LogDevice CheckEnvironment CheckRuntimeFile
        LuaInt LuaFloat LuaBool LuaString LuaIntArray LuaFloatArray LuaStringArray Int Long Float]] },
    { "ScriptFramework.LuaHelper", [[
        GetPanelManager GetResManager GetAudioManager GetLuaManager GetVersionManager SetUILock AddFunc AddClick
        AddPress AddDrag RemoveAllCachedListenMessage UnloadObject ClearMemory
        TweenScaleBegin TweenPositionBegin TweenRotationBegin TweenAlphaBegin SetTweenFinished
        TweenPositionSetOnFinished TweenColorSetOnFinished TweenScaleSetOnFinished GetTweenerByName SetButtonState
        GetUIPosition
        GetChildsByNum GetChildsByNumAsyn GetComponentsNeed TraiteByOneMatch GetCamRenderTex SetTextCamRender
        SetTextCamRenderRotatable
        ActionStartHighEffect findClosestTargetByDefault SetSelectedTarget FollowObj GetGroundPositionFromUIPosition
        SaveStringToFile HasThisFile HasThisFoler CreateDirectory ReadFileToString DeleteFile Format Trim RandomInt
        RandomFloat GetColorString EncodeColor GetStringSeparator CheckValidSeparator GetType CreateGeneric
        GetSDKServerListSize GetSDKServerListItem SetSelectServerItem]] },
    { "ScriptFramework.ByteBuffer", "" },
    { "ScriptFramework.LuaManager", [[StartLua DoFile DoString CallFunction CallFunctionT CallViewFunc CallControlFunc
        GetVariable GetTable CreateNewTable LuaGC Close InitStart]] },
    { "ScriptFramework.TimerManager", [[Interval StartTimer StopTimer AddTimerEvent RemoveTimerEvent StopTimerEvent
        ResumeTimerEvent]] },
    { "ScriptFramework.LuaPanel", [[luaModelName sceneObjects splitChar LoadScript InitScript OnUnload Show
        LoadAllObjects SetSceneObject GetSceneObjectPath]] },
    { "ScriptFramework.LuaTimerManager", [[Instance CreateTimerEvent CreateTimerEventByLuaFunction StartTimerBefore
        StartTimerEnd RemoveTimerEvent StopTimerEvent ResumeTimerEvent StopAll timerNum allTimers]] },
    { "ScriptFramework.CGameMessageManager", [[AddListener AddListenerForClassFunction RemoveListener
        RemoveListenerForClassFunction RemoveAllCachedListenMessage SendMsg cachedListen]] },
    { "ScriptFramework.CWebMessageManager", [[AddListener_model AddListener_view AddListener_viewForClassFunction
        RemoveListener_model RemoveListener_view RemoveListener_viewForClassFunction RemoveAllCachedListenMessage
        RegistMessage cachedListen cachedViewListen cachedModelListen]] },
    { "ScriptFramework.CBattleMessageManager", [[AddListener AddListenerForClassFunction RemoveListener
        RemoveListenerForClassFunction RemoveAllCachedListenMessage SendMsg cachedListen]] },
    { "ScriptFramework.CUIMessageManager", [[AddListener AddListenerForClassFunction RemoveListener
        RemoveListenerForClassFunction RemoveAllCachedListenMessage SendMsg cachedListen]] },
    { "ScriptFramework.CEntityMessageManager", [[AddListener AddListenerForClassFunction RemoveListener
        RemoveListenerForClassFunction RemoveAllCachedListenMessage SendMsg cachedListen]] },
    { "ScriptFramework.CViewHelper", "OpenLuaView CloseLuaView OpenInfoView" },
    { "ScriptFramework.CLevelManager", "InitBattlesConfig" },
    { "ScriptFramework.CBattleManager", "StartBattle" },
    { "ScriptFramework.CMapManager", [[SingletonCreate SingletonDestroy GetPlayer GetPlayers GetBLPlayers GetMapEntity
        GetUnit SpawnUIToObject SpawnEffect DespawnEffect GetPlayerInitiativeSkills GetSkillById]] },
    { "ScriptFramework.CGameManager", [[StartGame GetGameState isPlaying isPausing isGameOver isGameStop isGameExit
        isGameNone IsInBattle isGameAuto SetGameAuto GameExit_Immediately AddHalo GetCurrentWave GetDamage GetSkill
        GetGroupbase]] },
    { "ScriptFramework.CViewManager", [[RebuildUI CloseAllWithoutStatic CloseAll FlushViewsInLastScene GetOpenViewList
        HasPopView CloseAllWhenRestart]] },
    { "ScriptFramework.CSkillManager", "GetPlayerInitiativeSkills GetSkillById GetTotalCdTime" },
    { "ScriptFramework.CPerformManager", "GetHeroPerform" },
    { "ScriptFramework.CTestBattleManager", "SetActorState" },
    { "ScriptFramework.TalkTypingTool", [[WordLabel showWords index isRuning charPerSecond Show StartShowWords
        StopTyping CheckBBCode]] },
}
