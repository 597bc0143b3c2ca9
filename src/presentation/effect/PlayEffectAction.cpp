/*
 * Drives a perform effect by one routine, `Run`, from its delay to its end. `OnPlay` looks up the
 * row, signs in with the unit's `EffectManager` and builds a hidden node with the spawned effect
 * under it; `Run` then waits, reveals the node, plays the sound and applies the body flags. The
 * unit, the node or the spawned effect can be absent at a later step, so the steps check their
 * handles again. A stop only leads to a delayed `Destroy`, and `OnDestroy` gives everything back
 * and may start a follow-up perform.
 */
#include "presentation/effect/PlayEffectAction.h"

#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "core/util/StringUtils.h"
#include "data/PerformData.h"
#include "effect/area/HitDetector.h"
#include "effect/damage/ColliderChecker.h"
#include "effect/damage/DamageAction.h"
#include "platform/base/Random.h"
#include "presentation/effect/EffectManager.h"
#include "presentation/effect/EffectPlayer.h"
#include "scripting/Util.h"
#include "skill/Skill.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kFollowInterval = 0.033f;
constexpr float kDefaultFadeSeconds = 0.2f;

// The scripts' numbers, read again for as long as they are 0.
int m_CountEnemyLimit = 0;
int m_MaxRandomLimit = 0;
const ResetWithProcess kReset{m_CountEnemyLimit, m_MaxRandomLimit};

int Limit(int& kept, std::string_view variable) {
    if (kept == 0) kept = Util::LuaInt(Util::GetVariable(variable));
    return kept;
}

/// In a crowded battle most of the player's effects stay silent.
bool IsSoundLimited(UnitHandle unit) {
    if (!unit || !unit->isPlayer() || !Util::LuaBool(Util::GetVariable("PlaySoundLimit.IsActive"))) return false;
    const int crowd = Limit(m_CountEnemyLimit, "PlaySoundLimit.CountEnemy");
    if (MapManager::Instance().GetAllLivedEnemies() <= crowd) return false;
    // Only a draw of 0 is heard: with a limit of 4 the draws are 0 to 3, so about one sound in
    // four plays. The cosmetic generator keeps these draws out of the game's own random sequence.
    return Random::Cosmetic().Range(0, Limit(m_MaxRandomLimit, "PlaySoundLimit.MaxRandom")) != 0;
}

}  // namespace

void PlayEffectAction::OnCreate() {
    // Listens from creation on, so that an interruption during the delay is heard. `OnDestroy`
    // removes the same pair.
    EntityMessageManager::AddListener(EntityMessageType::Entity_Skill_Interrupted,
                                      {this, &PlayEffectAction::OnSkillInterrupted});
}

void PlayEffectAction::OnPlay() {
    data = PerformDataMgr::Instance().GetVo(performId);
    if (!data || (action_unit && action_unit->IsHideEffect())) return Destroy();

    if (action_unit) holder_ = action_unit->effectManager();
    if (holder_) holder_->AddEffect(shared_from_this());

    CreateNode(NodeType::EffectNode, performId);
    if (StringUtils::CheckValid(data->effect_id())) SpawnEffect();
    // Hidden before it is placed, so nothing shows during the delay.
    mgameObject->SetActive(false);
    Place();
    StartRoutine(Run());
}

void PlayEffectAction::SpawnEffect() {
    effectTrans = MapManager::SpawnEffect(data->effect_id());
    // A failed spawn does not end the action: its timing and body flags still run.
    if (!effectTrans) return;
    effectTrans->SetParent(transform(), Keep::LocalPose);
    effectTrans->ResetLocalPose();
    mEffectPlayer = effectTrans->object().GetOrAddComponent<EffectPlayer>();
}

// Sets the node's pose by the row's placement. `FollwEx` has no branch here, because `Reveal` and
// `FollowUnit` position it.
void PlayEffectAction::Place() {
    Transform& node = *transform();
    const EffectPosType placement = data->effect_pos_type();
    if (placement == EffectPosType::DragPos) {
        return node.SetLocalPose(effectPosition + data->offset(), FromEuler(effectRoation + data->rotationOffset()),
                                 kOne);
    }
    if (!action_unit) return;

    Handle<Transform> bone;
    Vec3 boneOffset;
    action_unit->GetBone(static_cast<BoneAnchorType>(data->effect_anchor()), bone, boneOffset);
    const Transform& body = action_unit->transform();
    // A unit without the anchor bone uses its own transform instead.
    if (!bone) bone = body;

    if (placement == EffectPosType::AnchorNotFollow) {
        // The node is not put under the bone, so the pose is worked out from world values. The
        // row's offset turns with the body: one along its forward axis always lies ahead of the
        // unit.
        node.SetLocalPose(bone->position() + boneOffset + body.DirectionToWorld(data->offset()),
                          FromEuler(body.eulerAngles() + data->rotationOffset()), kOne);
    } else if (placement == EffectPosType::AnchorFollow) {
        // Under the bone the offsets count along the bone's axes, and the node moves with it from
        // here on.
        node.SetParent(bone, Keep::LocalPose);
        node.SetLocalPose(boneOffset + data->offset(), FromEuler(data->rotationOffset()), kOne);
    }
}

Routine PlayEffectAction::Run() {
    const float delay = GetPerformEffectDelay(action_unit, data.get());
    if (delay > 0) co_await Seconds{delay};
    // From here an interrupted skill no longer cancels the effect.
    isPlayed = true;
    // The node may have been destroyed during the delay.
    if (!mgameObject) {
        Destroy();
        co_return;
    }

    Reveal();
    // Must come after `Reveal`, since an effect that is not active in the hierarchy gets no sound.
    PlaySound();
    if (IsUseSelfCollider(*data)) AttachSelfCollider();
    ApplyBodyFlags();

    // With a time of 0 and a spawned effect, the body step runs at once and the action lives on
    // until it is stopped or destroyed. With a time of 2, both come after two seconds. Without a
    // spawned effect there is nothing to keep, so a time of 0 ends the action too.
    const bool staysUntilStopped = data->effect_time() <= 0 && effectTrans;
    if (!staysUntilStopped) co_await Seconds{data->effect_time()};
    DestroyBody();
    if (!staysUntilStopped) Destroy();
}

void PlayEffectAction::Reveal() {
    switch (data->effect_pos_type()) {
        case EffectPosType::FollwEx:
            // The routine's first step is a frame away, and the effect must not show at the origin until then.
            if (action_unit) transform()->SetPosition(action_unit->position() + data->offset());
            StartRoutine(FollowUnit());
            break;
        case EffectPosType::AnchorNotFollow:
            // The unit may have moved during the delay.
            Place();
            break;
        case EffectPosType::AnchorFollow:
        case EffectPosType::DragPos: break;
        // For other placements the node stays hidden, while `Run` goes on with its timing.
        default: return;
    }
    mgameObject->SetActive(true);
}

Routine PlayEffectAction::FollowUnit() {
    // Ends the whole effect as soon as the unit dies or goes. Only the position is followed, not
    // the rotation.
    while (mgameObject && action_unit && action_unit->isLive()) {
        transform()->SetPosition(action_unit->position() + data->offset());
        co_await Seconds{kFollowInterval};
    }
    Destroy();
}

void PlayEffectAction::PlaySound() {
    if (!effectTrans || !effectTrans->object().activeInHierarchy() || IsSoundLimited(action_unit)) return;
    // Reaches `EffectPlayer::Play` on the spawned effect, which tells its listeners.
    effectTrans->object().CallByName("Play");
}

void PlayEffectAction::AttachSelfCollider() {
    // The effect holds the damage action weakly, so it may have ended during the delay.
    const std::shared_ptr<DamageAction> damage = damageAction.lock();
    if (!damage || !damage->colliderChecker() || !gameObject()) return;
    const Handle<HitDetector> hitDetector = gameObject()->GetComponentInChildren<HitDetector>();
    if (!hitDetector) return;
    hitDetector->onTargetIn = {damage->colliderChecker().get(), &ColliderChecker::OnTriggerEntered};
    hitDetector->onTargetOut = {damage->colliderChecker().get(), &ColliderChecker::OnTriggerLeft};
}

void PlayEffectAction::ApplyBodyFlags() {
    if (data->body_dispear() && action_unit) action_unit->HideSelf();
    if (data->body_dissolve() && action_unit) action_unit->Dissolve(data->effect_time());
}

void PlayEffectAction::DestroyBody() {
    if (!data->body_destroy() || !action_unit || action_unit->isBuilding()) return;
    action_unit->FacadeAnimController().ForceNormalized(1);
    // A unit that is alive by now keeps its place; only a dead one is removed.
    if (!action_unit->isLive()) action_unit->RemoveSelf(0);
}

bool PlayEffectAction::IsHaveParticleCloseTime() const {
    return data && data->particleClose_time > 0;
}

void PlayEffectAction::Fade() {
    if (IsEnding()) return;
    // A close time of 1.5 destroys the action after 1.5 seconds; a row without one gets the
    // default 0.2.
    StartRoutine(DestroyAfter(IsHaveParticleCloseTime() ? data->particleClose_time : kDefaultFadeSeconds));
}

Routine PlayEffectAction::DestroyAfter(float seconds) {
    co_await Seconds{seconds};
    Destroy();
}

void PlayEffectAction::OnDestroy() {
    if (holder_) holder_->RemoveEffect(*this);
    // The routines stop before the effect is despawned, since `Run` still uses it.
    mCoroutineManager().StopAllCoroutine();
    if (effectTrans) MapManager::Instance().DespawnEffect(effectTrans);
    BaseAction::OnDestroy();
    ShowDestroyEffect();
    EntityMessageManager::RemoveListener(EntityMessageType::Entity_Skill_Interrupted,
                                         {this, &PlayEffectAction::OnSkillInterrupted});
}

void PlayEffectAction::ShowDestroyEffect() {
    // Also reached when the effect is cut short. A row without a valid end perform starts nothing,
    // as `PlayEffect` refuses the id.
    if (data) ActionManager::PlayEffect(data->endPerformId, action_unit);
}

void PlayEffectAction::OnSkillInterrupted(const MobaMessage& message) {
    // Cancels only an effect still in its delay, and only if the interrupted skill of the same
    // unit lists this perform among its start actions.
    if (isPlayed || !action_unit || message.UnitID() != action_unit->unique_id) return;
    const Handle<Skill> attack = action_unit->getAttackById(message.Param().ToText());
    if (attack && std::ranges::count(Each(attack->start_actions()), performId) > 0) Destroy();
}

}  // namespace vuror
