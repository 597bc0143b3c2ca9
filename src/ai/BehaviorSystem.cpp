/*
 * Keeps a unit's goals as named variables and drives its AI. Setters map a goal kind to a variable
 * name and store a value there, and `GetOutputTarget` reads the same variables back as units. On
 * each `UpdateAI` the AI is first started or stopped by what `CheckActive` says and then stepped.
 */
#include "ai/BehaviorSystem.h"

#include "ai/AI.h"
#include "ai/GoalTarget.h"
#include "core/message/MessageFacades.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// The names are keys for `GetVariable` and `SetVariable`, and they need not match the enumerator:
// `SelectTarget` is stored as "SelectedTarget".
constexpr std::pair<InputTargetType, std::string_view> kVariables[] = {
    {InputTargetType::AttackTarget, "AttackTarget"},   {InputTargetType::KillTarget, "KillTarget"},
    {InputTargetType::MoveTarget, "MoveTarget"},       {InputTargetType::BuffTarget, "BuffTarget"},
    {InputTargetType::FixedTarget, "FixedTarget"},     {InputTargetType::ItemTarget, "ItemTarget"},
    {InputTargetType::SelectTarget, "SelectedTarget"}, {InputTargetType::AttackYouTarget, "AttackYouTarget"},
    {InputTargetType::TauntTarget, "TauntTarget"},     {InputTargetType::GuardTarget, "GuardTarget"},
};

/// Empty for a kind without one.
std::string_view VariableOf(InputTargetType type) {
    for (const auto& [kind, name] : kVariables) {
        if (kind == type) return name;
    }
    return {};
}

}  // namespace

BehaviorSystem::BehaviorSystem(UnitHandle unit) : self(unit) {
    if (unit) mAI = unit->mAI;
    if (mAI) mAI->Init();
}

void BehaviorSystem::SetInputTarget(InputTargetType type, const GoalTarget* goal) {
    if (!goal) return SetTarget(type, {});
    // A move goal is stored as a transform, the other kinds as a unit.
    SetTarget(type, type == InputTargetType::MoveTarget ? Value(goal->mTransform()) : Value(goal->mUnit));
}

void BehaviorSystem::SetTarget(InputTargetType type, Value target) {
    const std::string_view name = VariableOf(type);
    if (!name.empty()) SetVariable(name, std::move(target));
}

UnitHandle BehaviorSystem::GetOutputTarget(OutputTargetType type) const {
    const auto unitOf = [this](InputTargetType goal) {
        // The cast gives null when the variable is unset or holds something other than a unit, so
        // callers must be ready for a null target.
        return UnitHandle(dynamic_cast<Entity*>(GetVariable(VariableOf(goal)).object()));
    };
    switch (type) {
        case OutputTargetType::OutputAttackTarget:
        case OutputTargetType::TreeAttackTarget: return unitOf(InputTargetType::AttackTarget);
        case OutputTargetType::SelectTarget: return unitOf(InputTargetType::SelectTarget);
        default: return nullptr;
    }
}

void BehaviorSystem::StartAI() {
    if (mAI) mAI->StartAI();
    Announce(AI_State::Start, EntityMessageType::Entity_AI_Start);
}

void BehaviorSystem::StopAI() {
    if (mAI) mAI->StopAI();
    Announce(AI_State::Stop, EntityMessageType::Entity_AI_Stop);
}

void BehaviorSystem::Announce(AI_State state, int message) {
    // The exchange stores the new state and compares the old one in a single step: Start, Start,
    // Stop sends two notices, not three. Without an AI or a unit the state stays as it was.
    if (!mAI || !self || std::exchange(mState, state) == state) return;
    EntityMessageManager::SendMsg(message, self->unique_id);
}

void BehaviorSystem::NotifyAIState() {
    if (!mAI) return;
    if (mAI->CheckActive()) {
        StartAI();
    } else {
        StopAI();
    }
}

void BehaviorSystem::UpdateAI() {
    NotifyAIState();
    if (mAI) mAI->UpdateAI();
}

}  // namespace vuror
