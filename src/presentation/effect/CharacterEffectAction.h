#pragma once
// Plays the performs that a unit's effect cell lists for one moment of its life. The unit's `EffectManager` holds it.

#include <string>

#include "skill/action/CompositeAction.h"

namespace vuror {

enum class EffectTriggerType { None = 0, Birth = 1, Death = 2, Cast = 3, Hit = 4, HeroUI = 5, ReBirth = 6, Body = 7 };

class CharacterEffectAction : public CompositeAction {
public:
    /// Pairs of trigger and perform id, as in "7|glow,1|arrive,2|fall".
    std::string effectIds;
    EffectTriggerType triggerType = EffectTriggerType::None;

protected:
    /// At a death without performs it removes the unit at once, unless that is a building.
    void OnPlay() override;
};

}  // namespace vuror
