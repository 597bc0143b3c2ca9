/*
 * Carries a unit's buffs from the first layer to the last. An add is checked by `Admits`, stacked
 * or recorded in `doAddBuff_All`, and applied by `doBuff_Master`, which the update runs again for
 * buffs that repeat. Removal lowers the layers, reverts them, and tears the record down with the
 * last one. Applying or reverting can kill the holder, and death clears the buffs in the middle of
 * the running call, so the code asks `Holds` again after such steps.
 */
#include "effect/buff/BuffManager.h"

#include <algorithm>
#include <ranges>

#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/util/MathUtils.h"
#include "core/util/StringUtils.h"
#include "data/RowReader.h"
#include "effect/buff/BuffActions.h"
#include "effect/buff/BuffVo.h"
#include "effect/high/HighEffManager.h"
#include "platform/base/Json.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/DataChangeManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr int kUnlimitedLayers = 0;

/// The control state that the row sets, or null.
CharaState* StateOf(Entity& holder, const BuffData& row) {
    if (row.buff_state <= 0 || row.buff_state >= Entity::kStateCount) return nullptr;
    return &holder.states()[row.buff_state];
}

// The two special values are negative and must be told apart before the plain minimum. With 5
// layers held, half removes 2 and a request for 9 removes 5. Half of a single layer is 0, which
// the caller takes as nothing to remove.
int LayersToRemove(int asked, int held) {
    if (asked == BuffManager::kAllLayers) return held;
    if (asked == BuffManager::kHalfTheLayers) return held / 2;
    return std::min(asked, held);
}

}  // namespace

void BuffManager::OnInit() {
    DestroyActions();
    for (const auto& [id, buff] : buffList) {
        // A record adds its state once, whatever its layers, so the state is taken back once per
        // record.
        if (CharaState* state = StateOf(*self, *buff->data)) state->Remove();
    }
    buffList.clear();
}

void BuffManager::OnUpdate(float deltaTime) {
    if (!buffList.empty() && self->IsMaster()) doUpdateBuff_Master(deltaTime);
}

// Compares the record and not just the id, because the id may have been dropped and added anew
// during a call.
bool BuffManager::Holds(const BuffVo& buff) const {
    const Record* held = buffList.Find(buff.buff_id);
    return held && held->get() == &buff;
}

void BuffManager::AddBuff_Local(const std::string& buffId, int skillLevel, UnitHandle caster) {
    if (!StringUtils::CheckValid(buffId)) return;
    const auto row = BuffDataMgr::Instance().GetVo(buffId, skillLevel);
    if (!row) return ClientLogger::Error("{} {} 找不到数据!", self->name(), buffId);
    if (Admits(buffId, *row)) doAddBuff_All(buffId, skillLevel, caster);
}

bool BuffManager::Admits(const std::string& buffId, const BuffData& row) const {
    if (!DataChangeManager::CheckStates(self, row.conditions)) {
        ClientLogger::Warn("{} {} 不生效，因为目标不处于设定的状态", self->name(), buffId);
        return false;
    }
    if (row.isDebuff() && self->WuDi().IsInState()) {
        ClientLogger::Warn("{} {} 不生效，因为目标处于无敌状态", self->name(), buffId);
        return false;
    }
    // Chance comes last, so a buff refused above draws no random number.
    return MathUtils::Rand(row.probability);
}

// With a cap of 3, adds bring the layers to 1, 2 and 3; a fourth changes the caster but neither
// restarts the period nor applies the row. With a cap of 1, a second add just sets the caster and
// restarts the period. The other adds go on to apply the row once for the new layer.
void BuffManager::doAddBuff_All(const std::string& buffId, int skillLevel, UnitHandle caster) {
    Record buff = buffList.ValueOr(buffId);
    if (buff) {
        buff->casterUnit = caster;
        const int cap = buff->data->max_layers;
        if (cap == 1) return buff->Reset();
        if (cap != kUnlimitedLayers && buff->layer >= cap) return;
        ++buff->layer;
        buff->Reset();
    } else {
        buff = BuffVo::Create(buffId, skillLevel, caster);
        if (!buff) return;
        // Listed before it is applied, since `Holds` and `DoBuff` look for it there.
        buffList.Add(buffId, buff);
        if (CharaState* state = StateOf(*self, *buff->data)) state->Add();
    }
    doBuff_Master(buff, skillLevel);
    if (Holds(*buff)) SendMsg(BattleMessageType::Battle_Action_AddBuff, *buff);
}

void BuffManager::doBuff_Master(Record buff, int skillLevel) {
    if (!self->IsMaster()) return;
    BuffData& row = *buff->data;
    row.SetSkillLevel(skillLevel);

    if (const auto running = buffActionList.ValueOr(buff->buff_id)) {
        running->Play();
    } else {
        ActionManager::StartBuff(buff->buff_id, skillLevel, self);
    }

    if (const auto change = self->dataChange()) {
        change->doBuffWoundAction(row.damage_ids, row.skill_level, buff->casterUnit);
    }
    // The damage may have killed the holder.
    if (!Holds(*buff)) return;

    if (const auto highEffects = self->highEffManager()) {
        for (const std::string& id : Each(row.higheff_ids)) {
            highEffects->AddHighEffect(id, row.skill_level, buff->casterUnit);
        }
    }
    AddAttachedBuff(*buff);
}

void BuffManager::AddAttachedBuff(const BuffVo& buff) {
    const BuffData& row = *buff.data;
    if (!StringUtils::CheckValid(row.attach_buff)) return;
    // The caller's `Record` keeps this row alive while its address is on the stack.
    attaching_.push_back(&row);
    RunGuarded("attaching a buff", this, [&] {
        if (WouldLoopForEver(row.attach_buff)) return;
        ActionManager::AddBuff(row.attach_buff, row.skill_level, self, buff.casterUnit);
    });
    attaching_.pop_back();
}

// Looks from the innermost row outwards. A capped row ends the chain by itself, because
// `doAddBuff_All` stops at its cap. If A and B attach each other without caps, the stack is A, B
// when A is asked for again, and the walk finds it. With a cap of 3 on B, it stops at B and lets
// the add through.
bool BuffManager::WouldLoopForEver(const std::string& attachedId) const {
    for (const auto& row : std::ranges::reverse_view(attaching_)) {
        if (row->max_layers != kUnlimitedLayers) return false;
        if (row->buff_id == attachedId) return true;
    }
    return false;
}

void BuffManager::doUpdateBuff_Master(float deltaTime) {
    std::vector<Record> over;
    for (const Record& buff : buffList.values()) {
        if (!Holds(*buff)) continue;
        buff->OnUpdate(deltaTime);
        // The end is tested before the period. With a `buff_time` of 3, an `effective_time` of 1
        // and steps of 0.5, the buff repeats at 1, 2 and 3 and ends at 3.5, since the duration
        // must be exceeded.
        if (buff->IsOver()) {
            over.push_back(buff);
            continue;
        }
        // A buff on a tower or a home has no running action, and does not repeat.
        if (buff->IsEffective() && buff->IsTimeUp() && buffActionList.Contains(buff->buff_id)) {
            buff->Reset();
            doBuff_Master(buff, buff->data->skill_level);
        }
    }
    for (const Record& buff : over) OnBuffEnd(buff->buff_id);
}

void BuffManager::RemoveBuff_Local(const std::string& buffId, int reduce_layers) {
    const Record buff = buffList.ValueOr(buffId);
    if (!buff) return;
    const int layers = LayersToRemove(reduce_layers, buff->layer);
    if (layers > 0) doRemoveBuff_All(buff, layers);
}

void BuffManager::doRemoveBuff_All(Record buff, int layers) {
    // Lowered before the revert: if that kills the holder, the nested removal sees just the layers
    // that are left. Taking 2 of 5 leaves 3 for it, so no layer is reverted twice.
    buff->layer -= layers;
    doRevertBuff_Master(*buff, layers);
    // A revert that kills the holder has removed the other layers.
    if (buff->layer > 0 || !Holds(*buff)) return;

    const BuffData& row = *buff->data;
    if (const auto highEffects = self->highEffManager()) {
        for (const std::string& id : Each(row.higheff_ids)) highEffects->RemoveHighEffect(id);
    }
    // This record is still listed, but with 0 layers. Two buffs that attach each other therefore
    // do not remove each other in a circle: the request that comes back finds nothing to take.
    RemoveBuff_Local(row.attach_buff, kAllLayers);
    if (CharaState* state = StateOf(*self, row)) state->Remove();
    DestroyAction(buff->buff_id);
    buffList.Erase(buff->buff_id);
    SendMsg(BattleMessageType::Battle_Action_RemoveBuff, *buff);
}

void BuffManager::doRevertBuff_Master(const BuffVo& buff, int layers) {
    const BuffData& row = *buff.data;
    // A buff that repeats is not reverted, even when its row asks for it. For the others, one
    // reversed call answers the one that each layer made when it was added.
    if (!row.revert || buff.IsEffective() || !self->IsMaster() || !self->dataChange()) return;
    for (int i = 0; i < layers; ++i) {
        self->dataChange()->doBuffWoundAction(row.damage_ids, row.skill_level, buff.casterUnit, true);
    }
}

int BuffManager::ClearBuff(BuffType mode, int count) {
    if (mode != BuffType::Buff && mode != BuffType::Debuff) return 0;
    // The ids are picked first, because a removal changes the list and can take attached buffs
    // with it. The result counts the picks and not those extra buffs.
    std::vector<std::string> ids;
    for (const auto& [id, buff] : buffList) {
        if (buff->data->gain_type == mode && (count <= 0 || std::ssize(ids) < count)) ids.push_back(id);
    }
    for (const std::string& id : ids) RemoveBuff_Local(id, kAllLayers);
    return static_cast<int>(ids.size());
}

void BuffManager::OnBuffEnd(const std::string& buffId) {
    ActionManager::RemoveBuff(buffId, self, self, kAllLayers);
}

void BuffManager::Clear() {
    mCoroutineManager.StopAllCoroutine();
    DestroyBuffs();
}

void BuffManager::DestroyBuffs() {
    for (const std::string& id : buffList.keys()) OnBuffEnd(id);
}

bool BuffManager::IsShowBuff(std::string_view buffId) {
    return RowReader::Find("SysSkillBuffVo", buffId).Get<int>("show_icon") == 1;
}

std::vector<std::string> BuffManager::GetShowBuffs() const {
    std::vector<std::string> ids = buffList.keys();
    std::erase_if(ids, [](const std::string& id) { return !IsShowBuff(id); });
    return ids;
}

void BuffManager::DoBuff(const std::string& buffId, const std::shared_ptr<StartBuffAction>& action) {
    const Record buff = buffList.ValueOr(buffId);
    if (!action || !buff) return;
    // Asked before `AddAction` below registers the id, so the first play gets the effects; later
    // plays get them again just when `isReaptPerform` is 1.
    if (!buffActionList.Contains(buffId) || buff->data->isReaptPerform == 1) {
        for (const std::string& id : Each(buff->data->performids)) {
            if (StringUtils::CheckValid(id)) action->AddAction(ActionManager::PlayEffect(id, self));
        }
    }
    AddAction(buffId, action);
}

void BuffManager::AddAction(const std::string& buffId, const std::shared_ptr<StartBuffAction>& action) {
    if (action && !action->IsDestroyed()) buffActionList.Add(buffId, action);
}

void BuffManager::DestroyAction(std::string_view buffId) {
    const auto action = buffActionList.ValueOr(buffId);
    RemoveAction(buffId);
    if (action) action->Destroy();
}

void BuffManager::DestroyActions() {
    for (const std::string& id : buffActionList.keys()) DestroyAction(id);
}

void BuffManager::SendMsg(int messageId, const BuffVo& buff) const {
    const ValueMap payload{
        {"show_icon", buff.data->show_icon},
        {"buff_icon", buff.data->buff_icon},
        {"targetUnitUniqueId", std::to_string(self->unique_id)},
        {"casterUnitUniqueId", std::to_string(buff.casterUnit ? buff.casterUnit->unique_id : 0)},
        {"unique_id", std::to_string(buff.unique_id)},
        {"buff_time", NumberText(buff.buff_time())},
        {"buff_id", buff.buff_id},
        {"layer", std::to_string(buff.layer)},
    };
    BattleMessageManager::SendMsg(messageId, WriteJson(payload));
}

}  // namespace vuror
