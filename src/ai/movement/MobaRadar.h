#pragma once
// A unit's eyes, and the only tick of its AI: five times a second it hands the AI the live units within its warning
// range, friend and foe alike. It sits on the unit's template beside the vehicle.

#include <vector>

#include "core/UnitHandle.h"
#include "platform/packages/Radar.h"

namespace vuror {

class MobaRadar : public Radar {
public:
    static constexpr float kTickLength = 0.2f;

    void InitRadar(UnitHandle unit, float radius, float tickLength);
    /// The list is used again at every tick.
    const std::vector<UnitHandle>& GetTargets() const { return mTargets; }
    void Clear() { mTargets.clear(); }

protected:
    void OnCreation() override;
    void FilterDetected() override;

private:
    std::vector<UnitHandle> mTargets;
    UnitHandle mUnit;
};

}  // namespace vuror
