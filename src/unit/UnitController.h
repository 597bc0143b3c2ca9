#pragma once
// The base of a unit's touch controller: while it is active and not stopped it turns the first touch into three hooks.
// The unit owns it.

#include "platform/base/Math.h"
#include "unit/UnitComponent.h"

namespace vuror {

class UnitController : public UnitComponent {
public:
    void OnInit() override { isActive = true; }
    void OnStart() override { isStop = false; }
    void OnUpdate(float deltaTime) override;
    void OnStop() override { isStop = true; }
    void OnExit() override { isActive = false; }

    // Points are screen pixels, with z 0.
    virtual void OnTouchDown(Vec3 /*point*/, int /*index*/) {}
    virtual void OnTouchMove(Vec3 /*point*/, int /*index*/, float /*deltaTime*/) {}
    virtual void OnTouchUp(Vec3 /*point*/, int /*index*/) {}

    void UpdateTouchControl(float deltaTime);
    /// The same for the primary button. The frame does not call it.
    void UpdateMouseControl(float deltaTime);

protected:
    bool isStop = false;
    bool isActive = false;
};

}  // namespace vuror
