#pragma once
// The enumerations of units. The numbers are the ones that the scripts and the spawn records use.

namespace vuror {

enum class PlayerType { Me = 0, Remote = 1, Rank = 2, Chat = 5 };

enum class EntityType { None = 0, Hero = 1, Monster = 2, Tower = 3, Home = 4, Creep = 5, Test = 6 };

enum class CharacterAIType { None = 0, AI_Player = 1, AI_Hero = 2, AI_Boss = 3, AI_Monster = 4 };

enum class CharacterControllerType {
    None = 0,
    SCREEN_CONTROL = 1,
    SCREEN_CONTROL2 = 2,
    JOYSTICK_CONTROL = 3,
    KEYBOARD_CONTROL = 4,
};

enum class UnitControlType { None = -1, Free = 0, Replay = 1, PvpMyControl = 2, PvpAIControl = 3, PvpNetControl = 4 };

/// A hero's role in the formation.
enum class HeroCombatType {
    None = 0,
    Combat_LongDistanceFZ = 1,  ///< Support.
    Combat_LongDistanceFS = 2,  ///< Mage.
    Combat_Melee = 3,
    Combat_Strong = 4,
    Center = 5,  ///< The player's hero.
};

/// The slots of a unit's counted control states.
enum class StateType {
    None = 0,
#define UNIT_STATE(name, slot) name = (slot),
#include "unit/UnitStates.inc"
};

enum class BoneAnchorType {
    None = 0,
    Center = 1,
    Top = 2,
    FootStep = 3,
    Chest = 4,
    Head = 5,
    LeftHand = 6,
    RightHand = 7,
    Weapon = 8,
    LeftFoot = 9,
    RightFoot = 10,
    LeftForearm = 11,
    RightForearm = 12,
    Spine = 13,
    Neck = 14,
    Weapon2 = 15,
    Duang = 16,
    LeftCalf = 17,
    RightCalf = 18,
    End = 19,
};

enum class MaterialType { Battle = 0, Show = 1, ChiBang = 2 };

/// The state behind a marker or a debuff icon. Every kind shows the same marker.
enum class JumpFontType {
    None = 0,
    XuanYun = 114,
    ChengMo = 115,
    ShiHua = 117,
    WuDi = 118,
    MoFaMianYi = 119,
    MeiHuo = 123,
    ChaoFeng = 124,
};

/// The kind of a floating number.
enum class BattleFontType {
    AttackBL = 0,
    AttackLM = 1,  ///< A hit.
    BaoJi = 2,     ///< A critical hit.
    ZhiLiao = 3,   ///< A heal.
    Miss = 4,
    MianYi = 5,  ///< Immune.
    GeDang = 6,  ///< Blocked.
    XiShou = 7,  ///< Absorbed by a life shield.
    BaoJiLM = 8,
    BaoJiBL = 9,
};

/// The keys of a unit's scratch values.
enum class CachedDataType {
    None = 0,
    Level = 1,
    SkillLevel = 2,
    AttackDamage = 3,    ///< The last skill hit it dealt.
    HitDamage = 4,       ///< The last skill hit it took.
    ShengMingHuDun = 5,  ///< What is left of its life shield.
    End = 99,
};

}  // namespace vuror
