/*
 * Collects HP changes and skill casts from battle messages and hands them out as JSON. StartGame
 * and EndGame add and remove the listeners, and both clear the two logs. The handlers unwrap a
 * message's record and pass it to AddDamage or AddSkill. Reading a log empties it, so each entry
 * is delivered once, and whatever is unread at EndGame is dropped.
 */
#include "battle/DamageManager.h"

#include <cmath>

#include "core/message/MessageFacades.h"
#include "data/SkillInfo.h"
#include "platform/base/Json.h"
#include "platform/base/ValueConversion.h"

namespace vuror {
namespace {

/// JSON has no other numbers, and one bad attribute must not cost the whole log.
Value Finite(float number) {
    // NaN and both infinities become 0; other numbers pass unchanged.
    return std::isfinite(number) ? number : 0.0f;
}

ValueList ListOf(const std::vector<float>& numbers) {
    ValueList list;
    list.reserve(numbers.size());
    for (float number : numbers) list.push_back(Finite(number));
    return list;
}

ValueMap RecordOf(const DataInfo& change) {
    return {{"id", change.damage_id},
            {"key", change.key},
            {"value", Finite(change.value)},
            {"s_id", change.skill_id},
            {"time", change.time},
            {"t_uid", change.t_uid},
            {"t_nid", change.t_nid},
            {"t_attr", ListOf(change.t_attr)},
            {"c_uid", change.c_uid},
            {"c_nid", change.c_nid},
            {"c_attr", ListOf(change.c_attr)}};
}

}  // namespace

void DamageManager::StartGame() {
    // Removes the listeners of an earlier start first, so that starting twice does not log each
    // change twice.
    EndGame();
    BattleMessageManager::AddListener(BattleMessageType::Battle_AddDamage, {this, &DamageManager::OnDamage});
    BattleMessageManager::AddListener(BattleMessageType::Battle_AddSkill, {this, &DamageManager::OnSkill});
}

void DamageManager::EndGame() {
    BattleMessageManager::RemoveListener(BattleMessageType::Battle_AddDamage, {this, &DamageManager::OnDamage});
    BattleMessageManager::RemoveListener(BattleMessageType::Battle_AddSkill, {this, &DamageManager::OnSkill});
    ClearDamage();
    ClearSkill();
}

void DamageManager::AddDamage(const DataInfo& change) {
    if (change.key == AttrType::Hp && change.c_uid >= 0 && change.t_uid >= 0) _cachedDamage.push_back(change);
}

void DamageManager::AddSkill(const SkillInfo& cast) {
    // Casts of one skill by one unit share a key: skill 12 cast by unit 7 at 3.5 and at 8 gives
    // "12:7" with the times 3.5 and 8, in the order they arrived.
    _cachedSkill[fmt::format("{}:{}", cast.skill_id, cast.uniqueId)].push_back(cast.time);
}

std::string DamageManager::GetDamage() {
    // Record by record, so that a long log is never held as one tree.
    const std::vector<DataInfo> changes = std::exchange(_cachedDamage, {});
    // The log has already been moved out, so an empty one gives "[]". The reservation below adds
    // an eighth as slack: a first record that brings the text to 200 characters, with 80 records,
    // reserves 18000.
    std::string json = "[";
    for (const DataInfo& change : changes) {
        // More than the opening bracket means that a record came before.
        if (json.size() > 1) json += ',';
        AppendJson(json, RecordOf(change));
        // Records differ little in length, so the first tells how long the whole will be.
        if (&change == changes.data()) json.reserve(json.size() * changes.size() * 9 / 8);
    }
    json += ']';
    return json;
}

std::string DamageManager::GetSkill() {
    ValueMap casts;
    for (const auto& [key, times] : _cachedSkill) casts.Set(key, ListOf(times));
    ClearSkill();
    return WriteJson(std::move(casts));
}

void DamageManager::OnDamage(const MobaMessage& message) {
    // A payload of another type, or a null pointer, becomes null here and is ignored.
    if (const auto change = message.Param().AsOr<std::shared_ptr<DataInfo>>(nullptr)) AddDamage(*change);
}

void DamageManager::OnSkill(const MobaMessage& message) {
    if (const auto cast = message.Param().AsOr<std::shared_ptr<SkillInfo>>(nullptr)) AddSkill(*cast);
}

}  // namespace vuror
