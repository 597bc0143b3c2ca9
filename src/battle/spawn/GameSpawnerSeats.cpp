// Who stands where in a formation: close fighters in the near seats, ranged heroes behind them.

#include "ai/movement/QueueManager.h"
#include "battle/spawn/GameSpawner.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr size_t kSeatCount = 4;

/// The strong heroes come first; but of two or more melee heroes, one goes before them.
UnitList NearSeats(const UnitList& melees, const UnitList& strongs) {
    UnitList seats = melees;
    seats.insert(seats.begin() + (melees.size() >= 2 ? 1 : 0), strongs.begin(), strongs.end());
    return seats;
}

/// The mages stand together, from the second far seat while at least two others would stay free. The supporters take
/// the seats that are left. An empty seat is a null.
UnitList FarSeats(const UnitList& mages, const UnitList& supporters, size_t nearCount) {
    UnitList seats = mages;
    auto supporter = supporters.begin();
    if (nearCount + mages.size() + 2 <= kSeatCount) {
        seats.insert(seats.begin(), supporter == supporters.end() ? nullptr : *supporter++);
    }
    seats.insert(seats.end(), supporter, supporters.end());
    return seats;
}

}  // namespace

void GameSpawner::ResetSeat(const UnitListRef& heros) {
    if (!heros) return;
    QueueManager::BuildSeats();

    const auto withRole = [&heros](HeroCombatType role) {
        UnitList found;
        for (UnitHandle hero : *heros) {
            if (hero && hero->isLive() && hero->pos == role) found.push_back(hero);
        }
        return found;
    };
    using enum HeroCombatType;
    const UnitList centres = withRole(Center);
    if (centres.empty()) return;
    AssignSeat(centres.back(), withRole(Combat_Melee), withRole(Combat_Strong), withRole(Combat_LongDistanceFS),
               withRole(Combat_LongDistanceFZ));
}

void GameSpawner::AssignSeat(UnitHandle player, const UnitList& melees, const UnitList& strongs,
                             const UnitList& longDistancesFS, const UnitList& longDistancesFZ) {
    if (!player) return;
    UnitList seats = NearSeats(melees, strongs);
    const size_t nearCount = seats.size();
    std::ranges::copy(FarSeats(longDistancesFS, longDistancesFZ, nearCount), std::back_inserter(seats));

    if (player->mQueue) QueueManager::RemoveQueue(player->mQueue->QueueId());
    const auto type = static_cast<QueueType>(static_cast<size_t>(QueueType::NoClose) + std::min(nearCount, kSeatCount));
    // The own team's size, whichever team is being seated.
    const int followerCount = static_cast<int>(CopyOf(MapManager::Instance().GetPlayers()).size()) - 1;
    player->mQueue = QueueManager::CreateQueue(player->transform(), type, followerCount);

    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        if (seats[seat]) seats[seat]->QueueIndex = seat;
    }
}

void GameSpawner::ResetSeatWrapper(HeroCombatType hero1Type, HeroCombatType hero2Type, HeroCombatType hero3Type,
                                   HeroCombatType hero4Type) {
    const UnitListRef heroes = MapManager::Instance().GetPlayers();
    if (!heroes) return;
    size_t index = 0;
    for (HeroCombatType role : {hero1Type, hero2Type, hero3Type, hero4Type}) {
        if (++index < heroes->size() && (*heroes)[index]) (*heroes)[index]->pos = role;
    }
    ResetSeat(heroes);
}

}  // namespace vuror
