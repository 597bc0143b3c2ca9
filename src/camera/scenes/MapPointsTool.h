#pragma once
// The eight slots of the night-exploration scene, with the hero standing on each. The table is made anew, empty, at
// every set-up of a scene's map points.

#include <map>
#include <vector>

#include "camera/VectorData.h"

namespace vuror {

class MapPointsTool {
public:
    static void InitNightExplortion();
    /// None for a key that is no slot.
    static VectorData* GetNightExplorationList(int index);
    static void ExchangePos(int key1, int key2);
    /// Slot i + 1 takes the i-th object, for at most eight.
    static void SetTargetData(const std::vector<Handle<SceneObject>>& list);
    /// None for -1.
    static Handle<SceneObject> GetTarget(int key);

    static inline std::map<int, VectorData> vecDic;
};

}  // namespace vuror
