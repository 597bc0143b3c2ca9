// A unit's attributes as the rest of the battle reads them, and its floating numbers.

#include "battle/BattleManager.h"
#include "core/message/MessageFacades.h"
#include "platform/base/Json.h"
#include "unit/DataManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// Upper bound used by attack_speed(). Since attack_timelenth() is the inverse of that speed, an
// attack never gets shorter than 1 / 2.5 = 0.4.
constexpr float kFastestAttackSpeed = 2.5f;
constexpr float kSlowestAttackAnimation = 0.1f;
constexpr float kSmallestCooldownFactor = 0.1f;
/// The first whole number that an int cannot hold.
constexpr float kIntLimit = 2147483648.0f;

const BattleInfo& Battle() {
    return BattleManager::Instance().battleInfo;
}

// A null or dead unit adds no radius, so the range sums below shrink to the plain range for it.
float RadiusIfLive(UnitHandle unit) {
    return unit && unit->isLive() ? unit->radius() : 0;
}

}  // namespace

float Entity::GetProperty(AttrType attribute) const {
    const DataManager* attributes = data_.get();
    return attributes ? attributes->GetProperty(attribute) : 0;
}

// The battle-wide factor is applied before the clamp, so it cannot push a unit past the cap: 2.0 *
// 1.5 = 3.0 comes back as 2.5. A negative product becomes 0.
float Entity::attack_speed() const {
    return Clamp(GetProperty(AttrType::AttackSpeed) * Battle().attackSpeedAffect, 0.0f, kFastestAttackSpeed);
}

// With data the range is at least 1, even when the product is 0. A result of 0 therefore means
// that the unit has no data.
int Entity::attack_range() const {
    return data_ ? std::max(ToInt(GetProperty(AttrType::AttackRange) * Battle().attackRangeAffect), 1) : 0;
}

// The floor of 0.1 holds only for a unit with data; without data the result is 0, below the floor.
float Entity::cdReduce() const {
    return data_ ? std::max(GetProperty(AttrType::CDReduce) * Battle().skillCDAffect, kSmallestCooldownFactor) : 0;
}

float Entity::attack_speed_factor() const {
    // Written as a negated test so that NaN is caught along with zero and negative values, all of
    // which would spoil the division below.
    if (!(sourceAnimSpeed > 0)) return 1;
    // This equals attack_speed() / sourceAnimSpeed: speed 2 over a source speed of 1 gives (2 - 1)
    // / 1 + 1 = 2. A unit with attack speed 0 still gets 0.1, so the factor never reaches zero.
    return Clamp((attack_speed() - sourceAnimSpeed) / sourceAnimSpeed + 1, kSlowestAttackAnimation, kIntLimit);
}

float Entity::attack_timelenth() const {
    const float speed = attack_speed();
    // Zero speed yields 0 rather than an infinite duration, so callers must read 0 as "no attack
    // time", not as an instant attack.
    return speed == 0 ? 0 : 1 / speed;
}

// Only the target's radius widens the range; this unit's own radius is not counted.
float Entity::GetAttackRange(UnitHandle target) const {
    return RadiusIfLive(target) + static_cast<float>(attack_range());
}

float Entity::GetWarningRange(UnitHandle target) const {
    return RadiusIfLive(target) + static_cast<float>(warning_range());
}

std::shared_ptr<const std::vector<float>> Entity::GetAllProperty() const {
    return data_ ? data_->GetAllProperty() : nullptr;
}

float Entity::GetCachedData(CachedDataType key) const {
    return data_ ? data_->GetCachedData(key) : 0;
}

void Entity::SetCachedData(CachedDataType key, float value) {
    if (data_) data_->SetCachedData(key, value);
}

void Entity::ClearTempPropert() {
    if (data_) data_->ClearTempData();
}

void Entity::ChangeProperty(DataInfo& info) {
    if (data_) data_->ChangeProperty(info);
}

void Entity::ChangeFinalProperty(AttrType attribute, float value) {
    if (data_) data_->ChangeFinalProperty(attribute, value);
}

void Entity::jumpFontValue(AttrType attribute, float value, UnitHandle /*attacker*/, bool /*crit*/) const {
    // The negated comparison also rejects NaN, so ToInt below only sees values that fit an int.
    if (!isLive() || value == 0 || !(std::abs(value) < kIntLimit)) return;
    // Numbers are dropped only while the pool is strictly above its maximum; at exactly the
    // maximum they are still sent.
    if (attribute == AttrType::Mp && mp() > mp_max()) return;
    if (attribute == AttrType::Hp && hp() > hp_max()) return;

    const int shown = ToInt(value);
    // The sign is taken from the converted number, so the font kind always agrees with the figure
    // sent.
    const BattleFontType kind = shown < 0 ? BattleFontType::AttackLM : BattleFontType::ZhiLiao;
    EntityMessageManager::SendMsg(EntityMessageType::Entity_JumpFont, unique_id,
                                  WriteJson(ValueMap{{"damage", shown}, {"battleFontType", kind}}));
}

void Entity::jumpFont(JumpFontType /*kind*/, const std::string& /*text*/, UnitHandle /*attacker*/,
                      bool /*mustShow*/) const {
    // The message is the same for every call, with the damage fixed at 0. Unlike jumpFontValue,
    // there is no check that the unit is live.
    EntityMessageManager::SendMsg(EntityMessageType::Entity_JumpFont, unique_id,
                                  WriteJson(ValueMap{{"battleFontType", BattleFontType::MianYi}, {"damage", 0}}));
}

}  // namespace vuror
