#pragma once
// The enumerations of the AI, apart so that a header can name them cheaply.

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

enum class AI_State { None = 0, Start = 1, Pause = 2, Stop = 3 };

/// Only `Wait`, `Follow`, `Pursue`, `Fighting` and `Warning` have state objects.
enum class AIStateType {
    None = 0,
    Wait = 1,
    Patrol = 2,
    Follow = 3,
    Pursue = 4,
    Flee = 5,
    Fighting = 6,
    Run = 7,
    Warning = 8,
    Reached = 9,
};

/// The kinds of goal.
enum class InputTargetType {
    None = 0,
    AttackTarget = 1,
    KillTarget = 2,
    MoveTarget = 3,
    BuffTarget = 4,
    FixedTarget = 5,
    ItemTarget = 6,
    SelectTarget = 7,
    AttackYouTarget = 8,
    TauntTarget = 9,
    GuardTarget = 10,
};

enum class OutputTargetType { None = 0, OutputAttackTarget = 1, SelectTarget = 2, TreeAttackTarget = 3 };

/// `Skill_Meihuo` is the charm.
enum class SpecialSkillEff { None = 0, Skill_Meihuo = 1, Skill_TianBenDiLie = 2 };

enum class SortType { None = 0, Hatred = 1, Distance = 2, Blood = 3, Magic = 4, Priority = 5, Occupation = 6 };

/// Only `FirstIndex`, `Distance` and `Blood` drop anything.
enum class FindType {
    None = 0,
    FirstIndex = 1,
    LastIndex = 2,
    Distance = 3,
    Blood = 4,
    MinDistance = 5,
    MaxDistance = 6,
    MinBlood = 7,
    MaxBlood = 8,
};

/// The AI behaviours and those of movement. After the units' types.
void RegisterAITypes(TypeRegistry& types);

}  // namespace vuror
