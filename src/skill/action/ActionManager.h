/*
 * Declares static functions without state of their own: a few checks on units and target lists,
 * and the creators that start skills, performs, damage, buffs and high effects. Creators given a
 * `SkillDataKey` and a target list take the caster before the list, while those given a
 * `higheffId` take the list first. `PlayNew` runs `Play` before it returns, so a field that
 * `OnPlay` reads must be set in the creator's `fill` step and not on the returned pointer. A null
 * result is an ordinary outcome and has to be tested before use.
 */
#pragma once
// Where every action is made. A creator checks its arguments, then makes the action, plays it and returns it; it
// returns null, silently, when a check fails or the battle is being torn down. The action may have ended before it is
// returned, and it runs on when the caller drops it. Each group of creators is defined beside its classes.

#include <memory>
#include <optional>
#include <string>

#include "data/SkillDataKey.h"
#include "platform/base/Math.h"
#include "skill/action/TargetList.h"

namespace vuror {

// The action classes are only named here, since a `std::shared_ptr` to an incomplete class can be
// declared, copied and dropped. A caller that reads a field or calls a method of the result must
// include the header of that class. A creator with a new return class needs that class named in
// this list.
class AddBuffAction;
class AddDataBagAction;
class AnAhaReadyAction;
class AttachBombAction;
class AttachBuffAction;
// Needed for `DataUpdate`, whose inline body can return null while the class is still incomplete.
class BaseAction;
// Not a return type: it appears below only inside `Handle`, as the high effect handed to a
// perform.
class BaseHighEffAction;
// The return class shared by the creators from `Missile` to `SputteringLink`. Their callers see
// this class and not the concrete one, so a creator can change what it makes without touching
// them.
class BasePerformAction;
class BecomeDeadAction;
class CharacterEffectAction;
class CharmAction;
class ChengMoAction;
class ClearAllBuffAction;
class ClearHalfBuffAction;
class ConjureSkillAction;
class DamageAction;
class DataChangeAction;
class DingShenAction;
class EndSkillAction;
class FaLisheQuAction;
class FanShangAction;
class FangYuAction;
class FengBaoZhiYanAction;
class FlyingkickAction;
class FrozenAction;
class GeDangAction;
class GuangHuanAction;
class HitAction;
class HitSkillAction;
class HuiGuangFanZhaoAction;
class HuoYanBaoHongAction;
class ImprisonmentAction;
class JiFeiAction;
class JianRengFengBaoAction;
class JinDianLianJieAction;
class JingHuaAction;
class MoFaMianYiAction;
class MorphSpecialAction;
class MultiSkillAction;
class OccoecatioAction;
class PerformAction;
class PetrifactionAction;
class PlayAnimAction;
class PlayEffectAction;
class PlayEffectPerformAction;
class QuSanAction;
class ReadySkillAction;
class RemoveBuffAction;
class RenWuAction;
class RepleAction;
class ScreenEffectAction;
class ShakeCameraAction;
class ShanShuoAction;
class ShengMingHuDunAction;
class SiLingMaiChongAction;
class SiWangLiHuanAction;
class SimpleAction;
class SimpleHighEffectAction;
class SimpleReadySkillAction;
class SimpleSkillAction;
class SputteringAction;
class StartBuffAction;
class StartHighEffectAction;
class StartPassiveSkillAction;
class StartSkillAction;
class StartSkillCritAction;
class StopSkillAction;
class TauntAction;
class TuxiAction;
class WeiyiAction;
class WoundAction;
class WuDiAction;
class XiXueAction;
class YunXuanAction;

/// Whether the unit is there and alive.
bool IsLiveUnit(UnitHandle unit);

// Has static members only, so no instance is needed. The groups of creators differ in what they
// demand, and a failed demand gives null with no message. When an action does not appear, compare
// the arguments with the demands of its group first.
class ActionManager {
public:
    // Looks at the list and not at the units in it: a missing list and an empty one fail, while a
    // list that holds one dead unit passes. The null test must stand first, since
    // `targets->empty()` would otherwise go through a null list. A caller that needs live units
    // has to put each one through the other overload.
    static bool IsTargetUnitValid(const TargetList& targets) { return targets && !targets->empty(); }
    /// Alive, and neither a tower nor a home.
    static bool IsTargetUnitValid(UnitHandle unit);
    // False for a null unit. Whether the unit is alive is not tested here, so use `IsLiveUnit` as
    // well where that matters.
    static bool CheckMaster(UnitHandle unit);

    // Skill phases (skill/action/SkillCreators.cpp). They need a live caster and a valid skill id.

    static std::shared_ptr<ReadySkillAction> ReadySkill(const SkillDataKey& key, UnitHandle caster,
                                                        const TargetList& targets, std::optional<Vec3> position = {},
                                                        bool isC2P = true);
    // `position` stands before `isC2P`, so a caller that changes only the flag still has to fill
    // the gap: `StartSkill(key, caster, targets, {}, false)`.
    static std::shared_ptr<StartSkillAction> StartSkill(const SkillDataKey& key, UnitHandle caster,
                                                        const TargetList& targets, std::optional<Vec3> position = {},
                                                        bool isC2P = true);
    // Takes the arguments of `StartSkill` in the same order, so a caller can choose between the
    // two without rebuilding them. The results are pointers to different classes, so one variable
    // for both needs a common base.
    static std::shared_ptr<StartSkillCritAction> StartSkillCrit(const SkillDataKey& key, UnitHandle caster,
                                                                const TargetList& targets,
                                                                std::optional<Vec3> position = {}, bool isC2P = true);
    // Has neither targets nor position, which makes `isC2P` the third argument here and the fifth
    // in `StartSkill`.
    static std::shared_ptr<StartPassiveSkillAction> StartPassiveSkill(const SkillDataKey& key, UnitHandle caster,
                                                                      bool isC2P = true);
    // Needs a live caster like the rest of the group. A stop asked for after the caster's death
    // gives null and plays nothing, so cleanup for a dead unit cannot rely on it.
    static std::shared_ptr<StopSkillAction> StopSkill(const SkillDataKey& key, UnitHandle caster, bool isC2P = true);
    // For a caster that has died the result is null, as with `StopSkill`. A caller that means to
    // wait for the end must test the pointer first, or it waits for an action that was never made.
    static std::shared_ptr<EndSkillAction> EndSkill(const SkillDataKey& key, UnitHandle caster, bool isC2P = true);
    /// Takes a dead caster and an empty list, but not a missing one.
    static std::shared_ptr<HitSkillAction> HitSkill(const SkillDataKey& key, UnitHandle caster,
                                                    const TargetList& targets, bool isC2P = true);

    // Skill logics (skill/logic/LogicCreators.cpp), with the same needs.

    static std::shared_ptr<SimpleReadySkillAction> SimpleReadySkill(const SkillDataKey& key, UnitHandle caster,
                                                                    const TargetList& targets,
                                                                    std::optional<Vec3> position = {});
    // The function and its class are spelled differently, so a search for one name does not find
    // the other.
    static std::shared_ptr<AnAhaReadyAction> AnShaeadySkill(const SkillDataKey& key, UnitHandle caster,
                                                            const TargetList& targets,
                                                            std::optional<Vec3> position = {});
    // Has no `isC2P`, and neither do the other creators of this group, so the caller cannot choose
    // that flag. `PlayNewSkillAction` uses true when it is given none.
    static std::shared_ptr<SimpleSkillAction> SimpleSkill(const SkillDataKey& key, UnitHandle caster,
                                                          const TargetList& targets, std::optional<Vec3> position = {});
    static std::shared_ptr<RenWuAction> RenWu(const SkillDataKey& key, UnitHandle caster, const TargetList& targets,
                                              std::optional<Vec3> position = {});
    // One call gives one action however long the list is: three units in `targets` still come back
    // as a single pointer.
    static std::shared_ptr<MultiSkillAction> MultiSkill(const SkillDataKey& key, UnitHandle caster,
                                                        const TargetList& targets, std::optional<Vec3> position = {});
    // `position` is a plain `Vec3`, so the caller must have a real point. An optional position has
    // to be tested and unpacked first, because no value of this argument means that there is none.
    static std::shared_ptr<ShanShuoAction> ShanShuo(const SkillDataKey& key, UnitHandle caster, Vec3 position);
    // Takes neither targets nor a position: the key and the caster are all that a caller can
    // choose.
    static std::shared_ptr<JianRengFengBaoAction> JianRengFengBao(const SkillDataKey& key, UnitHandle caster);
    // No position can stand in for the targets, so even a single unit has to be wrapped in a list.
    static std::shared_ptr<TuxiAction> TuXi(const SkillDataKey& key, UnitHandle caster, const TargetList& targets);
    // From here to `AnMorphSpecialSkill` the creators take a list and no position. The live test
    // of this group is on the caster, so it says nothing about units in `targets` that died before
    // the call.
    static std::shared_ptr<SiLingMaiChongAction> SiLingMaiChong(const SkillDataKey& key, UnitHandle caster,
                                                                const TargetList& targets);
    static std::shared_ptr<FaLisheQuAction> FaLiSheQu(const SkillDataKey& key, UnitHandle caster,
                                                      const TargetList& targets);
    static std::shared_ptr<JinDianLianJieAction> JinDianLianJie(const SkillDataKey& key, UnitHandle caster,
                                                                const TargetList& targets);
    static std::shared_ptr<HuoYanBaoHongAction> HuoYanBaoHong(const SkillDataKey& key, UnitHandle caster,
                                                              const TargetList& targets);
    static std::shared_ptr<SiWangLiHuanAction> SiWangLiHuan(const SkillDataKey& key, UnitHandle caster,
                                                            const TargetList& targets);
    static std::shared_ptr<MorphSpecialAction> AnMorphSpecialSkill(const SkillDataKey& key, UnitHandle caster,
                                                                   const TargetList& targets);

    // Performs (skill/action/SkillCreators.cpp). They need a valid perform id and, unless said, a live caster.

    static std::shared_ptr<PerformAction> PlayPerform(const SkillDataKey& key, const std::string& performId,
                                                      UnitHandle caster, const TargetList& targets = {},
                                                      std::optional<Vec3> position = {}, bool isRecord = true);
    /// Takes a dead caster.
    static std::shared_ptr<PerformAction> PlayPerformMustntLive(const SkillDataKey& key, const std::string& performId,
                                                                UnitHandle caster, const TargetList& targets = {},
                                                                std::optional<Vec3> position = {}, bool isRecord = true,
                                                                Handle<BaseHighEffAction> highEffAction = {});
    // Unlike `PlayPerform`, it has no default for `targets` and no `isRecord`, so exchanging one
    // for the other means changing the arguments too.
    static std::shared_ptr<SimpleAction> Simple(const SkillDataKey& key, const std::string& performId,
                                                UnitHandle caster, const TargetList& targets,
                                                std::optional<Vec3> position = {});
    /// The action is the hit unit's, which may be dead.
    static std::shared_ptr<HitAction> Hit(const SkillDataKey& key, const std::string& performId, UnitHandle hitUnit,
                                          UnitHandle caster);

    // Animations and effects (presentation/effect/EffectCreators.cpp).

    static std::shared_ptr<PlayAnimAction> PlayAnim(const std::string& performId, UnitHandle unit,
                                                    bool isRecord = true);
    /// The unit may be null or dead.
    static std::shared_ptr<PlayEffectAction> PlayEffect(const std::string& performId, UnitHandle unit,
                                                        std::optional<Vec3> position = {},
                                                        std::optional<Vec3> rotation = {}, bool isRecord = true);
    // `effectIds` is a single string in spite of the plural. `triggerType` is a plain int, so the
    // compiler accepts any number and gives no help with a wrong one.
    static std::shared_ptr<CharacterEffectAction> PlayCharacterEffect(const std::string& effectIds, UnitHandle unit,
                                                                      int triggerType);
    // The unit is a required argument here, in contrast to `ScreenEffect`, which has none.
    static std::shared_ptr<ShakeCameraAction> ShakeCamera(const std::string& higheffId, UnitHandle unit);
    // No unit is passed in. An action whose `action_unit` stays empty answers false to both
    // `BaseAction::IsMaster` and `BaseAction::IsFree`.
    static std::shared_ptr<ScreenEffectAction> ScreenEffect(const std::string& higheffId);

    // Damage, death and projectiles (effect/damage/DamageCreators.cpp, effect/projectile/ProjectileCreators.cpp).

    static std::shared_ptr<DamageAction> AddDamage(const SkillDataKey& key, const std::string& performId,
                                                   UnitHandle caster, const TargetList& targets);
    /// A summoned caster's wounds and changes are its summoner's.
    static std::shared_ptr<WoundAction> Wound(UnitHandle target, UnitHandle caster, float finalDamage,
                                              const IdList& damageIds, const std::string& skillId, bool isC2P = true);
    // The target comes first and the caster second, as in `Wound`. Both have the same type, so
    // swapped arguments still compile and exchange the two roles. `isReverse` has no default and
    // must be stated at each call.
    static std::shared_ptr<DataChangeAction> BuffChange(UnitHandle target, UnitHandle caster, const IdList& damageIds,
                                                        bool isReverse, bool isC2P = true);
    // The third argument alone selects this overload, as the other parameters are the same. It
    // saves a caller with one damage id from building a list.
    static std::shared_ptr<DataChangeAction> BuffChange(UnitHandle target, UnitHandle caster,
                                                        const std::string& damageId, bool isReverse, bool isC2P = true);
    /// Where a peer would be told of new attributes. It makes no action.
    static std::shared_ptr<BaseAction> DataUpdate(UnitHandle /*unit*/) { return nullptr; }
    // The order is the reverse of `Wound`: the unit that causes the death comes first. When A
    // kills B, the calls are `Wound(B, A, ...)` and `BecomeDead(A, B)`. Both handles have the same
    // type, so the compiler does not notice a mix-up.
    static std::shared_ptr<BecomeDeadAction> BecomeDead(UnitHandle killer, UnitHandle dying);
    // `caster` comes before `target`, the opposite of `Wound`. In a creator built on
    // `PlayNewPerform` the perform id is tested before the teardown test in `PlayNew`, and either
    // failure gives the same null, so the result does not tell the caller which one it was.
    static std::shared_ptr<BasePerformAction> Missile(const SkillDataKey& key, const std::string& performId,
                                                      UnitHandle caster, UnitHandle target,
                                                      std::optional<Vec3> position = {});
    // Takes one `target` handle, where `Link` takes a list.
    static std::shared_ptr<BasePerformAction> LinkMissile(const SkillDataKey& key, const std::string& performId,
                                                          UnitHandle caster, UnitHandle target,
                                                          std::optional<Vec3> position = {});
    // The target is stored in the `fill` step, ahead of `Play`, so the bomb knows it when `OnPlay`
    // runs. Setting it on the returned pointer would be too late for that.
    static std::shared_ptr<BasePerformAction> Bomb(const SkillDataKey& key, const std::string& performId,
                                                   UnitHandle caster, UnitHandle target,
                                                   std::optional<Vec3> position = {});
    static std::shared_ptr<BasePerformAction> Bullet(const SkillDataKey& key, const std::string& performId,
                                                     UnitHandle caster, UnitHandle target,
                                                     std::optional<Vec3> position = {});
    // A function, although its name ends like those of the classes: it returns a
    // `BasePerformAction`.
    static std::shared_ptr<BasePerformAction> ChongZhuangAction(const SkillDataKey& key, const std::string& performId,
                                                                UnitHandle caster, UnitHandle target,
                                                                std::optional<Vec3> position = {});
    // The caller supplies `distanceToTarget`, which stands between `caster` and `target`, so a
    // call to `Missile` cannot be turned into this one by changing the name alone. It is passed by
    // value, so it stays the distance at the time of the call even if the target moves afterwards.
    static std::shared_ptr<BasePerformAction> ParabolaMissile(const SkillDataKey& key, const std::string& performId,
                                                              UnitHandle caster, float distanceToTarget,
                                                              UnitHandle target, std::optional<Vec3> position = {});
    // Follows the argument order of `ParabolaMissile` and not that of `Bomb`: the distance comes
    // before the target.
    static std::shared_ptr<BasePerformAction> MissileBomb(const SkillDataKey& key, const std::string& performId,
                                                          UnitHandle caster, float distanceToTarget, UnitHandle target,
                                                          std::optional<Vec3> position = {});
    // Has no position, so the target unit is the only destination a caller can name.
    static std::shared_ptr<BasePerformAction> AbsorbMissile(const SkillDataKey& key, const std::string& performId,
                                                            UnitHandle caster, UnitHandle target);
    // Takes a list where `Missile` takes one unit. The caster still comes before the targets, the
    // reverse of the creators that start from a `higheffId`.
    static std::shared_ptr<BasePerformAction> Link(const SkillDataKey& key, const std::string& performId,
                                                   UnitHandle caster, const TargetList& targets,
                                                   std::optional<Vec3> position = {});
    // A position that is left out arrives as an empty optional and not as the point 0, 0, 0, so
    // code that reads it must test it first.
    static std::shared_ptr<BasePerformAction> FenLieJian(const SkillDataKey& key, const std::string& performId,
                                                         UnitHandle caster, const TargetList& targets,
                                                         std::optional<Vec3> position = {});
    // Takes a list but no position, so a caller that has only a point cannot use it.
    static std::shared_ptr<BasePerformAction> DragonMissile(const SkillDataKey& key, const std::string& performId,
                                                            UnitHandle caster, const TargetList& targets);
    // Takes no target at all. `position` is optional but has no default, so a call without a place
    // must say so with `{}`.
    static std::shared_ptr<BasePerformAction> Darts(const SkillDataKey& key, const std::string& performId,
                                                    UnitHandle caster, std::optional<Vec3> position);
    // `highEffAction` has no default, unlike in `PlayPerformMustntLive`, so a caller names the
    // high effect or passes an empty handle on purpose.
    static std::shared_ptr<BasePerformAction> SputteringMissile(const SkillDataKey& key, const std::string& performId,
                                                                UnitHandle caster, const TargetList& targets,
                                                                Handle<BaseHighEffAction> highEffAction);
    // Has the parameters and the return type of `SputteringMissile`, so a caller can switch
    // between the two by name alone.
    static std::shared_ptr<BasePerformAction> SputteringLink(const SkillDataKey& key, const std::string& performId,
                                                             UnitHandle caster, const TargetList& targets,
                                                             Handle<BaseHighEffAction> highEffAction);
    // Starts from a `higheffId` and not from a skill key, so the list comes before the caster here
    // and after it in `SputteringMissile`.
    static std::shared_ptr<SputteringAction> Sputtering(const std::string& higheffId, const TargetList& targets,
                                                        UnitHandle caster);
    static std::shared_ptr<ConjureSkillAction> ConjureSkill(const std::string& higheffId, const TargetList& targets,
                                                            UnitHandle caster);
    // Needs an actual point, as `ShanShuo` does, and takes no target list.
    static std::shared_ptr<FlyingkickAction> Flyingkick(const std::string& higheffId, UnitHandle caster, Vec3 position);

    // Buffs and high effects (effect/buff/BuffCreators.cpp). They need a valid id.

    static std::shared_ptr<AddBuffAction> AddBuff(const std::string& buffId, int skillLevel, UnitHandle target,
                                                  UnitHandle caster, bool isC2P = true);
    // `unit` is the only unit passed, where `AddBuff` names a target and a caster separately.
    static std::shared_ptr<StartBuffAction> StartBuff(const std::string& buffId, int skillLevel, UnitHandle unit,
                                                      bool isC2P = true);
    // `layers` has no default and must not be forgotten: `RemoveBuff(id, target, caster, false)`
    // still compiles, because false converts to a `layers` of 0 and `isC2P` keeps its default of
    // true.
    static std::shared_ptr<RemoveBuffAction> RemoveBuff(const std::string& buffId, UnitHandle target, UnitHandle caster,
                                                        int layers, bool isC2P = true);
    // `owner` is separate from `unit` and is an empty handle when left out. A call that changes
    // only `isC2P` has to fill both gaps before it: `StartHighEffect(id, 1, targets, unit, {}, {},
    // false)`.
    static std::shared_ptr<StartHighEffectAction> StartHighEffect(const std::string& higheffId, int skillLevel,
                                                                  const TargetList& targets, UnitHandle unit,
                                                                  std::optional<Vec3> position = {},
                                                                  UnitHandle owner = {}, bool isC2P = true);
    // Has no level, position or owner, so a caller that must hand one of these on needs
    // `StartHighEffect`.
    static std::shared_ptr<SimpleHighEffectAction> SimpleHighEffect(const std::string& higheffId,
                                                                    const TargetList& targets, UnitHandle caster);

    // These also need a valid target list.
    static std::shared_ptr<YunXuanAction> YunXuan(const std::string& higheffId, const TargetList& targets,
                                                  UnitHandle caster);
    // A valid list in this group is one that passes `IsTargetUnitValid(targets)`: it is there and
    // has at least one entry. Nothing in that test looks at the entries themselves.
    static std::shared_ptr<JiFeiAction> JiFei(const std::string& higheffId, const TargetList& targets,
                                              UnitHandle caster);
    static std::shared_ptr<RepleAction> Reple(const std::string& higheffId, const TargetList& targets,
                                              UnitHandle caster);
    // Takes no position, so a caller that has a point to pass cannot do it through this call.
    static std::shared_ptr<WeiyiAction> Weiyi(const std::string& higheffId, const TargetList& targets,
                                              UnitHandle caster);
    // The caster does not count as a target by itself. An effect meant for the caster still needs
    // a list with that unit in it, since an empty list is refused.
    static std::shared_ptr<WuDiAction> WuDi(const std::string& higheffId, const TargetList& targets, UnitHandle caster);
    static std::shared_ptr<MoFaMianYiAction> MoFaMianYi(const std::string& higheffId, const TargetList& targets,
                                                        UnitHandle caster);
    static std::shared_ptr<DingShenAction> DingShen(const std::string& higheffId, const TargetList& targets,
                                                    UnitHandle caster);
    static std::shared_ptr<ChengMoAction> ChengMo(const std::string& higheffId, const TargetList& targets,
                                                  UnitHandle caster);
    static std::shared_ptr<PetrifactionAction> Petrifaction(const std::string& higheffId, const TargetList& targets,
                                                            UnitHandle caster);
    // Takes a `higheffId`, while `AddBuff` takes a `buffId`. Both are plain strings, so the
    // compiler does not catch one passed for the other.
    static std::shared_ptr<AttachBuffAction> AttachBuff(const std::string& higheffId, const TargetList& targets,
                                                        UnitHandle caster);
    static std::shared_ptr<ShengMingHuDunAction> ShengMingHuDun(const std::string& higheffId, const TargetList& targets,
                                                                UnitHandle caster);
    static std::shared_ptr<OccoecatioAction> Occoecatio(const std::string& higheffId, const TargetList& targets,
                                                        UnitHandle caster);
    static std::shared_ptr<FrozenAction> Frozen(const std::string& higheffId, const TargetList& targets,
                                                UnitHandle caster);
    static std::shared_ptr<CharmAction> Charm(const std::string& higheffId, const TargetList& targets,
                                              UnitHandle caster);
    static std::shared_ptr<TauntAction> Taunt(const std::string& higheffId, const TargetList& targets,
                                              UnitHandle caster);
    // The id is a `higheffId` although the name speaks of a perform. A `performId` would compile
    // here just as well.
    static std::shared_ptr<PlayEffectPerformAction> PlayEffectPerform(const std::string& higheffId,
                                                                      const TargetList& targets, UnitHandle caster);
    static std::shared_ptr<HuiGuangFanZhaoAction> HuiGuangFanZhao(const std::string& higheffId,
                                                                  const TargetList& targets, UnitHandle caster);
    static std::shared_ptr<ClearAllBuffAction> ClearAllBuff(const std::string& higheffId, const TargetList& targets,
                                                            UnitHandle caster);
    static std::shared_ptr<ClearHalfBuffAction> ClearHalfBuff(const std::string& higheffId, const TargetList& targets,
                                                              UnitHandle caster);

    // These also need a caster that is a valid target.
    static std::shared_ptr<FangYuAction> FangYu(const std::string& higheffId, UnitHandle caster);
    // The caster must pass `IsTargetUnitValid(caster)`, which is stricter than `IsLiveUnit`. A
    // live tower or home passes the live test but gets null here, while any other live unit gets
    // through.
    static std::shared_ptr<GeDangAction> GeDang(const std::string& higheffId, const TargetList& targets,
                                                UnitHandle caster);
    static std::shared_ptr<FanShangAction> FanShang(const std::string& higheffId, const TargetList& targets,
                                                    UnitHandle caster);
    static std::shared_ptr<XiXueAction> XiXue(const std::string& higheffId, const TargetList& targets,
                                              UnitHandle caster);
    // The function and its class differ in the case of one letter, and C++ names are
    // case-sensitive.
    static std::shared_ptr<GuangHuanAction> Guanghuan(const std::string& higheffId, const TargetList& targets,
                                                      UnitHandle caster);
    static std::shared_ptr<ImprisonmentAction> Imprisonment(const std::string& higheffId, const TargetList& targets,
                                                            UnitHandle caster);
    static std::shared_ptr<JingHuaAction> JingHua(const std::string& higheffId, const TargetList& targets,
                                                  UnitHandle caster);
    static std::shared_ptr<QuSanAction> QuSan(const std::string& higheffId, const TargetList& targets,
                                              UnitHandle caster);
    static std::shared_ptr<FengBaoZhiYanAction> FengBaoZhiYan(const std::string& higheffId, const TargetList& targets,
                                                              UnitHandle caster);
    // Not called like `Bomb`: it takes a `higheffId` with a list and no skill key, and it returns
    // its own class instead of `BasePerformAction`.
    static std::shared_ptr<AttachBombAction> AttachBomb(const std::string& higheffId, const TargetList& targets,
                                                        UnitHandle caster);
    // Three things must hold, as for the creators above it: a valid id, a valid list and a caster
    // that is a valid target. When one fails there is no action, so the caller has nothing to stop
    // or destroy.
    static std::shared_ptr<AddDataBagAction> AddDataBag(const std::string& higheffId, const TargetList& targets,
                                                        UnitHandle caster);
};

}  // namespace vuror
