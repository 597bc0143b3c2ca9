#pragma once
// A beam through the centres of its targets, dead or alive, drawn with the line renderers of the perform's effect.

#include "effect/projectile/ProjectileAction.h"
#include "platform/render/LineRenderer.h"

namespace vuror {

enum class LinkType { None = 0, LinkWithTarget = 1, LinkWithTargetAndSelf = 2 };

/// `effectParam1` is its `LinkType`. A row without time or delay lasts until it is stopped.
class LinkAction : public BasePerformAction {
public:
    TargetList targetEntity;
    /// Where the effect is played.
    Vec3 targetPosition;

private:
    void OnPlay() override;
    void doAction() override;
    Routine Link_Coroutine();
    std::vector<Handle<LineRenderer>> mLineRenders() const;
    void SetLinkTargets(LineRenderer& lineRenderer) const;

    std::shared_ptr<PlayEffectAction> effectAction;
};

}  // namespace vuror
