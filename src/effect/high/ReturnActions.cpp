#include "effect/high/ReturnActions.h"

#include <algorithm>

#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "effect/high/WoundReport.h"
#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "skill/action/ActionManager.h"
#include "unit/DataChangeManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// The wounds that reflections have dealt and whose messages, which do not tell them from others, are still to come.
/// They are dealt while the bus delivers, so each message comes in the next frame.
class ReflectedWounds {
public:
    void Note(int victimId, int sourceId) {
        std::erase_if(wounds_, [](const Wound& wound) { return wound.dueFrame < Time::frame(); });
        wounds_.push_back({victimId, sourceId, Time::frame() + 1});
    }

    /// Whether such a wound is due now. Each is found once.
    bool Take(int victimId, int sourceId) {
        const auto found = std::ranges::find(wounds_, Wound{victimId, sourceId, Time::frame()});
        if (found == wounds_.end()) return false;
        wounds_.erase(found);
        return true;
    }

private:
    struct Wound {
        int victimId;
        int sourceId;
        int dueFrame;

        bool operator==(const Wound&) const = default;
    };

    std::vector<Wound> wounds_;
};

/// A summoned unit's wounds are reported as its summoner's.
int ReportedIdOf(const Entity& source) {
    return source.ParentUnit ? source.ParentUnit->unique_id : source.unique_id;
}

}  // namespace

Routine FanShangSubAction::Run() {
    if (exist_time > 0) {
        co_await HighEffSubAction::Run();
    } else {
        PlayEffects(targetUnit);
    }
}

void FanShangSubAction::Hold(Entity& /*unit*/) {
    factor = Param(0);
    RegisterMsgHandler(EntityMessageType::Entity_Wound, {this, &FanShangSubAction::OnGetMsg_Entity_Wound});
}

void FanShangSubAction::OnGetMsg_Entity_Wound(const MobaMessage& message) {
    const std::optional<WoundReport> wound = WoundReport::Read(message);
    if (!wound || wound->damage >= 0) return;
    ReflectedWounds& reflected = Global<ReflectedWounds>();
    if (reflected.Take(targetUnit->unique_id, wound->attackerId)) return;

    const UnitHandle attacker = MapManager::Instance().GetUnit(wound->attackerId);
    if (!IsLiveUnit(attacker) || attacker == targetUnit || !attacker->dataChange()) return;
    const float lastHit = targetUnit->GetCachedData(CachedDataType::HitDamage);
    if (lastHit >= 0) return;

    const float amount = lastHit * factor;
    if (amount < 0 && !attacker->WuDi().IsInState()) reflected.Note(attacker->unique_id, ReportedIdOf(*targetUnit));
    attacker->dataChange()->doWoundAction(amount, targetUnit);
}

void XiXueSubAction::Hold(Entity& /*unit*/) {
    factor = Param(0);
    RegisterMsgHandler(EntityMessageType::Entity_HitTarget, {this, &XiXueSubAction::OnGetMsg_Entity_HitTarget});
}

void XiXueSubAction::OnGetMsg_Entity_HitTarget(const MobaMessage& message) {
    const float lastHit = targetUnit->GetCachedData(CachedDataType::AttackDamage);
    if (lastHit >= 0 || !message.Param().isNumber() || !targetUnit->dataChange()) return;
    const UnitHandle struck = MapManager::Instance().GetUnit(ToInt(message.Param().number()));
    if (IsLiveUnit(struck) && struck != targetUnit) targetUnit->dataChange()->doWoundAction(-lastHit * factor, struck);
}

}  // namespace vuror
