-- What the scripts reach of the classes of the global module, VurorUdidaz.Framework and VurorUdidaz.Utils: every
-- public operation, field and property offered to them. A member that a class inherits is listed with its base.
return {
    { "SceneObjectDictionary", [[New keys values Add AddWhithoutException getItem GetNeedItems Remove IndexOf
        ContainsKey]] },
    { "BaseBehaviour", [[trans audioSource anim mator rb qmAnim rd time2Frame frame2Time]] },
    { "MsgBehaviour", [[broadCastMsg]] },
    { "MobaBehaviour", [[MSG_BORN MSG_KILL MSG_DIE MSG_REBORN MSG_UPDATE_MOVE_TARGET MSG_ENTER_GRASS MSG_LEAVE_GRASS
        MSG_BECOME_INVISIBLE MSG_BECOME_VISIBLE]] },
    { "SkeletonSystem", [[New PATH SUFFIX PlayByGo Play PlayAction SetLoop Stop Destory]] },
    { "AnimatorDriver", [[IsInIdle IsInMove IsInHit IsInDefense IsInShow IsInAppear IsInVictory IsInRest IsInHome
        IsInComboAttack IsInSkill IsInAttackIndex IsInEmpty Playtime Tag Name IsInTranslation GetBoolIDState
        GetIndexIDState]] },
    { "AnimationBase", [[ComboList AttackList animatSpeed StopAction Idle ForceIdle PlayAnimByName ForceDeath Move
        Death Home ComboAttack HitStun HitUp StandUp Conjure ConjureState ResetState ResetAction Victory Failure Sleep
        Roar Defense Show Appear Victorys Rest AddAnimationBase]] },
    { "ObjectsHelper", [[SpawnPageID SetPageID ClearPageID GetPageByID GetChildObjectByPath SetUILabel SetUISprite
        SetUITexture SetUISlider SetGameObjectActive RegisterClick RegisterClickParam]] },
    { "CommonSDKManager", [[isSDKInit isSDKLogin isListenEscapeKey Init login loginCustom loginFailed logout
        enterUserCenter ChangeRoleInfo IsQuitGame OnSureQuit SetServerList GetServerList SelectService GetChannelID
        OnServerLoginSuc OnLogout OnCallBack showToolBar hideToolBar QuitGame GetLastServiceList OnQ7LoginSuc]] },
    { "EnvironmentManager", [[ChangeEnvironment]] },
    { "CSkill", [[skillMainId level skill_icon skillName skillKey]] },
    { "UIBetterScrollView", [[UpdateScrollbars SetDragAmountBetterGrid OnScrollBarBetterGrid]] },
    { "UIBetterGridView", [[arrangement itemWidth itemHeight maxPerLine dataCount itemCount mAuto OpenLog
        mTrans mPanel mScroll SetParam SetDelegate InitView Seek GetItemDataIndex Clear OnUpdate WrapContent
        SortBasedOnScrollMovement ResetChildPositions]] },
    { "UISimpleWrapGrid", [[cullContent dataCount maxPerLine cellWidth cellHeight hideInactive seekIndex cacheline
        onInitializeItem onItemchange SetParam SetDataCount SortBasedOnScrollMovement SortAlphabetically WrapContent
        SortHorizontal SortVertical]] },
    { "TweenAlphaGroup", [[Begin Replay ResetToBeginning SetEndToCurrentValue SetStartToCurrentValue from to value]] },
    { "TweenNumber", [[Play colorStr endStr from preStr text to]] },
    { "UIPlaySoundExtend", [[Play soundName]] },
    { "UIBuffItem", [[SetDuration StartCD]] },
    { "UIButtonParameters", [[parameter]] },
    { "ControlParticle", [[SetWidget CollectObjects renders]] },
    { "Indicator2Boss", [[FindEnemy target player zOffset]] },
    { "ModelRotate", [[InitModel]] },
    { "ModelAppear", [[InitModel PlayActionAndEffect AppearStop ShowNanAppearEffect ShowNvAppearEffect]] },
    { "ModelDrag", [[InitModel SetMaskList]] },
    { "ModelClick", [[InitModel SetInfo SpotId HeroIndex]] },
    { "CameraRotate", [[InitModel InitStart PlayAppear AppearStop WinStop RestStop ShowNanAppearEffect
        ShowNnAppearEffect ShowNanWinEffect ShowNvWinEffect m_modelObj m_rotateObj]] },
    { "LoadFade", [[FadeIn FadeOut Test_FadeIn Test_FadeOut Reset]] },
    -- Update is the per-frame step, which the scripts may also call themselves.
    { "FollowChapterItem", [[SetItem Update]] },
    { "MainmenuLightmapSwitcher", [[ChangeToDusk ChangeToNight ChangeToDay duskLMs nightLMs dayLMs objDusk objNight
        objDay]] },
    { "SetLightmapIndex", [[ResetRenderLightMapIndex]] },
    { "AutoRotate", [[StartRotate EndRotate m_canRotate m_rotateObj rotateSpeed]] },
    { "NightexplorationBtn", [[OnDragEnd]] },
    { "KorvoHudTarget", [[cacheTransform]] },
    { "KorvoBaseHud", [[target cacheTransform modelCamera uiCamera offset SetHudTarget SetParam SetOffset]] },
    { "UIEffectMgr", [[Instance SingletonDestroy PlayEffect StopEffect CheckEffectInList
        ClearEffect]] },
    { "UIHealthbar", [[SlowChange CheckDoing OnChanging OnChanged]] },
    { "KorvoWidgetsGroup", [[color alpha CollectWidgets]] },
    { "UICombatEffectsUpdateView", [[LoadATKFont SetEffIndex]] },
    { "UIGuaiWuItem", [[SetItem ShowTips SetButtonCloseRankingOnClick]] },
    { "UIJiangLiItem", [[SetJiangLiItem]] },
    { "UIDaYanTaLightItem", [[SetSpriteLightSpriteName SetLabelLightFloorText]] },

    { "VurorUdidaz.Framework.UITableReverse", "" },
    { "VurorUdidaz.Framework.PanelManager", [[CreatePanel AddToPanelManager ClosePanel]] },
    { "VurorUdidaz.Framework.ThreadManager", [[AddEvent]] },
    { "VurorUdidaz.Framework.AppInitManager", [[isQuitApp isStartApp GetGameConfig CheckNeedHotFix
        CheckDataVersionExist GetDataVersionNo GetDataVersionPrefix CheckVersionUpdate GetUpdateList]] },
    { "VurorUdidaz.Framework.AudioManager", [[Instance Play PlayBGM StopBGM LoadAlleffectAudioItem ReleaseAudioClips
        isEffMute isBgMute isVoiceMute isMuteAll muteSound MuteEff UnMuteEff MuteBg UnMuteBg MuteVoice UnMuteVoice
        MuteAll UnMuteAll PauseAll ResumeAll SetVolume BGM UISound GetRoleId IsBGMOpen IsVoiceOpen]] },
    { "VurorUdidaz.Framework.WindowCfg", [[New url viewName layerType queueType zType IsPop IsFullUI IsStatic
        isDestroy isUnloadDelay isWaitingBeforeCloseView useLua hideTop NoReOpen loadBundle showPrevFullUIWhenClose
        rememberWhenSceneChanged showWhenBack viewCtrlName]] },
    { "VurorUdidaz.Framework.VersionManager", [[Instance clientVersion dataVersion versionString ReadVersion
        LoadVersion SetVersion GetClientVersion GetDataVersion GetVersionString SaveDataVersion SaveDataToOutFile
        SavaBundleFiles]] },
    { "VurorUdidaz.Framework.Main", [[Instance LoadFromBundle isDebug webInfo useFPS useMem useSplash useLoginEffect
        useVersion usePrivacy useLog LogLevel useBundle useGuide useUpdateMode useTestMode useDebug scriptVersion
        GetTestBattleMode GetTestPlayer GetTestHeroes GetTestLevel GetTestJinjieLevel GetTestScene GetTestRobot
        GetTestTargetPlayer GetTestTargetHerolist GetTestTargetLevel GetTestTargetJinjieLevel GetBuffByHit
        GetHighEffByHit GetBuffByStart GetHighEffByStart CheckDebugSkill CheckCaster CheckTarget CheckDebugMsg
        Restart_Main Reload_Main GetLoginBg GetDownBg]] },
    { "VurorUdidaz.Framework.WebInfo", [[isTest groupBase bundleName bundleID rootUrl testUrl privacyUrl updateMode
        tarVersion]] },
    { "VurorUdidaz.Framework.FPSManager", [[SetTimeScale SetTimeScaleByIndex GetTimeScale SetTargetFPS]] },
    { "VurorUdidaz.Framework.GlobalVariables", [[fabaoChipId bossPosition prefabChapter prefabLevel mark WhenLogin
        whenLogin_Time Arena_WhenGetCooltime Shop_WhenGetItems_1 Shop_WhenGetItems_2 Shop_WhenGetItems_3
        Shop_WhenGetItems_4 Shop_WhenGetItems_5 Shop_WhenGetItems_6 Shop_WhenGetItems_7 PropertySkillTime isExit
        needCheckUpdate pixelHeight pixelWidth useGoogle useCommonSDK]] },
    { "VurorUdidaz.Framework.UIDaoJiShiItem", [[Setdayanta_startsweeptime SetAllTime UpdetaTime]] },
    { "VurorUdidaz.Framework.UIBloodBar", [[GetBloodSprite InitView UpdateHpValue UpdateMpValue UpdateView
        SetTargetUnit SetHealthBarHeight UpdateHudBarType UpdateHeroLevel SetBarAlpha UnRegisterUnitEvent
        CallWhenInjured]] },
    { "VurorUdidaz.Framework.HurtPointUpdate", [[SetHero SetText FadeOut pooled moveItem]] },
    { "VurorUdidaz.Framework.UISkillUpdateItem", [[skillName SetSkillName GetItemIndex SetLock SetJJCLock]] },
    { "VurorUdidaz.Framework.SkillControl", [[Reset IsMouseOverUI]] },
    { "VurorUdidaz.Framework.UISystemButtonUpdateView", [[SetCombatDuration ResetStartTime StartCountDown
        StopCountDown Timers Timer SetGameTime SetGameTimeColor ShowTopTimer]] },
    { "VurorUdidaz.Framework.ServerTime", [[SetCombatTime GetCombatTime CurrentTime CurrentDateTime]] },
    { "VurorUdidaz.Framework.Manager", "" },
    { "VurorUdidaz.Framework.Base", [[facade LuaManager ResManager TimerManager ThreadManager AudioManager]] },

    { "VurorUdidaz.Utils.AppConst", [[LuaByteMode CompressBundle TimerInterval GameFrameRate AppName LuaTempDir
        BundleExtName PrefabExtName AppPrefix hotfixFileName bundleFileName bundleAllFileName dataVersionFileName
        clientVersionFileName serverListFileName announcementFileName forceupdateFileName gameResFileName
        performFileName heroPerformFile korvoLineFileName korvoLinePackageFileName webserver outputPath md5FilePath
        luaFileName mixDir UserId SocketPort SocketAddress clientVersion dataVerison rootUrl privacyUrl bundleName
        bundleID groupBase targetPlatform FrameworkRoot]] },
    { "VurorUdidaz.Utils.QuarnFileUtil", [[BUNDLE_URL_CLIENT_INSIDE DataPath BundleDataPathNew AppContentPath
        BundleContentPathNew StorePath WWWContentPath WWWBundleContentPathNew WWWDataPath WWWBundleDataPathNew
        NormalizePath ReadFileFromStreamingAssetPath ReadFileFromPersistantDataPath ReadBytesFromAssetsPath
        ReadStringFromAssetsPath readFile WriteStringInStreammingAssetsPath WriteStringInPersistantDataPath write2File
        copy2File copy2Directory CopyFile DeleteFile CreateDirectory CreateDirectoryForFilePath GetFileNameFromPath
        GetDirectoryNameFromPath GetFileExistInStreamingAssetsPath GetFileExistInPersistantDataPath
        GetPathRelativeAssets GetFileInfosByExts GetFileInfosByName GetFileNameWithOutExt]] },
    { "VurorUdidaz.Utils.Logger", [[Level IsFrameCountShown Info Warn Error MessageWithFrameCount SetTagInfo
        GetTagInfo Tags Clear]] },
    { "VurorUdidaz.Utils.TimeoutController", [[StartTimeOut StopTimeOut Timeout]] },
    { "VurorUdidaz.Utils.StringUtils", [[CheckValid isEmpty isEquals IsValidConfigParam CheckValidSeparator Split
        SplitArr GetStringValue GetValueString SplitVoString GetStringVo GetWaveString GetStringSubVo GetStringSubVo2
        GetMonsterList GetStringValues GetStringSeparator GetStringToInt GetStringValueListToInt GetArrayStringToInt
        GetStringToFloat GetArrayStringToFloat GetStringValuesToInt GetStringValuesToFloat GetAttrRange
        formatCurrency FormatNumber FormatNumberPlus FormatTimeInMinutes ReturnMinute IsNumber GetNoSuffixString
        GetRemoveStrString GetTailNoEnterStr GetCharLength ChecklbLengh DumpObject]] },
    { "VurorUdidaz.Utils.TimeUtils", [[BinaryStamp ConvertToDate ConvertToDateInTicks ConvertToTime ConvertToCurTime
        ConvertToHMS]] },
    { "VurorUdidaz.Utils.ZelvoQualitySetting", [[InitLevel]] },
    { "VurorUdidaz.Utils.FileUtils", [[modulePath outPath projectName CreateFile CreateModelFile DeleteFile LoadFile
        LoadFileByArray LoadFileByLine isFileExist GetWWWFilePath FindFiles GetFiles GetAllFiles GetArtFileNames
        DeleteFolder CopyDirectory CopyFileToFolder RecordDirectory RecursiveDirectory]] },
    { "VurorUdidaz.Utils.EffectScaler", [[ScaleParticleSystem]] },
}
