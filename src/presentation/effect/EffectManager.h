#pragma once
// The unit component that shows the unit's body, birth, rebirth and death effects, and holds all its perform effects so
// that they end when it stops.

#include <memory>
#include <string>
#include <vector>

#include "unit/UnitComponent.h"

namespace vuror {

class BaseAction;
class PlayEffectAction;
enum class EffectTriggerType;

class EffectManager : public UnitComponent {
public:
    /// Destroys the effects of an earlier life: a unit is not stopped when it goes back to its pool.
    void OnInit() override;
    void OnStart() override;
    void OnStop() override;
    void OnDeath(UnitHandle attacker) override;

    /// Null for an id that is not valid.
    std::shared_ptr<PlayEffectAction> StartEffect(const std::string& performId);
    void AddEffect(std::shared_ptr<BaseAction> action);
    void RemoveEffect(const BaseAction& action);
    size_t effectCount() const { return mEffects.size(); }

private:
    void ShowEffect(EffectTriggerType trigger);

    int startCount = 0;
    std::vector<std::shared_ptr<BaseAction>> mEffects;
};

}  // namespace vuror
