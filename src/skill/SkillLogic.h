#pragma once
// The base of a unit's own logic for a skill. Every step does nothing until a subclass fills it in.

#include "core/UnitHandle.h"
#include "core/task/Task.h"
#include "unit/BaseLogic.h"

namespace vuror {

class SkillLogic : public BaseLogic<Entity> {
public:
    explicit SkillLogic(UnitHandle unit, Value argument = {}) {
        owner = unit;
        data = std::move(argument);
    }

    void OnInit() override {}
    void OnAction() override {}
    void OnInterrupt() override {}
    void OnEnd() override {}
    void Destroy() override {}

protected:
    Task mActionTask;
};

}  // namespace vuror
