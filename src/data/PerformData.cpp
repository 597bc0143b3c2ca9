/*
 * Parses the compound text cells of a skill perform into numbers and enums, caches the results by
 * id, and checks whole perform tables. The constructor runs three independent parsers over the row
 * it shares, and the simple cells stay in that row behind accessors. `PerformDataMgr::GetVo`
 * builds a record on first use from the row that `Model_configData` holds. `CheckPerformTable`
 * runs the same deserializer and constructor over a text, but collects the problems through a
 * callback.
 */
#include "data/PerformData.h"

#include <algorithm>

#include "core/serial/SerializerUtils.h"
#include "data/Model_configData.h"
#include "data/RowReader.h"
#include "platform/base/Json.h"
#include "platform/base/ValueConversion.h"

namespace vuror {
namespace {

/// How many parameters a kind of perform reads, and what each is when the cell leaves it out.
struct KindParameters {
    PerformType type;
    // Must not exceed 3, the size of `defaults` and of the parameter array in `ParseKind`.
    size_t count;
    float defaults[3];
};

constexpr KindParameters kKindParameters[] = {
    {PerformType::Missile, 3, {1, 0, 0}},
    {PerformType::Bullet, 3, {0, 0, 0}},
    {PerformType::Link, 2, {1, 1}},
    {PerformType::Bomb, 2, {0, 0}},
    {PerformType::ChongZhuang, 2, {0, 0}},
    {PerformType::Sputtering, 1, {0}},
    {PerformType::Hit, 1, {0}},
    {PerformType::Parabola, 2, {60, 0}},
    {PerformType::MissileBomb, 3, {0, 60, 2}},
    {PerformType::Darts, 1, {2}},
};

}  // namespace

PerformData::PerformData(std::string_view id, std::shared_ptr<const SkillPerformData> row,
                         const std::function<void(std::string_view cell, std::string_view problem)>& problems)
    : _data(std::move(row)) {
    // The reader gets no table row, since the cells come from `_data`; it supplies the names and
    // the `problems` callback for reporting.
    const RowReader reader("skill_perform", id, nullptr, problems);
    ParseAction(reader);
    ParseKind(reader);
    ParsePlacement(reader);
}

// The match is exact and case-sensitive, so "Attack" gives `None`.
AnimationType PerformData::GetActionType(std::string_view word) {
    if (word == "attack") return AnimationType::ComboAttack;
    if (word == "skill") return AnimationType::Conjure;
    if (word == "stun") return AnimationType::HitStun;
    if (word == "def") return AnimationType::Defense;
    return AnimationType::None;
}

void PerformData::ParseAction(const RowReader& row) {
    const CellParts parts = row.Parts("action_id", _data->action_id, '_');
    // "attack_1_2" gives `ComboAttack` with the indexes 1 and 2. A lone "attack" has no index, so
    // the type stays `None` and `action_indexs` stays unset.
    if (parts.size() < 2) return;
    action_type = GetActionType(parts[0]);
    action_indexs.emplace();
    for (size_t i = 1; i < parts.size(); ++i) action_indexs->push_back(parts.Int(i));
}

void PerformData::ParseKind(const RowReader& row) {
    const CellParts parts = row.Parts("effect_type", _data->effect_type);
    effect_type = parts.Kind<PerformType>(0);
    if (effect_type == PerformType::MissileBomb) parts.Require(2);

    const auto* kind = std::ranges::find(kKindParameters, effect_type, &KindParameters::type);
    // A kind without an entry keeps all three parameters at 0.
    if (kind == std::end(kKindParameters)) return;
    float* const parameters[] = {&effectParam1, &effectParam2, &effectParam3};
    // Part 0 is the kind itself, hence the shift by one. A `Parabola` cell with nothing after the
    // kind gets 60 and 0, and its third parameter is not touched.
    for (size_t i = 0; i < kind->count; ++i) *parameters[i] = parts.Float(i + 1, kind->defaults[i]);
}

void PerformData::ParsePlacement(const RowReader& row) {
    const CellParts position = row.Parts("effect_pos_offset", _data->effect_pos_offset);
    offset_x = position.Float(0);
    offset_y = position.Float(1);
    offset_z = position.Float(2);

    const CellParts rotation = row.Parts("effect_rotation_offset", _data->effect_rotation_offset);
    offset_rx = rotation.Float(0);
    offset_ry = rotation.Float(1);
    offset_rz = rotation.Float(2);

    const CellParts collider = row.Parts("use_collider", _data->use_collider);
    // Exactly 1 switches the collider on; a first part of 2 leaves it off. The range in the later
    // parts is read either way.
    useCollider = ToInt(collider.Float(0)) == 1;
    colliderRangeType = collider.Kind<EffectiveRangeType>(1);
    colliderParam1 = collider.Float(2);
    colliderParam2 = collider.Float(3);
}

std::shared_ptr<const PerformData> PerformDataMgr::GetVo(std::string_view performId) {
    if (const auto* cached = _dataVos.Find(performId)) return *cached;
    std::shared_ptr<const SkillPerformData> row = Model_configData::GetPerformDataById(performId);
    // A miss is not cached, so asking again for an unknown id repeats the lookup and its error
    // line.
    if (!row) return nullptr;
    return _dataVos.Set(std::string(performId), std::make_shared<PerformData>(performId, std::move(row)));
}

void CheckPerformTable(std::string_view table, std::string_view text, const PerformProblems& report) {
    if (!TryParseJson(text).value_or(Value()).isMap()) return report("", "", "is no JSON object of performs");
    const bool isSkills = table == "skill_perform";
    const TypeInfo& type = isSkills ? TypeOf<SkillPerformData>() : TypeOf<HeroPerformData>();
    const std::optional<ValueMap> rows = SerializerUtils::jsonDeserialize(
        text, type, [&](const ReadProblem& problem) { report(problem.row, problem.member, problem.problem); });
    // Hero performs have no compound parsing here, so their check ends with what the deserializer
    // reported.
    if (!isSkills || !rows) return;

    for (const auto& [id, record] : *rows) {
        const auto row = record.As<std::shared_ptr<SkillPerformData>>();
        // Constructing the record is itself the check: its parsers send unreadable cells to
        // `report` under this row's id.
        const PerformData perform(id, row,
                                  [&](std::string_view cell, std::string_view problem) { report(id, cell, problem); });
        const int kind = static_cast<int>(perform.effect_type);
        // The upper bound relies on `Darts` being the last kind, with value 14. Adding a kind
        // means moving both this bound and the range in the message.
        if (kind < 0 || kind > static_cast<int>(PerformType::Darts)) {
            report(id, "effect_type", fmt::format("{} is no kind of perform (0 to 14)", kind));
        }
        const RowReader reader(table, id);
        const CellParts action = reader.Parts("action_id", row->action_id, '_');
        // Uses the same minimum of two parts as `ParseAction`: "jump_1" is reported, while a lone
        // "jump" is not, because the parser ignores such a cell whatever its word.
        if (action.size() >= 2 && perform.action_type == AnimationType::None) {
            report(id, "action_id", fmt::format("\"{}\" is none of attack, skill, stun and def", action[0]));
        }
    }
}

}  // namespace vuror
