/*
 * Names the whole numbers by which rows choose targets, ranges, skill kinds, animations and
 * damage. Each enumeration has `None` at 0, which is also what a value-initialised field or a cell
 * that fails to convert gives. `RowReader` casts the number without a range check, so a `switch`
 * over one of these needs a `default`. Renumbering an entry changes the meaning of existing rows.
 */
#pragma once
// The enumerations that configuration rows carry. The numbers are what the tables and scripts write, so a value read
// from a row may lie outside the list.

namespace vuror {

enum class AttrType {
    None = 0,
    Hp = 1,
    Mp = 2,
    Attack = 3,
    DefenseP = 4,
    DefenseM = 5,
    HitProp = 6,
    DodgeProp = 7,
    CritProp = 8,
    UnCritProp = 9,
    DamageR = 10,
    DamageB = 11,
    MoveSpeed = 12,
    AttackSpeed = 13,
    AttackRange = 14,
    WarningRange = 15,
    HpMax = 16,
    MpMax = 17,
    MpRestore = 18,
    CDReduce = 19,
    DamageRadio = 20,
};

/// Which kinds of unit a skill or search takes.
enum class TargetTag {
    None = 0,
    All = 1,
    Hero = 2,
    Monster = 3,
    Tower = 4,
    Home = 5,
    BuffItem = 6,
    Item = 7,
    // The numbers are no bit flags (2 | 3 is 3, which is `Monster`), so mixed targets have entries
    // of their own.
    HeroAndMonster = 8,
    Building = 9,
    Player = 10,
    BossAndMonster = 11,
    Boss = 12,
};

/// Whose side a skill or effect acts on.
enum class SkillTargetCamp {
    None = 0,
    Self = 1,
    Enemy = 2,
    Partener = 3,
    All = 4,
    AllWhitOutSelf = 5,
    AttackYouTarget = 6,
    SkillHitTarget = 7,
    AttackTarget = 8,
    ParentObj = 9,
    SkillHitYouTarget = 10,
};

// `SkillData::ParseRanges` takes it from the first part of a range: "2|3.5" gives `YuanXing` with
// 3.5 as its first number and 0 as its second.
enum class EffectiveRangeType {
    None = 0,
    JuXing = 1,    ///< Rectangle.
    YuanXing = 2,  ///< Circle.
    ShanXing = 3,  ///< Sector.
    Single = 4,
    AllMap = 5,
    SelfCollider = 6,
    LowestHp = 7,
};

enum class SkillType { None = 0, Attck = 1, Skill = 2 };
enum class SkillTrigger { None = 0, Instant = 1, Drag = 2, Passive = 3, Focus = 4 };
enum class SkillInterruptType { None = 0, Initiative = 1, Passive = 2, Force = 3 };
// There is no name for 2. `SkillData::GetHighEffects` has lists for `Start`, `Hit` and `Init`,
// `GetBuffs` for the first two; other phases get a null list.
enum class SkillPhrase { None = 0, Start = 1, Hit = 3, End = 4, Init = 5 };
enum class HitTriggerType { None = 0, Selected = 1, Collider = 2 };

// The numbers 7 and 8 have no name; a row that carries one still yields a value, equal to no
// enumerator here.
enum class SkillLogicType {
    None = 0,
    Attck = 1,
    Skill = 2,
    TuXi = 3,
    SWCR = 4,
    RenWu = 5,
    SiLingMaiChong = 6,
    ShanShuo = 9,
    FaLiSheQu = 10,
    JianRengFengBao = 11,
    JinDianLianJie = 12,
    HuoYanBaoHong = 13,
    AnSha = 14,
    SiWangLianHua = 15,
    MorphSpecial = 16,
};

enum class PerformType {
    None = 0,
    Normal = 1,
    Missile = 2,
    Link = 3,
    Bullet = 4,
    Sputtering = 5,
    Dragon = 6,
    Absorb = 7,
    Parabola = 8,
    MissileBomb = 9,
    Bomb = 10,
    Hit = 11,
    FenLieJian = 12,
    ChongZhuang = 13,
    Darts = 14,
};

enum class AnimationType {
    None = 0,
    Breath = 1,
    Move = 2,
    Damage = 3,
    Death = 4,
    HitStun = 5,
    ComboAttack = 6,
    Conjure = 7,
    StandUp = 8,
    Victory = 9,
    Failure = 10,
    StopAction = 11,
    BackHome = 12,
    Sleep = 13,
    Roar = 14,
    Defense = 15,
    Hit = 16,
    Show = 17,
};

enum class EffectPosType { None = 0, AnchorNotFollow = 1, AnchorFollow = 2, DragPos = 3, TargetPos = 4, FollwEx = 5 };
enum class BuffType { None = 0, Buff = 1, Debuff = 2 };
enum class DamageFormulaType { None = 0, Attack = 1, Skill = 2, Treatment = 3, PropertyValue = 4 };
enum class DamageKind { None = 0, Physical = 1, Magic = 2, Real = 3 };

}  // namespace vuror
