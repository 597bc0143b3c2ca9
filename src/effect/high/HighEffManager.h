#pragma once
// The high effects that a unit carries. Each fires at once or on one of the unit's messages; a frame later, and after
// its delay, it searches for targets round the unit and runs as a `StartHighEffectAction`. The unit owns the manager.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RuleEnums.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"
#include "unit/UnitComponent.h"

namespace vuror {

class BaseAction;
class MobaMessage;
struct HighEffectVo;

class HighEffManager : public UnitComponent {
public:
    /// Drops what the unit's last life has left.
    void OnInit() override;
    void OnUpdate(float deltaTime) override { UpdateHighEffCDCacheTime(deltaTime); }
    void OnStop() override;
    void OnExit() override { OnStop(); }
    /// Fires the effects that wait for the death, then clears. Cooldowns and pending starts stay.
    void OnDeath(UnitHandle attacker) override;

    /// Registers the effect, or gives a registered one this caster and point, and then starts or arms it.
    void AddHighEffect(const std::string& higheffId, int skillLevel, UnitHandle caster,
                       std::optional<Vec3> skillPosition = {});
    /// Also ends its running actions. A start that is pending still comes.
    void RemoveHighEffect(const std::string& higheffId);
    void RemoveHighEffect_Action(const std::string& higheffId) { RemoveHighEffect(higheffId); }
    /// Removes the oldest `count` effects of that kind, or all for a count of 0 or less, and tells how many.
    int ClearHighEffect(BuffType mode, int count);
    void ClearAll();
    /// Null when it is not registered.
    std::shared_ptr<HighEffectVo> GetHighEffect(std::string_view higheffId) const {
        return effectMap.ValueOr(higheffId);
    }

    /// Queues a start, if the holder's invincibility, the cooldown and chance allow, and tells whether it did.
    bool StartHighEffect(const std::shared_ptr<HighEffectVo>& effect);

    void AddAction(const std::string& higheffId, const std::shared_ptr<BaseAction>& action);
    /// Destroys every running action of the id.
    void RemoveAction(std::string_view higheffId);
    void DestroyActions();

    bool IsInHighEffCDCacheTime(std::string_view higheffId) const;
    void ResetHighEffCDCacheTime(const HighEffectVo& effect);
    void UpdateHighEffCDCacheTime(float deltaTime);
    void ClearAllHighEffCacheTime() { higheffCDCache.clear(); }

private:
    void AddHighEffect_Handler(const std::shared_ptr<HighEffectVo>& effect);
    void Arm(const HighEffectVo& effect);
    void Disarm(const HighEffectVo& effect);
    void DoTrigger(const MobaMessage& message);
    void FireEffectsArmedOn(int messageId);
    bool IsWardedOff(const HighEffectVo& effect) const;
    Routine StartAfterDelay(std::shared_ptr<HighEffectVo> effect);
    void ReleaseAll();

    OrderedMap<std::string, std::vector<Handle<BaseAction>>> mActions;
    OrderedMap<std::string, std::shared_ptr<HighEffectVo>> effectMap;
    /// Seconds of cooldown left.
    OrderedMap<std::string, float> higheffCDCache;
    /// The effects that wait for each message. The manager listens to exactly these messages.
    OrderedMap<int, std::vector<std::string>> mMessages;
};

}  // namespace vuror
