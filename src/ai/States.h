#pragma once
// The states of a unit's state machine, which owns them.

#include <memory>
#include <string>
#include <vector>

#include "ai/AITypes.h"
#include "core/UnitHandle.h"
#include "platform/base/Math.h"

namespace vuror::platform {
class SceneObject;
}

namespace vuror {

class AI;

class State {
public:
    State(Handle<AI> owner, AIStateType type);
    virtual ~State() = default;

    /// After the first `Action` of a stay.
    virtual void OnTransitIn() {}
    virtual void Action() {}
    /// The state for the next tick.
    virtual AIStateType CheckTransition();

    /// False once the AI or its unit has been destroyed, which an action may bring about.
    bool hasUnit() const { return ai && ai_character; }

    const AIStateType type;

protected:
    bool WantsToAttack() const;
    /// `Wait` at its seat, otherwise `Follow`.
    AIStateType StayWithHost() const;
    void NortifyCombatStart() const;
    /// Only for the player's team.
    void NortifyCombatEnd() const;

    const Handle<AI> ai;
    const Handle<Entity> ai_character;
};

/// Stands.
class Wait : public State {
public:
    explicit Wait(Handle<AI> owner) : State(owner, AIStateType::Wait) {}
};

/// Walks to its seat round the host. Without a seat it stays where it is.
class Follow : public State {
public:
    explicit Follow(Handle<AI> owner) : State(owner, AIStateType::Follow) {}

    void Action() override;
};

/// Walks to its attack target.
class Pursue : public State {
public:
    explicit Pursue(Handle<AI> owner) : State(owner, AIStateType::Pursue) {}

    void Action() override;
    AIStateType CheckTransition() override;
};

/// A boss stands still over a mark on the ground, then casts the skill there.
class Warning : public State {
public:
    explicit Warning(Handle<AI> owner) : State(owner, AIStateType::Warning) {}

    void OnTransitIn() override;
    AIStateType CheckTransition() override;

    std::string skillId;

private:
    static constexpr float warningTime = 3;

    void Aim(int warningType);
    void Freeze();
    void ShowMark(const std::string& resource);
    void Finish();

    Vec3 skillPos;
    /// When it was entered.
    double waitTimer = 0;
    Handle<SceneObject> skilleffmove;
};

/// Attacks, and casts a skill on its fourth tick and on every second one after that.
class Fighting : public State {
public:
    /// `warning` is the state of the same machine, or null when that has none.
    Fighting(Handle<AI> owner, Warning* warning) : State(owner, AIStateType::Fighting), warning_(warning) {}

    void Action() override;
    AIStateType CheckTransition() override;

private:
    // In ticks.
    static constexpr int SKILL_INIT_WAIT_TIME = 3;
    static constexpr int SKILL_WAIT_TIME = 1;

    Warning* const warning_;
    bool isWarningOpen = false;
    /// It carries over from one fight to the next.
    int skill_wait_time = SKILL_INIT_WAIT_TIME;
};

/// `Wait`, `Pursue` and `Fighting`, with the two others as asked.
std::vector<std::unique_ptr<State>> MakeStates(Handle<AI> owner, bool follows, bool warns);

}  // namespace vuror
