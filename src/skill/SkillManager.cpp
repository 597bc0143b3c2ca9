/*
 * Builds a unit's skills from its three id lists, files them by id and slot, and answers lookups
 * from those indexes. `owned_` holds the objects, while the shelves and maps hold only handles, so
 * `ClearSkills` has to empty them all together. A lookup by slot goes from the slot to its shown
 * id and from there to the skill, which lets a replacement change one string and move no object.
 * The filtered id lists are caches, filled on first read. Running actions are listed by skill id,
 * again as handles, and are destroyed along with the skills.
 */
#include "skill/SkillManager.h"

#include <algorithm>

#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "platform/os/KeyValueStore.h"
#include "scripting/ScriptFacades.h"
#include "scripting/Util.h"
#include "skill/Skill.h"
#include "skill/SkillFactory.h"
#include "skill/action/BaseAction.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// The centre seat's first skill is lent by the hero at this team index, and so on.
constexpr int kFirstLenderTeamIndex = 2;
constexpr int kSkillLevel = 1;
constexpr float kSpeedWithoutCooldown = 10000;

/// Calls `visit(id, position)` for the valid ids.
template <class Visit>
void ForEachValid(std::span<const std::string> ids, Visit visit) {
    // The position counts invalid ids too, so a gap in the list does not shift the slots behind
    // it: after one invalid id, the next valid one gets position 1.
    for (size_t i = 0; i < ids.size(); ++i) {
        if (StringUtils::CheckValid(ids[i])) visit(ids[i], static_cast<int>(i));
    }
}

// Needed because a replacement can make two slots show the same id.
void AddOnce(SkillManager::Ids& ids, const std::string& id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

// Defined here and not in the header, where `Skill` is only declared: `owned_` needs the complete
// type to delete its skills.
SkillManager::SkillManager() = default;
SkillManager::~SkillManager() = default;

void SkillManager::OnInit() {
    CreateSkills();
    if (self->isPlayer()) self->SortPlayerSkills();
}

void SkillManager::CreateSkills() {
    // Clearing first lets this run again on a unit that already has skills; otherwise the old ids
    // would make `File` refuse the new objects.
    ClearSkills();
    const auto create = [this](const std::string& id) {
        return SkillFactory::CreateSkill(id, self->skin, kSkillLevel, self->jinjie, self);
    };
    ForEachValid(self->attacks, [&](const std::string& id, int position) {
        AddSkillToMap(SkillQueueType::ActorAttack, create(id), position);
    });
    CreateActorSkills();
    ForEachValid(self->cskills, [&](const std::string& id, int position) {
        AddSkillToMap(SkillQueueType::CommonSkill, create(id), position);
    });
}

void SkillManager::CreateActorSkills() {
    // A copy, so that the span handed to the loop stays valid even if the unit's own list changes
    // while skills are being created.
    const Ids ids = self->skills;
    const int count = static_cast<int>(ids.size());
    const SkillQueueType kind =
        self->pos == HeroCombatType::Center ? SkillQueueType::MainSkill : SkillQueueType::ActorSkill;
    ForEachValid(ids, [&](const std::string& id, int position) {
        auto skill = SkillFactory::CreateSkill(id, self->skin, kSkillLevel, AdvancementOfSkill(position), self);
        // For a unit with a hero, the last id of the list gets the list's length as its slot,
        // whatever its row says: of four ids, the one at position 3 gets slot 4.
        if (skill && self->hero_id != 0 && position == count - 1) skill->SetSkillIndex(count);
        AddSkillToMap(kind, std::move(skill), position);
    });
}

// A unit without a hero uses its own value. In the centre seat each skill takes the value of its
// lender, so position 0 reads team index 2 and position 1 reads 3; in other seats all skills share
// the unit's own hero. A hero that the scripts do not find counts as 0.
int SkillManager::AdvancementOfSkill(int position) const {
    if (self->hero_id == 0) return self->jinjie;

    const bool isOpponent = self->playerType != PlayerType::Me;
    ScriptTableRef hero;
    if (self->pos == HeroCombatType::Center) {
        const int teamIndex = position + kFirstLenderTeamIndex;
        hero = isOpponent ? LuaModelTools::Get_targetHero_by_teamindex(KeyValueStore::GetInt("TargetRoleId"), teamIndex)
                          : LuaModelTools::Get_heroData_ByTeamIndex(teamIndex);
    } else {
        hero = isOpponent ? LuaModelTools::Get_targetHeroData_By_heroId_X(self->hero_id)
                          : LuaModelTools::Get_heroData_byHeroId(self->hero_id);
    }
    return hero ? Util::LuaInt(Value(hero)["jinjielevel"]) : 0;
}

void SkillManager::ClearSkills() {
    // The skills are told while their handles are still filed and the objects alive.
    // `m_dicMainSkills` is not walked, since its skills are in `skills_` as well and would be
    // destroyed twice.
    for (const SkillsById* filed : {&skills_.byId, &attacks_.byId, &dicCommonSkillObjects}) {
        for (const Handle<Skill> skill : filed->values()) skill->Destroy();
    }
    DestroyActions();

    skills_ = {};
    attacks_ = {};
    dicCommonSkillObjects.clear();
    m_dicMainSkills.clear();
    for (Ids* cache : {&mShowSkills, &mShowAttacks, &mUnlockSkills, &mInitiativeSkills, &mPassiveSkills})
        cache->clear();
    // One of them may be in mid-call.
    for (std::unique_ptr<Skill>& skill : std::exchange(owned_, {})) ReleaseAfterFrame(std::move(skill));
}

// A refused skill dies with the parameter. Filing before the move is sound because moving the
// pointer leaves the object where it is, so the new handles stay good.
void SkillManager::AddSkillToMap(SkillQueueType kind, std::unique_ptr<Skill> skill, int position) {
    if (skill && skill->skillIndex() >= 0 && File(kind, *skill, position)) owned_.push_back(std::move(skill));
}

// The id must be new to its shelf or map. A repeated attack is refused silently, a repeated actor
// or main skill with an error line.
bool SkillManager::File(SkillQueueType kind, Skill& skill, int position) {
    const std::string& id = skill.skillMainId();
    if (kind == SkillQueueType::CommonSkill) return dicCommonSkillObjects.Add(id, skill);
    if (kind == SkillQueueType::ActorAttack) {
        if (attacks_.byId.Contains(id)) return false;
        // An attack slot shows its last attack, a skill slot its first skill.
        attacks_.File(skill, position).shownId = id;
        return true;
    }

    if (skills_.byId.Contains(id)) {
        ClientLogger::Error(" error AddSkill :  {} {}", id, skill.skillIndex());
        return false;
    }
    const bool isMain = kind == SkillQueueType::MainSkill;
    // Main skills are filed by their place in the id list, actor skills by their own slot number.
    // Actor skills with equal numbers share a slot, and the first one is shown.
    skills_.File(skill, isMain ? position : skill.skillIndex());
    if (isMain) m_dicMainSkills.Add(id, skill);
    return true;
}

void SkillManager::RemoveSkillFromMap(SkillQueueType kind, Handle<Skill> skill, int position) {
    if (!skill) {
        ClientLogger::Error(" error RemoveSkillFromMap :  ");
    } else if (kind == SkillQueueType::CommonSkill) {
        dicCommonSkillObjects.Erase(skill->skillMainId());
    } else if (Shelf& shelf = kind == SkillQueueType::ActorAttack ? attacks_ : skills_;
               shelf.byId.Erase(skill->skillMainId())) {
        shelf.slots.erase(kind == SkillQueueType::MainSkill ? position : skill->skillIndex());
    }
}

// Creates the slot on first use. The slot is returned so that the caller can change which skill it
// shows.
SkillManager::Slot& SkillManager::Shelf::File(Skill& skill, int index) {
    Slot& slot = slots[index];
    if (slot.skills.empty()) slot.shownId = skill.skillMainId();
    slot.skills.emplace_back(skill);
    byId.Add(skill.skillMainId(), skill);
    return slot;
}

std::string SkillManager::Shelf::ShownId(int slot) const {
    const auto found = slots.find(slot);
    return found == slots.end() ? std::string() : found->second.shownId;
}

SkillManager::Ids SkillManager::Shelf::ShownIds() const {
    Ids ids;
    // The map is sorted by slot number, which gives the id lists their order.
    for (const auto& [index, slot] : slots) ids.push_back(slot.shownId);
    return ids;
}

bool SkillManager::Shelf::Replace(const std::string& sourceId, const std::string& targetId) {
    const Handle<Skill> source = byId.ValueOr(sourceId);
    // With no source to replace, an empty shelf or one that already has the target counts as
    // success, and nothing changes.
    if (!source) return byId.empty() || byId.Contains(targetId);
    if (const auto slot = slots.find(source->skillIndex()); slot != slots.end()) slot->second.shownId = targetId;
    return true;
}

void SkillManager::ReplaceSkill(const std::string& sourceId, const std::string& targetId) {
    if (skills_.Replace(sourceId, targetId)) return;
    ClientLogger::Error(" ReplaceSkill Error : sourceId = {} Cannot Find!!", sourceId);
}

void SkillManager::ReplaceAttack(const std::string& sourceId, const std::string& targetId) {
    if (attacks_.Replace(sourceId, targetId)) return;
    ClientLogger::Error(" ReplaceAttack Error : sourceId = {} Cannot Find!!", sourceId);
}

void SkillManager::StartPassiveSkill() {
    // The exchange sets the flag and yields its old value, so only the first call casts until
    // `OnStop` clears it.
    if (!std::exchange(isPassiveSkilStart, true)) ReConjurePassiveSkill();
}

void SkillManager::ReConjurePassiveSkill() {
    if (!self || !self->CanUpdate()) return;
    // Loops over a copy, because a cast that rebuilds the skills would clear the cached list under
    // the loop.
    for (const std::string& id : Ids(PassiveSkills())) {
        if (isSkillEnabled(getSkillById(id))) self->Conjure(id, nullptr, std::nullopt);
    }
}

// The actor and main skills win over a common skill of the same id. Attacks are not searched.
Handle<Skill> SkillManager::getSkillById(std::string_view skillId) const {
    const Handle<Skill> skill = skills_.byId.ValueOr(skillId);
    return skill ? skill : dicCommonSkillObjects.ValueOr(skillId);
}

Handle<Skill> SkillManager::getAttackById(std::string_view skillId) const {
    return attacks_.byId.ValueOr(skillId);
}

Handle<Skill> SkillManager::getSkillByIndex(int slot) const {
    return skills_.byId.ValueOr(skills_.ShownId(slot));
}

Handle<Skill> SkillManager::getAttackByIndex(int slot) const {
    return getAttackById(attacks_.ShownId(slot));
}

namespace {

// Turns the shelf's mark for an unknown slot, an empty id, into no value.
std::optional<std::string> UnlessEmpty(std::string id) {
    return id.empty() ? std::nullopt : std::optional(std::move(id));
}

}  // namespace

std::optional<std::string> SkillManager::getSkillIdByIndex(int slot) const {
    return UnlessEmpty(skills_.ShownId(slot));
}

std::optional<std::string> SkillManager::getAttackIdByIndex(int slot) const {
    return UnlessEmpty(attacks_.ShownId(slot));
}

std::optional<std::vector<Handle<Skill>>> SkillManager::getSkillsByIndex(int slot) const {
    const auto found = skills_.slots.find(slot);
    if (found == skills_.slots.end()) return std::nullopt;
    return found->second.skills;
}

int SkillManager::getSkillIndexById(std::string_view skillId) const {
    const Handle<Skill> skill = getSkillById(skillId);
    return skill ? skill->skillIndex() : -1;
}

int SkillManager::getAttackIndexById(std::string_view skillId) const {
    const Handle<Skill> attack = getAttackById(skillId);
    return attack ? attack->skillIndex() : -1;
}

const SkillManager::Ids& SkillManager::ShowSkills() {
    // An empty list means "not built yet", so a unit that shows no skills simply builds it again
    // on each read.
    if (mShowSkills.empty()) mShowSkills = skills_.ShownIds();
    return mShowSkills;
}

const SkillManager::Ids& SkillManager::ShowAttacks() {
    if (mShowAttacks.empty()) mShowAttacks = attacks_.ShownIds();
    return mShowAttacks;
}

const SkillManager::Ids& SkillManager::ShownSkillsWhere(Ids& cache, bool (*matches)(Handle<Skill>)) {
    if (!cache.empty()) return cache;
    for (const std::string& id : ShowSkills()) {
        // The handle is null when a slot shows an id that is not filed, so each predicate must
        // test it before use.
        if (matches(skills_.byId.ValueOr(id))) AddOnce(cache, id);
    }
    return cache;
}

const SkillManager::Ids& SkillManager::UnlockSkills() {
    // Accepts every shown id; unlike `ShowSkills`, it drops repeats.
    return ShownSkillsWhere(mUnlockSkills, [](Handle<Skill>) { return true; });
}

const SkillManager::Ids& SkillManager::InitiativeSkills() {
    return ShownSkillsWhere(mInitiativeSkills, [](Handle<Skill> skill) { return skill && skill->IsInitiativeSkill(); });
}

const SkillManager::Ids& SkillManager::PassiveSkills() {
    return ShownSkillsWhere(mPassiveSkills, [](Handle<Skill> skill) { return skill && skill->IsPassive(); });
}

SkillManager::Ids SkillManager::ActiveInitiativeSkills() {
    // Filters a copy, because whether a skill can be cast changes from moment to moment while the
    // cache must keep all initiative skills.
    Ids castable = InitiativeSkills();
    std::erase_if(castable, [this](const std::string& id) {
        const Handle<Skill> skill = getSkillById(id);
        return !skill || !skill->CheckCondition();
    });
    return castable;
}

// Takes an id out of the cached list only; the skill stays filed. Team index 2 removes the first
// entry and 3 the second, while an index outside the list does nothing. The size check also builds
// the list before it is cut.
void SkillManager::RemoveInitiativeSkills(int teamIndex) {
    const int position = teamIndex - kFirstLenderTeamIndex;
    if (position < 0 || position >= std::ssize(InitiativeSkills())) return;
    mInitiativeSkills.erase(mInitiativeSkills.begin() + position);
}

float SkillManager::GetSkillCDTime(std::string_view skillId) const {
    const Handle<Skill> skill = getSkillById(skillId);
    return skill ? skill->CD() : 0;
}

float SkillManager::GetPublicCDTime(std::string_view skillId) const {
    const Handle<Skill> skill = getSkillById(skillId);
    return skill ? skill->public_cd() : 0;
}

float SkillManager::GetPublicEachMagic(std::string_view skillId) const {
    const Handle<Skill> skill = getSkillById(skillId);
    // Keeps the sign of the rows, so a price of 30 mana reads as -30.
    return skill ? skill->GetCostValue(SkillCostType::Mp) : 0;
}

float SkillManager::GetCDSpeed(std::string_view skillId) const {
    const float cooldown = GetSkillCDTime(skillId);
    // A cooldown of 5 gives 0.2. The fixed value avoids a division by zero and also answers for
    // ids that are not filed.
    return cooldown > 0 ? 1 / cooldown : kSpeedWithoutCooldown;
}

void SkillManager::AddAction(std::string_view skillId, const std::shared_ptr<BaseAction>& action) {
    // Only a handle is kept, so the list does not prolong the action's life and its entries have
    // to be tested before use.
    if (action) mActions[skillId].emplace_back(action.get());
}

void SkillManager::RemoveAction(std::string_view skillId, const BaseAction& action) {
    std::vector<Handle<BaseAction>>* actions = mActions.Find(skillId);
    if (!actions) return;
    // From the back: the front gathers the childless actions of old casts, which never end by themselves.
    const auto listed = std::find(actions->rbegin(), actions->rend(), Handle<BaseAction>(action));
    // The base of a reverse iterator lies one past the element it refers to, so `std::prev` is
    // needed to erase the match itself: for B in A, B, C, the base points at C.
    if (listed != actions->rend()) actions->erase(std::prev(listed.base()));
}

void SkillManager::DestroyAction(std::string_view skillId) {
    std::vector<Handle<BaseAction>>* actions = mActions.Find(skillId);
    if (!actions) return;
    // The list is emptied before the first `Destroy`, so an action that calls `RemoveAction` on
    // its way out finds nothing to erase and cannot disturb this loop.
    for (const Handle<BaseAction> action : std::exchange(*actions, {})) {
        if (action) action->Destroy();
    }
}

// Empties every list but leaves the ids as keys, ready for later actions.
void SkillManager::DestroyActions() {
    for (const std::string& skillId : mActions.keys()) DestroyAction(skillId);
}

}  // namespace vuror
