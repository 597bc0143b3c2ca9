#pragma once
// The battle fixture with a drawn UI that takes touches, a battle camera over the field, and the scripts' camera root
// answering with both cameras.

#include "battle/support/BattleTest.h"
#include "platform/ui/support/UiTest.h"
#include "unit/Entity.h"

namespace vuror {

class HudTest : public BattleTest, public UiTest {
protected:
    void SetUp() override;

    /// Where the battle camera shows a point of the field, in the UI's units.
    Vec2 OverField(Vec3 world) const;
    /// Runs the physics steps one at a time, up to that many, and gives what `read` answers after each one that
    /// changed it.
    std::vector<int> StepChanges(const std::function<int()>& read, int steps);

    Handle<Camera> battleCamera;
};

}  // namespace vuror
