#pragma once
// The base of the logics that take their caster's controls away and move it themselves. However the dash ends, the
// caster is given back exactly once. Its children's ends do not end it in mid-dash.

#include <string>
#include <string_view>

#include "skill/action/BaseSkillAction.h"

namespace vuror {

/// Units on this layer pass through others.
inline const std::string kChargeLayer = "ChongZhuang";

class DashAction : public BaseSkillAction {
protected:
    static constexpr float kStepTime = 0.02f;

    void doAction() final;
    void OnStop() override;
    void OnSubActionEnd(BaseAction& child) override;

    /// It may be stopped at any wait, and its caster may be gone after one.
    virtual Routine Dash() = 0;
    void TakeCaster();
    void ReleaseCaster();
    /// Undoes what the subclass did to the caster, which is still there.
    virtual void OnCasterReleased() {}

    /// Empty, which every creator refuses, when the list is too short.
    static std::string EntryOf(const IdList& performIds, size_t index);

private:
    Routine Run();

    bool isDashing_ = false;
    bool holdsCaster_ = false;
};

}  // namespace vuror
