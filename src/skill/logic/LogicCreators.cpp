// The creators of the ready logics and the skill logics.
#include "skill/action/ActionCreation.h"
#include "skill/logic/FaLisheQuAction.h"
#include "skill/logic/HuoYanBaoHongAction.h"
#include "skill/logic/JianRengFengBaoAction.h"
#include "skill/logic/MultiSkillAction.h"
#include "skill/logic/RenWuAction.h"
#include "skill/logic/ShanShuoAction.h"
#include "skill/logic/SiWangLiHuanAction.h"
#include "skill/logic/SimpleReadySkillAction.h"
#include "skill/logic/TuxiAction.h"

namespace vuror {

// Serves twelve logic types in ReadySkillAction. Like the other creators here it leaves out isC2P,
// so the template's default holds.
std::shared_ptr<SimpleReadySkillAction> ActionManager::SimpleReadySkill(const SkillDataKey& key, UnitHandle caster,
                                                                        const TargetList& targets,
                                                                        std::optional<Vec3> position) {
    return PlayNewSkillAction<SimpleReadySkillAction>(key, caster, targets, position);
}

// The ready logic of AnSha alone; the in-cast phase of that type goes through SimpleSkill.
std::shared_ptr<AnAhaReadyAction> ActionManager::AnShaeadySkill(const SkillDataKey& key, UnitHandle caster,
                                                                const TargetList& targets,
                                                                std::optional<Vec3> position) {
    return PlayNewSkillAction<AnAhaReadyAction>(key, caster, targets, position);
}

// The logic for Attck, Skill and AnSha. FaLisheQuAction and HuoYanBaoHongAction derive from the
// same class, so a change to SimpleSkillAction reaches them too.
std::shared_ptr<SimpleSkillAction> ActionManager::SimpleSkill(const SkillDataKey& key, UnitHandle caster,
                                                              const TargetList& targets, std::optional<Vec3> position) {
    return PlayNewSkillAction<SimpleSkillAction>(key, caster, targets, position);
}

// Takes a position as well as targets. StartSkillAction hands over both as it got them, and either
// may be absent.
std::shared_ptr<RenWuAction> ActionManager::RenWu(const SkillDataKey& key, UnitHandle caster, const TargetList& targets,
                                                  std::optional<Vec3> position) {
    return PlayNewSkillAction<RenWuAction>(key, caster, targets, position);
}

// Reached through the logic type SWCR. The action starts another skill of the caster's slot and
// passes the position on to it.
std::shared_ptr<MultiSkillAction> ActionManager::MultiSkill(const SkillDataKey& key, UnitHandle caster,
                                                            const TargetList& targets, std::optional<Vec3> position) {
    return PlayNewSkillAction<MultiSkillAction>(key, caster, targets, position);
}

// The position is a plain Vec3 and not an optional, so the caller has to deal with a missing one
// first, as StartSkillAction::PlayBlink does. No target list is set.
std::shared_ptr<ShanShuoAction> ActionManager::ShanShuo(const SkillDataKey& key, UnitHandle caster, Vec3 position) {
    return PlayNewSkillAction<ShanShuoAction>(key, caster, {}, position);
}

// Needs no aim: the action works from the caster and the row's start performs, and learns what was
// hit through OnSkillDamage.
std::shared_ptr<JianRengFengBaoAction> ActionManager::JianRengFengBao(const SkillDataKey& key, UnitHandle caster) {
    return PlayNewSkillAction<JianRengFengBaoAction>(key, caster);
}

// The cast's position is not taken here, nor by the creators below.
std::shared_ptr<TuxiAction> ActionManager::TuXi(const SkillDataKey& key, UnitHandle caster, const TargetList& targets) {
    return PlayNewSkillAction<TuxiAction>(key, caster, targets);
}

// The target list must be present, or the action destroys itself at once. Each entry gets a
// sub-cast of its own, so three targets start three sub-skills.
std::shared_ptr<SiLingMaiChongAction> ActionManager::SiLingMaiChong(const SkillDataKey& key, UnitHandle caster,
                                                                    const TargetList& targets) {
    return PlayNewSkillAction<SiLingMaiChongAction>(key, caster, targets);
}

// Only the first target is watched; losing it breaks the channel, whatever becomes of the others
// in the list.
std::shared_ptr<FaLisheQuAction> ActionManager::FaLiSheQu(const SkillDataKey& key, UnitHandle caster,
                                                          const TargetList& targets) {
    return PlayNewSkillAction<FaLisheQuAction>(key, caster, targets);
}

// Its action differs from the one above only in breakDistance, so a change to the watch affects
// both.
std::shared_ptr<JinDianLianJieAction> ActionManager::JinDianLianJie(const SkillDataKey& key, UnitHandle caster,
                                                                    const TargetList& targets) {
    return PlayNewSkillAction<JinDianLianJieAction>(key, caster, targets);
}

// Every reported hit starts a routine of its own that lands it one to four times; four landings
// span about 1.5 seconds. Hits reported close together therefore overlap.
std::shared_ptr<HuoYanBaoHongAction> ActionManager::HuoYanBaoHong(const SkillDataKey& key, UnitHandle caster,
                                                                  const TargetList& targets) {
    return PlayNewSkillAction<HuoYanBaoHongAction>(key, caster, targets);
}

// The logic type for this action is spelled SiWangLianHua; StartSkillAction::PlayLogic joins the
// two names.
std::shared_ptr<SiWangLiHuanAction> ActionManager::SiWangLiHuan(const SkillDataKey& key, UnitHandle caster,
                                                                const TargetList& targets) {
    return PlayNewSkillAction<SiWangLiHuanAction>(key, caster, targets);
}

// In the ready phase this type shares SimpleReadySkill, while its cast has an action of its own.
std::shared_ptr<MorphSpecialAction> ActionManager::AnMorphSpecialSkill(const SkillDataKey& key, UnitHandle caster,
                                                                       const TargetList& targets) {
    return PlayNewSkillAction<MorphSpecialAction>(key, caster, targets);
}

}  // namespace vuror
