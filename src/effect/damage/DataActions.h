#pragma once
// The last step of every change of a unit's numbers, and its death. Each of these actions does its work and ends inside
// its creator's call.

#include "data/IdList.h"
#include "skill/action/BaseAction.h"

namespace vuror {

class BaseDataAction : public BaseAction {
public:
    UnitHandle targetUnit;

protected:
    void OnPlay() override;
    virtual void doAction() = 0;
    /// Raises the target's wound, and has it check whether it has died.
    void Conclude(float hpChange);
};

class WoundAction : public BaseDataAction {
public:
    /// The change of Hp: negative for a loss.
    float final_damage = 0;
    IdList damage_ids;
    std::string skill_id;

private:
    void doAction() override;
};

/// Applies the attribute changes of damage rows, or takes them back.
class DataChangeAction : public BaseDataAction {
public:
    std::vector<std::string> damage_ids;
    bool isReverse = false;
    int skillLevel = 0;

private:
    void doAction() override;
};

/// Its acting unit is the killer, which may be null.
class BecomeDeadAction : public BaseDataAction {
private:
    void doAction() override;
};

}  // namespace vuror
