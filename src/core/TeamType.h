#pragma once

namespace vuror {

/// LM is the player's side and BL the enemy's.
enum class TeamType : int { None = -1, LM = 0, BL = 1, Neutral = 2 };

}  // namespace vuror
