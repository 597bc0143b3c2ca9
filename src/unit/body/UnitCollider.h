#pragma once
// The unit component for the unit's physical presence: its colliders, its layer, the team in its object's name, and
// where the parts of its body are.

#include <string>

#include "core/TeamType.h"
#include "platform/base/Math.h"
#include "unit/UnitComponent.h"
#include "unit/UnitEnums.h"

namespace vuror {

class UnitCollider : public UnitComponent {
public:
    void OnInit() override;
    void OnStart() override { EnableCollider(true); }
    void OnStop() override;

    /// The character controller and the capsule.
    void EnableCollider(bool enabled);

    /// Records the team that `RevertTeam` goes back to.
    TeamType InitTeam();
    void SetTeam(TeamType teamType);
    void RevertTeam() { SetTeam(sourceTeamType); }

    void InitLayer();
    void ChangeLayer(const std::string& layerName);
    void RevertLayer();

    float GetHeight() const;
    Vec3 GetCenter() const { return GetBone(BoneAnchorType::Center); }
    Vec3 GetTop() const { return GetBone(BoneAnchorType::Top); }
    Vec3 GetFeet() const { return GetBone(BoneAnchorType::None); }
    /// The unit's own transform stands in for a bone that it lacks.
    void GetBone(BoneAnchorType type, Handle<Transform>& bone, Vec3& offset) const;
    Vec3 GetBone(BoneAnchorType type) const;

    /// At once, unless it may not turn or nearly faces the target already.
    void TurnToTarget(Handle<Transform> target);
    void TurnToTarget(Vec3 point);
    void setDirection(Vec3 direction) { moveDirection = direction; }
    Vec3 getDirection() const { return moveDirection; }
    void StopRotation();

    void SetPosition(Vec3 position, Quat rotation);
    // Through the character controller, when there is one.
    void Move(Vec3 motion);
    void SimpleMove(Vec3 velocity);

private:
    void SizeSelectCollider();

    TeamType sourceTeamType = TeamType::LM;
    int sourceLayer = 0;
    Vec3 moveDirection;
};

}  // namespace vuror
