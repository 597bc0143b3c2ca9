#pragma once
// The presentation of one step of a skill, parsed from "skill_perform", and the cache that shares these records.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PerformRows.h"
#include "data/RecordCache.h"
#include "data/RuleEnums.h"

namespace vuror {

class RowReader;

class PerformData {
public:
    /// A cell that cannot be read is logged, or handed to `problems` when it is set.
    PerformData(std::string_view id, std::shared_ptr<const SkillPerformData> row,
                const std::function<void(std::string_view cell, std::string_view problem)>& problems = {});

    static AnimationType GetActionType(std::string_view word);

    const std::string& performId() const { return _data->perform_id; }
    const std::string& action_id() const { return _data->action_id; }
    float action_time() const { return _data->action_time; }
    float action_delay() const { return _data->action_delay; }
    const std::string& effect_id() const { return _data->effect_id; }
    float effect_time() const { return _data->effect_time; }
    float effect_delay() const { return _data->effect_delay; }
    float effect_speed() const { return _data->effect_speed; }
    int effect_anchor() const { return _data->effect_anchor; }
    EffectPosType effect_pos_type() const { return static_cast<EffectPosType>(_data->effect_pos_type); }
    bool body_dispear() const { return _data->body_dispear == 1; }
    bool body_dissolve() const { return _data->body_dissolve == 1; }
    bool body_destroy() const { return _data->body_destroy == 1; }
    Vec3 offset() const { return {offset_x, offset_y, offset_z}; }
    Vec3 rotationOffset() const { return {offset_rx, offset_ry, offset_rz}; }

    std::shared_ptr<const SkillPerformData> _data;

    AnimationType action_type = AnimationType::None;
    std::optional<std::vector<int>> action_indexs;

    PerformType effect_type = PerformType::None;
    // What they mean depends on the kind.
    float effectParam1 = 0;
    float effectParam2 = 0;
    float effectParam3 = 0;

    float offset_x = 0;
    float offset_y = 0;
    float offset_z = 0;
    float offset_rx = 0;
    float offset_ry = 0;
    float offset_rz = 0;

    bool useCollider = false;
    EffectiveRangeType colliderRangeType = EffectiveRangeType::None;
    float colliderParam1 = 0;
    float colliderParam2 = 0;

    // No cell sets these.
    bool isBeInterruptThenDestroy = true;
    bool isDeadThenDestroy = true;
    bool isUseCasterRot = true;
    bool isUsePool = true;
    bool isCloneDmage = false;
    bool isEndAction = true;
    bool isLoopSound = false;
    bool isDamageColliderFollow = true;
    float particleClose_time = 0;
    std::string endPerformId;

private:
    void ParseAction(const RowReader& row);
    void ParseKind(const RowReader& row);
    void ParsePlacement(const RowReader& row);
};

class PerformDataMgr : public RecordCache<PerformDataMgr, const PerformData> {
public:
    /// Null, with an error line, when the asset has no such entry.
    std::shared_ptr<const PerformData> GetVo(std::string_view performId);
};

/// Something in a perform table that the client could not use: its row, its cell (empty for the whole row), and why.
using PerformProblems = std::function<void(std::string_view row, std::string_view cell, std::string_view problem)>;

/// Reads the text of the asset "skill_perform" or "hero_perform" as the client does: every row as start-up fills its
/// record, and every skill perform as its first play parses it. Each value that these readers log goes to `report`
/// instead, as do a kind of perform and an action word that the client does not know, which it would silently skip.
/// A text that is no JSON object is one problem of no row.
void CheckPerformTable(std::string_view table, std::string_view text, const PerformProblems& report);

}  // namespace vuror
