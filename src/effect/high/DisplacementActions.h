#pragma once
// The kinds that move a unit. They make at most one step a frame, and end with their movement.

#include "effect/high/HighEffSubAction.h"

namespace vuror {

/// Pushes the unit along its own facing: "distance a step|whole distance|seconds", where 0 seconds is no limit.
class WeiyiSubAction : public HighEffSubAction {
public:
    WeiyiSubAction() : HighEffSubAction(StateType::WeiYi) {}

private:
    Routine Run() override;
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Knock-up. The flight always takes 19 steps; the row's parameter is how long the unit is locked.
class JiFeiSubAction : public HighEffSubAction {
public:
    JiFeiSubAction() : HighEffSubAction(StateType::JiFei) {}

private:
    Routine Run() override;
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;

    /// Where it stood, once it has left the ground.
    std::optional<Vec3> netPos;
};

/// Repel: the unit follows, as far as collisions allow, a node that flies the row's distance the way the caster faces.
class RepleSubAction : public HighEffSubAction {
public:
    RepleSubAction() : HighEffSubAction(StateType::JiTui) {}

private:
    bool CheckCondition() const override;
    void StartHighEff() override;
    Routine Run() override;
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;

    Vec3 targetPos;
};

class WeiyiAction : public PerformingKindAction<WeiyiSubAction> {};
class JiFeiAction : public PerformingKindAction<JiFeiSubAction> {};
class RepleAction : public PerformingKindAction<RepleSubAction> {};

}  // namespace vuror
