#pragma once
// One buff that a unit holds: its row, its layers and its timers. The holder's `BuffManager` owns it.

#include <cstdint>
#include <memory>
#include <string>

#include "core/UnitHandle.h"
#include "data/BuffData.h"

namespace vuror {

struct BuffVo {
    /// Null, with an error line, for an id that is not valid.
    static std::shared_ptr<BuffVo> Create(const std::string& buffId, int skillLevel, UnitHandle caster);

    float buff_time() const { return data->buff_time; }
    float probability() const { return data->probability; }
    /// Whether it repeats.
    bool IsEffective() const { return data->effective_time > 0; }
    bool IsTimeUp() const { return curTime >= data->effective_time; }
    bool IsOver() const { return buff_time() != 0 && totalTime > buff_time(); }
    bool IsPermanent() const { return buff_time() <= 0; }

    void OnUpdate(float seconds);
    /// Restarts the period. The duration always counts from the first add.
    void Reset() { curTime = 0; }

    /// How many records have been made.
    static int assign_id;

    std::string buff_id;
    /// Never null.
    std::shared_ptr<BuffData> data;
    /// Who added it last.
    UnitHandle casterUnit;
    int layer = 1;
    /// Game seconds since it was last applied.
    float curTime = 0;
    /// Game seconds since it was made.
    float totalTime = 0;
    /// For the scripts: the digits of the record's number, then those of its first caster's id.
    int64_t unique_id = 0;
};

}  // namespace vuror
