#pragma once

#include "platform/base/Platform.h"

namespace vuror::platform {
class TypeRegistry;
}

namespace vuror {

/// The classes of static operations through which the scripts drive a battle: `CBattleManager`, `CGameManager`,
/// `CLevelManager`, `CMapManager`, `CSkillManager`, `CPerformManager` and `CTestBattleManager`.
void RegisterBattleFacades(TypeRegistry& types);

}  // namespace vuror
