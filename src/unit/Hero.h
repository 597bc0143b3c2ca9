#pragma once
// The class of heroes, on either side. An own ranged hero keeps its distance from its target, and the player's hero
// asks for a voice line now and then.

#include "unit/CommonEntity.h"

namespace vuror::platform {
class TickedEntry;
}

namespace vuror {

class MobaMessage;

class Hero : public MovingEntity {
public:
    Hero();
    ~Hero() override;

    void OnCreate() override;
    void OnInit() override;
    void OnStart() override;
    void OnStop() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    /// Replaces a check that is running. Only own ranged heroes step back.
    void AddStepBackCheck();
    void RemoveStepBackCheck();
    void OnStepBackCheck();
    void RegisterMsgHandler() { SetListening(true); }
    void UnRegisterMsgHandler() { SetListening(false); }
    // The entity messages act only on this hero's own id.
    void OnGetMsg_Entity_AddStepBackCheck(const MobaMessage& message);
    void OnGetMsg_Entity_Celebrity(const MobaMessage& message);
    void OnGetMsg_Battle_Action_RoundEnd(const MobaMessage& message);

    /// Seconds between checks.
    float stepBackCheckFreq = 5;
    /// It steps back from a target that is nearer than this...
    float stepBackCheckMinDis = 5;
    /// ...to this far beyond its attack range.
    float stepBackDisAdd = 0.2f;
    /// Seconds between voice requests; nothing when no interval is configured: the hero then stays quiet.
    std::optional<float> voiceCdTime;
    /// Seconds since the last voice request.
    float voiceCdAddTime = 0;

private:
    void SetListening(bool listening);

    std::unique_ptr<TickedEntry> _tickedObject;
    bool isListening_ = false;
};

}  // namespace vuror
