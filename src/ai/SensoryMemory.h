#pragma once
// What one unit remembers of the others, and how much it hates them. Its targeting system owns it for one life. In view
// means within the radar's reach at the last tick; nothing blocks the sight.
//
// Updates ignore the owner and units that are null or dead. Queries about a unit without a record give 0, false or
// nothing.

#include <optional>
#include <vector>

#include "ai/AITypes.h"
#include "core/UnitHandle.h"
#include "data/RuleEnums.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"

namespace vuror {

enum class Relation;

/// The times are game times.
struct MemoryRecord {
    double dTimeBecameVisible = 0;
    /// Of the last sighting, wound, heal or spawn notice.
    double dTimeLastSensed = 0;
    double dTimeLastVisible = 0;
    double dTimeLastOutOfView = 0;
    double dTimeSpawned = 0;
    Vec3 vLastSensedPosition;
    bool bWithingFOV = false;
    bool bShootable = false;
    int fHatredValue = 0;
};

struct OpponentQuery {
    /// `Companion` or `Hostility`; any other finds nobody.
    Relation relation;
    TargetTag kind = TargetTag::All;
    bool visibleOnly = false;
    /// Whether a hostile unit in the taunted state becomes the only answer.
    bool checkTaunt = false;
    SortType sort = SortType::None;
    FindType filter = FindType::None;
    float filterParam = 0;
};

class SensoryMemory : public Tracked {
public:
    explicit SensoryMemory(UnitHandle owner) : mOwner(owner) {}

    /// Every tick, with the units that the radar sees.
    void UpdateMemory(const std::vector<UnitHandle>& seen);
    /// A hostile unit that comes into view is hated by its hate point.
    void UpdateBotWithVisibile(UnitHandle unit);
    /// A hostile unit is forgiven.
    void UpdateBotWithoutVisibile(UnitHandle unit);
    void UpdateBotWithSpawned(UnitHandle unit);
    /// For every registered unit.
    void UpdateBotsWithSpawned();
    void UpdateBotWithDeath(UnitHandle unit);
    void UpdateBotWithSoundSource(UnitHandle unit);
    /// A hostile unit that is known is hated by its hate factor times the amount.
    void UpdateBotWithAttack(UnitHandle attacker, float amount);
    void UpdateBotWithTreatment(UnitHandle healer, float amount) { UpdateBotWithAttack(healer, amount); }

    void AddToMemory(int id, const MemoryRecord& record) { mMemoryMap.Set(id, record); }
    void ClearMemoryMap(int id) { mMemoryMap.Erase(id); }
    void ClearMemory();

    int GetHatredValue(UnitHandle unit) const { return Recall(unit).fHatredValue; }
    int GetCurrentTargetHateValue(UnitHandle unit) const { return GetHatredValue(unit); }
    void AddHatredValue(UnitHandle unit, int value);
    void ResetHatredValue(UnitHandle unit);
    /// By its tag.
    static int GetTargetPorityValue(UnitHandle unit);

    bool isOpponentSensed(UnitHandle unit) const { return Find(unit) != nullptr; }
    bool isOpponentWithinFOV(UnitHandle unit) const { return Recall(unit).bWithingFOV; }
    bool isOpponentShootable(UnitHandle unit) const { return Recall(unit).bShootable; }
    std::optional<Vec3> GetLastRecordedPositionOfOpponent(UnitHandle unit) const;
    // These three give moments, not durations.
    double GetTimeOpponentHasBeenVisible(UnitHandle unit) const { return Recall(unit).dTimeBecameVisible; }
    double GetTimeSinceLastSensed(UnitHandle unit) const { return Recall(unit).dTimeLastSensed; }
    double GetTimeOpponentHasBeenOutOfView(UnitHandle unit) const { return Recall(unit).dTimeLastOutOfView; }

    /// In the order in which they were first remembered, unless sorted. The list is used again by the next query.
    const std::vector<UnitHandle>& GetListOfRecentlySensedOpponents(const OpponentQuery& query);
    /// The first unit of the other main team, which may be dead. It sorts the map's own list.
    UnitHandle GetTargetOfMapOpponents(SortType sort) const;

private:
    const MemoryRecord* Find(UnitHandle unit) const;
    MemoryRecord* Find(UnitHandle unit);
    /// A blank record for a unit without one.
    const MemoryRecord& Recall(UnitHandle unit) const;
    /// Its record, made if need be, with the present time and position.
    MemoryRecord& Sense(Entity& unit);
    bool IsNoticeable(UnitHandle unit) const;
    bool IsHostile(UnitHandle unit) const;
    void ForgetTheGone();

    const UnitHandle mOwner;
    OrderedMap<int, MemoryRecord> mMemoryMap;
    std::vector<UnitHandle> target_Entity;
};

}  // namespace vuror
