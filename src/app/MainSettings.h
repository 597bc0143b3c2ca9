#pragma once
// The records that the start scene sets on the root behaviour.

#include <string>

#include "core/log/ClientLogger.h"

namespace vuror {

enum class UpdateMode { None = 0, Local = 1, Web = 2, Script = 3 };

/// For the scripts; compiled code reads only `tarVersion`.
struct WebInfo {
    bool isTest = false;
    std::string groupBase;
    std::string bundleName;
    std::string bundleID;
    std::string rootUrl;
    std::string testUrl;
    std::string privacyUrl;
    UpdateMode updateMode = UpdateMode::Web;
    std::string tarVersion;
};

struct DebugInfo {
    bool multiTouchEnable = false;
    bool isShowGuide = true;
    bool isShowFPS = false;
    bool isShowSplash = false;
    bool isShowLoginEffect = false;
    bool isShowVersion = false;
    bool isShowPrivacy = false;
    bool isShowMem = false;
    bool isShowLog = true;
    LogLevel logLevel = LogLevel::Debug;
};

enum class TestBattleMode { PVE = 1, PVP = 2, Normal = 3 };

/// The own side of a test battle.
struct PlayerInfo {
    std::string playerId = "player";
    std::string herolist = "1206";
    int level = 1;
    int jinjielevel = 1;
    std::string sceneId = "10001";
    // Comma lists of ids, which replace those of the player's skills.
    std::string addBuffToSelf;
    std::string addHighEffToSelf;
    std::string addBuffToTarget;
    std::string addHighEffToTarget;
};

struct EnemyInfo {
    std::string robotId;
    std::string playerId;
    std::string herolist;
    int level = 1;
    int jinjielevel = 1;
};

struct TestInfo {
    bool isTestMode = false;
    TestBattleMode battleMode = TestBattleMode::Normal;
    PlayerInfo playerInfo;
    EnemyInfo enemyInfo;
};

enum class DebugLogMode { SKILL = 0, MESSAGE = 1 };

/// Which traces the scripts write.
struct LogInfo {
    /// Comma lists of name prefixes; an empty list lets every name pass.
    struct SkillInfo {
        std::string caster;
        std::string target;
        std::string skillId;
    };

    bool isDebugMode = false;
    DebugLogMode debugMode = DebugLogMode::SKILL;
    SkillInfo skillInfo;
};

}  // namespace vuror
