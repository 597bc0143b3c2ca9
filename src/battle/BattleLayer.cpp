#include "battle/BattleLayer.h"

namespace vuror {

void RegisterBattleLayerTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vuror
