#pragma once
// What the cast and damage records keep of a unit. It is a copy, since records are queued and units are pooled. The
// default stands for a unit that is gone.

#include <string>
#include <vector>

namespace vuror {

struct UnitFacts {
    int heroId = 0;
    std::string npcId;
    int uniqueId = 0;
    /// Indexed by `AttrType`.
    std::vector<float> attributes;
};

}  // namespace vuror
