/*
 * Fills and serves a table of eight fixed places keyed 1 to 8, and moves heroes about by changing
 * which hero a place holds. Until the table is filled, lookups give nothing and swaps and
 * assignments have no effect.
 */
#include "camera/scenes/MapPointsTool.h"

#include <array>

#include "platform/base/Global.h"
#include "platform/scene/SceneObject.h"

namespace vuror {
namespace {

constexpr float kSlotHeight = 92.6f;
constexpr std::array<Vec2, 8> kSlots{{
    {200.83f, 71},
    {198.73f, 72.14f},
    {197.8f, 74.91f},
    {198.66f, 77.5f},
    {200.64f, 78.61f},
    {202.61f, 77.5f},
    {203.58f, 74.86f},
    {202.82f, 72.29f},
}};

const ResetWithProcess kReset{MapPointsTool::vecDic};

}  // namespace

void MapPointsTool::InitNightExplortion() {
    vecDic.clear();
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const int key = static_cast<int>(i) + 1;
        // Keys count from 1, so the first entry gets key 1 and the position x 200.83, y 92.6, z
        // 71.
        vecDic.emplace(key, VectorData(key, {kSlots[i].x, kSlotHeight, kSlots[i].y}));
    }
}

VectorData* MapPointsTool::GetNightExplorationList(int index) {
    const auto found = vecDic.find(index);
    return found == vecDic.end() ? nullptr : &found->second;
}

// Positions stay with their keys and only the heroes change places. If either key is unknown,
// neither slot changes.
void MapPointsTool::ExchangePos(int key1, int key2) {
    VectorData* first = GetNightExplorationList(key1);
    VectorData* second = GetNightExplorationList(key2);
    if (first && second) std::swap(first->hero, second->hero);
}

// A list shorter than the table leaves the heroes of the later slots as they were.
void MapPointsTool::SetTargetData(const std::vector<Handle<SceneObject>>& list) {
    for (size_t i = 0; i < list.size() && i < kSlots.size(); ++i) {
        if (VectorData* slot = GetNightExplorationList(static_cast<int>(i) + 1)) slot->hero = list[i];
    }
}

Handle<SceneObject> MapPointsTool::GetTarget(int key) {
    const VectorData* slot = key == -1 ? nullptr : GetNightExplorationList(key);
    return slot ? slot->hero : nullptr;
}

}  // namespace vuror
