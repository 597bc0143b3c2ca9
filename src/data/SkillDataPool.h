#pragma once
// The parsed skills of the running battle, with their variants by advancement level. Emptied at set-up and teardown;
// entries in use outlive that.

#include <memory>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/SkillData.h"
#include "data/SkillDataKey.h"
#include "platform/base/OrderedMap.h"

namespace vuror {

class SkillDataPool : public Singleton<SkillDataPool> {
public:
    void SingletonCreate() override { mDataPool.clear(); }
    void SingletonDestroy() override { mDataPool.clear(); }

    /// Parses the skill and its variants. The skin selects no row: every entry is filed under level 1 and skin 0.
    void InsertData(std::string_view skillId, int skin = 0);

    /// The exact entry, or null.
    std::shared_ptr<SkillData> GetSkillData(const SkillDataKey& key) const;
    std::shared_ptr<SkillData> GetSkillData(std::string_view skillId, int jinjieLevel, int level, int skin) const;
    /// The entry of the highest advancement level from the key's down to 0, or null.
    std::shared_ptr<SkillData> GetData(const SkillDataKey& key) const;
    std::shared_ptr<SkillData> GetData(std::string_view skillId, int jinjieLevel, int level, int skin) const;

private:
    struct Variant {
        int jinjieLevel;
        std::shared_ptr<SkillData> data;
    };

    bool Insert(std::string_view skillId, std::string_view rowId, int jinjieLevel);
    const Variant* FindAtOrBelow(std::string_view skillId, int jinjieLevel, int level, int skin) const;

    OrderedMap<std::string, std::vector<Variant>> mDataPool;
};

}  // namespace vuror
