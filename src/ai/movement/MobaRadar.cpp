/*
 * Sorts the bodies that the base radar detected into vehicles, live targets and obstacles, then
 * passes the targets to the unit's AI. The unit comes from InitRadar; until then, or while it has
 * no AI manager, a tick ends early and leaves the target list untouched.
 */
#include "ai/movement/MobaRadar.h"

#include "ai/movement/MobaVehicle.h"
#include "core/log/MobaProfiler.h"
#include "unit/Entity.h"

namespace vuror {

void MobaRadar::OnCreation() {
    testedLayers = Layers::Mask("Vehicle");
    SetTickLength(kTickLength);
    Radar::OnCreation();
}

void MobaRadar::InitRadar(UnitHandle unit, float radius, float tickLength) {
    mUnit = unit;
    detectionRadius = radius;
    SetTickLength(tickLength);
}

void MobaRadar::FilterDetected() {
    const MobaProfiler::Span span("MobaRadar.FilterDetected");
    if (!mUnit || !mUnit->aiManager()) return;

    CollectBodies();
    mTargets.clear();
    for (Handle<DetectableBody> body : detected_) {
        const Handle<MobaVehicle> other = body.As<MobaVehicle>();
        if (!other || (!other->enabled() && !detectDisabledVehicles)) continue;
        vehicles_.emplace_back(other);

        const UnitHandle unit = other->mUnit();
        if (!unit || unit == mUnit) continue;
        // The two tests are independent: a live building is both target and obstacle, a dead one
        // still an obstacle.
        if (unit->isLive()) mTargets.push_back(unit);
        if (unit->isBuilding()) obstacles_.push_back(body);
    }
    mUnit->UpdateAI_Targets(mTargets);
}

}  // namespace vuror
