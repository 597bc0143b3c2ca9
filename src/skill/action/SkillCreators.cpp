// The creators of the skill phases and of the performs that are no projectiles.
#include "skill/action/ActionCreation.h"
#include "skill/action/EndSkillAction.h"
#include "skill/action/HitAction.h"
#include "skill/action/HitSkillAction.h"
#include "skill/action/PerformAction.h"
#include "skill/action/ReadySkillAction.h"
#include "skill/action/SimpleAction.h"
#include "skill/action/StartSkillAction.h"
#include "skill/action/StopSkillAction.h"

namespace vuror {

// Hands everything to the shared template and makes no check of its own.
std::shared_ptr<ReadySkillAction> ActionManager::ReadySkill(const SkillDataKey& key, UnitHandle caster,
                                                            const TargetList& targets, std::optional<Vec3> position,
                                                            bool isC2P) {
    return PlayNewSkillAction<ReadySkillAction>(key, caster, targets, position, isC2P);
}

// Also the way a logic casts a sub-skill: SubCastAction::SubCast calls it with the other skill's
// key, so that skill then runs by its own logic type.
std::shared_ptr<StartSkillAction> ActionManager::StartSkill(const SkillDataKey& key, UnitHandle caster,
                                                            const TargetList& targets, std::optional<Vec3> position,
                                                            bool isC2P) {
    return PlayNewSkillAction<StartSkillAction>(key, caster, targets, position, isC2P);
}

// Takes the same arguments as the normal start, but the action it makes plays performs straight
// from the row and skips the logic type.
std::shared_ptr<StartSkillCritAction> ActionManager::StartSkillCrit(const SkillDataKey& key, UnitHandle caster,
                                                                    const TargetList& targets,
                                                                    std::optional<Vec3> position, bool isC2P) {
    return PlayNewSkillAction<StartSkillCritAction>(key, caster, targets, position, isC2P);
}

std::shared_ptr<StartPassiveSkillAction> ActionManager::StartPassiveSkill(const SkillDataKey& key, UnitHandle caster,
                                                                          bool isC2P) {
    // The first empty braces mean no target list at all, which TargetList keeps apart from an
    // empty list; the second mean no position.
    return PlayNewSkillAction<StartPassiveSkillAction>(key, caster, {}, {}, isC2P);
}

// The end phase is aimed at nothing, so it takes neither targets nor a position.
std::shared_ptr<EndSkillAction> ActionManager::EndSkill(const SkillDataKey& key, UnitHandle caster, bool isC2P) {
    return PlayNewSkillAction<EndSkillAction>(key, caster, {}, {}, isC2P);
}

std::shared_ptr<StopSkillAction> ActionManager::StopSkill(const SkillDataKey& key, UnitHandle caster, bool isC2P) {
    // Sets only the flag, as the stop action works on the caster alone: it interrupts whatever is
    // being cast, whichever key it was given.
    return PlayNewForSkill<StopSkillAction>(key, caster, [&](StopSkillAction& stop) { stop.is_c2p = isC2P; });
}

std::shared_ptr<HitSkillAction> ActionManager::HitSkill(const SkillDataKey& key, UnitHandle caster,
                                                        const TargetList& targets, bool isC2P) {
    // An absent list is refused, but a present list with no entries passes, since the test looks
    // at the optional and not at its size. The caster need not be alive.
    if (!caster || !targets || !StringUtils::CheckValid(key.mSkillID)) return nullptr;
    // The lambda captures the arguments by reference, so it must run before this call returns and
    // must not be kept.
    return PlayNew<HitSkillAction>(caster, [&](HitSkillAction& hit) {
        hit.skillKey = key;
        hit.targetEntity = targets;
        hit.is_c2p = isC2P;
    });
}

// The usual way to play a perform; the result is null when the caster is not live. Use the variant
// below when the perform has to play after the caster's death as well.
std::shared_ptr<PerformAction> ActionManager::PlayPerform(const SkillDataKey& key, const std::string& performId,
                                                          UnitHandle caster, const TargetList& targets,
                                                          std::optional<Vec3> position, bool isRecord) {
    return IsLiveUnit(caster) ? PlayPerformMustntLive(key, performId, caster, targets, position, isRecord) : nullptr;
}

// A living caster is accepted as well as a dead one; only a null one is refused.
// JianRengFengBaoAction plays its follow-up through here, so the follow-up is not refused when the
// caster died during the storm.
std::shared_ptr<PerformAction> ActionManager::PlayPerformMustntLive(const SkillDataKey& key,
                                                                    const std::string& performId, UnitHandle caster,
                                                                    const TargetList& targets,
                                                                    std::optional<Vec3> position, bool isRecord,
                                                                    Handle<BaseHighEffAction> highEffAction) {
    if (!caster) return nullptr;
    return PlayNewPerform<PerformAction>(key, performId, caster, [&](PerformAction& perform) {
        perform.targetEntity = targets;
        perform.targetPosition = position;
        perform.isRecordAction = isRecord;
        perform.highEffAction = highEffAction;
    });
}

std::shared_ptr<SimpleAction> ActionManager::Simple(const SkillDataKey& key, const std::string& performId,
                                                    UnitHandle caster, const TargetList& targets,
                                                    std::optional<Vec3> position) {
    // The same rule as in PlayPerform: a caster that is not live gets no perform.
    if (!IsLiveUnit(caster)) return nullptr;
    return PlayNewPerform<SimpleAction>(key, performId, caster, [&](SimpleAction& perform) {
        perform.targetEntity = targets;
        perform.targetPosition = position;
    });
}

// The unit that was hit plays this perform, so it goes where the other creators pass the caster,
// and the one who struck is kept in casterUnit. Only the hit unit is checked, and only for null: a
// dead one is accepted, and so is a null caster.
std::shared_ptr<HitAction> ActionManager::Hit(const SkillDataKey& key, const std::string& performId, UnitHandle hitUnit,
                                              UnitHandle caster) {
    if (!hitUnit) return nullptr;
    return PlayNewPerform<HitAction>(key, performId, hitUnit, [&](HitAction& hit) { hit.casterUnit = caster; });
}

}  // namespace vuror
