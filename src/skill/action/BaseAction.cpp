/*
 * Runs the life cycle that actions share: `Play` enters the action in `LiveActions` and calls
 * `OnPlay`, `Stop` ends the run, and `Destroy` stops it if needed, releases it and drops its
 * listeners. The flags `isPlaying`, `isStopped`, `isDestroyed`, `isStopping_` and `isDestroying_`
 * keep these steps from running twice when a hook calls back into them. The rest gives an action
 * its id, name, scene node and place.
 */
#include "skill/action/BaseAction.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <array>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "core/util/CommonUtils.h"
#include "data/PerformData.h"
#include "platform/base/Global.h"
#include "resource/CachedRes.h"
#include "skill/action/LiveActions.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

struct NodeKind {
    NodeType type;
    std::string path;
    std::string_view prefix;
};

// `CreateNode` searches this table by type, and a type without a row gets no node.
const std::array<NodeKind, 3> kNodeKinds{{
    {NodeType::SkillNode, "Prefab/Skill/SkillNode", "Action_"},
    {NodeType::EffectNode, "Prefab/Skill/EffectNode", "Effect_"},
    {NodeType::DamageNode, "Prefab/Skill/DamageNode", "Damage_"},
}};

int skill_action_id = BaseAction::ID_SKILLACTION_START;
const ResetWithProcess kReset{skill_action_id};

/// Without its namespaces.
const std::string& ClassName(const std::type_info& type) {
    // Each class name is worked out once. The returned reference stays good because an
    // `unordered_map` does not move its entries when it grows.
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
        const std::string_view qualified = readable ? readable : type.name();
        // For `vuror::BombAction` the last colon is at index 6, so the name starts at 7. Without a
        // colon `npos + 1` wraps to 0 and the whole name is kept. The text is copied here, before
        // the buffer it came from is freed.
        entry->second = qualified.substr(qualified.rfind(':') + 1);
        std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
    }
    return entry->second;
}

}  // namespace

// The counter is raised first, so the first id is `ID_SKILLACTION_START + 1`.
BaseAction::BaseAction() : actionId(++skill_action_id) {}

// A destroyed action may be played again, but not from inside its own ending. Its old node is let
// go because `CreateNode` does nothing while `mgameObject` is set.
void BaseAction::Play() {
    if (isDestroying_) return;
    const ActionRef self = KeepAlive();
    // The last run's node may still be waiting for the end of the frame.
    if (std::exchange(isDestroyed, false)) mgameObject = nullptr;
    LiveActions::Adopt(self);

    OnPlay();
    // `OnPlay` may already have destroyed the action. Going on would mark an ended action as
    // playing.
    if (isDestroyed) return;
    isPlaying = true;
    isStopped = false;
    OnActionPlay();
}

void BaseAction::Stop() {
    if (isStopped || !isPlaying || isStopping_) return;
    const ActionRef self = KeepAlive();
    // The hook still sees the action playing. One that ends the action from inside does not run a second time.
    isStopping_ = true;
    // Lowers the flag on every way out, also when `OnStop` throws. In that case `isPlaying` is
    // still true, so the action can be stopped again.
    const struct Lowered {
        bool& flag;
        ~Lowered() { flag = false; }
    } stopping{isStopping_};
    OnStop();
    isStopped = true;
    isPlaying = false;
    isActive = false;
    OnActionStop();
}

void BaseAction::Destroy() {
    if (IsEnding()) return;
    isDestroying_ = true;
    LiveActions::Release(KeepAlive());

    // A failing hook must not leave the parent waiting for ever.
    RunGuarded("ending an action", this, [this] {
        // One that ends in its `OnPlay` gets no stop hook, but may have started routines.
        if (!isPlaying) mcoroutinue.StopAllCoroutine();
        Stop();
        OnDestroy();
    });
    // Set outside the guarded block, so that they hold even if a hook failed inside it.
    isStopped = true;
    isDestroyed = true;
    isPlaying = false;
    isDestroying_ = false;

    // Must come before the callbacks are cleared, so that the listeners are still there. A later
    // replay starts without them.
    OnActionEnd();
    OnActionStartCallback.Clear();
    OnActionStopCallback.Clear();
    OnActionEndCallback.Clear();
}

// An override that skips this version leaves the routines running after a stop.
void BaseAction::OnStop() {
    mcoroutinue.StopAllCoroutine();
}

void BaseAction::OnDestroy() {
    CommonUtils::DestroyObject(mgameObject);
}

// A destroyed action starts nothing and returns an empty `Task`.
Task BaseAction::StartRoutine(Routine routine) {
    return isDestroyed ? Task() : mcoroutinue.StartCoroutine(std::move(routine));
}

bool BaseAction::IsMaster() const {
    return action_unit && action_unit->IsMaster();
}

bool BaseAction::IsFree() const {
    return action_unit && action_unit->IsFree();
}

void BaseAction::SendStart() {
    if (MaySend()) OnSendStart();
}

void BaseAction::SendEnd() {
    if (MaySend()) OnSendEnd();
}

// With type `SkillNode`, name `fire` and id 12 the node is called `Action_fire_12`. Without a
// name, `mActionName` supplies one.
void BaseAction::CreateNode(NodeType type, std::optional<std::string_view> nodeName) {
    const auto kind = std::ranges::find(kNodeKinds, type, &NodeKind::type);
    if (mgameObject || kind == kNodeKinds.end() || isDestroyed) return;

    mgameObject = Instantiate(CachedRes::loadRes(kind->path).As<Template>());
    if (nodeName) actionName = fmt::format("{}{}_{}", kind->prefix, *nodeName, actionId);
    mgameObject->SetName(mActionName());
}

Handle<Transform> BaseAction::transform() const {
    return mgameObject ? &mgameObject->transform() : nullptr;
}

// A unit's transform is fetched anew on each call. Without a unit the last one found is kept, and
// the action's own node serves only if there is none.
Handle<Transform> BaseAction::mActionTransform() {
    if (action_unit) {
        actionTransform = action_unit->transform();
    } else if (!actionTransform) {
        actionTransform = transform();
    }
    return actionTransform;
}

// Falls back to the last stored position when there is no transform, and is empty if none was ever
// set.
std::optional<Vec3> BaseAction::mActionPosition() {
    if (const Handle<Transform> place = mActionTransform()) actionPosition = place->position();
    return actionPosition;
}

// Built on first use and then kept. `typeid(*this)` gives the derived class, but a call from a
// base constructor would store the base's name for good.
const std::string& BaseAction::mActionName() const {
    if (actionName.empty()) actionName = fmt::format("Action_{}_{}", ClassName(typeid(*this)), actionId);
    return actionName;
}

bool BaseAction::IsAnchorFollowEffect(const PerformData& row) {
    return row.effect_pos_type() == EffectPosType::AnchorFollow || row.effect_pos_type() == EffectPosType::FollwEx;
}

bool BaseAction::IsDamageColliderFollow(const PerformData& row) {
    return row.isDamageColliderFollow;
}

bool BaseAction::IsUseSelfCollider(const PerformData& row) {
    return row.colliderRangeType == EffectiveRangeType::SelfCollider;
}

// A null row means no delay. If `action_id` contains `attack` and there is a unit, attack speed
// shortens the delay: 0.5 at a factor of 2 becomes 0.25.
float BaseAction::GetPerformEffectDelay(UnitHandle unit, const PerformData* row) {
    if (!row) return 0;
    const bool isAttack = row->action_id().find("attack") != std::string::npos;
    return isAttack && unit ? row->effect_delay() * (1 / unit->attack_speed_factor()) : row->effect_delay();
}

}  // namespace vuror
