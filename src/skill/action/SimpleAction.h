#pragma once
// The plain perform: an animation, an effect and, when the rows ask for one, a damage node at the effect.

#include <optional>

#include "skill/action/BasePerformAction.h"

namespace vuror {

class PlayEffectAction;

class SimpleAction : public BasePerformAction {
public:
    TargetList targetEntity;
    std::optional<Vec3> targetPosition;

protected:
    void OnPlay() override;
    void doAction() override;

private:
    void FollowAttackSpeed(PlayEffectAction& effect) const;
};

}  // namespace vuror
