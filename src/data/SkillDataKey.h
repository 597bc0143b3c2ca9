#pragma once
// What names a parsed skill in the pool. Build one with its members' names, since three integers swap silently:
//     SkillDataKey{.mSkillID = id, .mJinjieLevel = 2}

#include <string>

namespace vuror {

struct SkillDataKey {
    std::string mSkillID;
    int mLevel = 1;
    int mSkin = 0;
    /// The advancement level.
    int mJinjieLevel = 0;

    const std::string& SkillID() const { return mSkillID; }
    int Level() const { return mLevel; }
    int JinjieLevel() const { return mJinjieLevel; }
    bool operator==(const SkillDataKey&) const = default;
};

}  // namespace vuror
