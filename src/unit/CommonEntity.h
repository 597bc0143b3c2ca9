#pragma once
// A unit with the standard components, which can be wounded and die.

#include "unit/Entity.h"

namespace vuror {

class CommonEntity : public Entity {
public:
    void OnCreate() override;
    void OnInit() override;
    void OnEnd() override;

    void Wound(UnitHandle attacker, float damage) override;
    void TryDeath(UnitHandle attacker) override;
    void PreDeath(UnitHandle attacker) override;
    void RealDeath(UnitHandle attacker) override;
    void DispatchRebirthEvent() override;

protected:
    /// Whether its move controller gets an agent. It is needed at creation, before the unit has a tag to tell by.
    bool walks_ = false;
};

/// A unit that walks.
class MovingEntity : public CommonEntity {
public:
    void OnCreate() override;
};

}  // namespace vuror
