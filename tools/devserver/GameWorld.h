#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/base/Value.h"

namespace vuror::devserver {

/// The keys of a package's hero rows.
struct HeroRows {
    std::set<std::string> package;
    /// Those that only the published updates add, which a client takes when it is told to check for updates.
    std::set<std::string> updates;
};

struct WorldOptions {
    /// When not empty, the only token that logs in.
    std::string token;
    /// A JSON file with the "role" and the "heroes" that a new player gets, and the "team" of their ids that it starts
    /// with, when it has one; when empty, a plain role and five heroes.
    std::filesystem::path newPlayerFile;
    /// Where the players are kept between runs; when empty, nowhere.
    std::filesystem::path saveFile;
    /// When set, a new player's hero must have one of the package's as its "configid".
    std::optional<HeroRows> heroRows;
    /// Unix seconds, in place of the real time.
    std::optional<int64_t> fixedTime;
};

/// The players and the rules of the sample's protocol (docs/formats/server.md). Callable from any thread.
class GameWorld {
public:
    static constexpr int kLogin = 1001;
    static constexpr int kBattleResult = 1203;
    static constexpr int kTeam = 1105;

    /// Throws std::runtime_error, naming the file, for a malformed one, and the hero and its id for a new player's hero
    /// that has no row. A "configid" written as a whole number is taken as the row's key, its digits.
    explicit GameWorld(WorldOptions options);

    /// The one answer to a request. `uid` belongs to the connection: empty until a login sets it.
    Value Answer(const Value& request, std::string& uid);

    /// {role, heroes, stars} and, once chosen, {team}; Nil for someone who has never logged in.
    Value Player(const std::string& uid) const;

private:
    ValueMap Login(const Value& request, std::string& uid);
    ValueMap BattleResult(const Value& request, const std::string& uid);
    ValueMap Team(const Value& request, const std::string& uid);
    ValueMap NewPlayer() const;
    void Store(const std::string& uid, ValueMap player);
    int64_t Now() const;

    const WorldOptions options_;
    const Value newPlayer_;
    mutable std::mutex mutex_;
    ValueMap players_;
};

}  // namespace vuror::devserver
