/*
 * Keeps the players in memory, answers their requests and writes them to a save file if one is
 * given. The constructor reads and checks the new player's template, so a bad one fails at the
 * start with its file and, where it can be found, its line. Each request goes through one locked
 * entry point to the handler for its code, which works on a copy of the player and stores it only
 * when every check has passed. A refusal travels to the client as an error text, while other
 * exceptions, such as a failed save, go on to the caller.
 */
#include "devserver/GameWorld.h"

#include <fmt/format.h>
#include <algorithm>
#include <ctime>
#include <set>

#include "platform/base/Json.h"
#include "platform/os/Files.h"

namespace vuror::devserver {
namespace {

constexpr int64_t kFirstRoleId = 10001;
constexpr int64_t kMostStars = 3;
// Only stars beyond the earlier best are paid, so a stage yields at most 3 * 100 = 300 gold,
// however often it is played.
constexpr int64_t kGoldPerNewStar = 100;

// It names no "team", so a player made from it has none until a team request stores one.
constexpr std::string_view kDefaultPlayer = R"({
    "role": {"name": "Traveller", "level": 1, "gold": 0},
    "heroes": [
        {"id": 1, "configid": "1001", "level": 1, "teamIndex": 1},
        {"id": 2, "configid": "1002", "level": 1, "teamIndex": 2},
        {"id": 3, "configid": "1003", "level": 1, "teamIndex": 3},
        {"id": 4, "configid": "1004", "level": 1, "teamIndex": 4},
        {"id": 5, "configid": "1005", "level": 1, "teamIndex": 5}
    ]})";

/// Its text goes to the client as the answer's "error".
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes the text separately, so that a caller can keep it to look up lines for later messages.
// Parse errors are thrown again with the file's name in front.
Value ReadObjectFile(const std::filesystem::path& file, const std::string& text) {
    Value json;
    try {
        json = ParseJson(text);
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    if (!json.isMap()) throw std::runtime_error(file.string() + " is not a JSON object");
    return json;
}

Value ReadObjectFile(const std::filesystem::path& file) {
    return ReadObjectFile(file, ReadWholeFile(file));
}

/// The line of `"configid": "id"` in the text, from 1; 0 when it is not written so.
int64_t LineOfConfigId(std::string_view text, std::string_view id) {
    constexpr std::string_view kCell = "\"configid\"";
    // Tries each "configid" in turn and passes over those without a colon or with another value.
    // If several heroes share the id, the first one's line is returned.
    for (size_t at = text.find(kCell); at != std::string_view::npos; at = text.find(kCell, at + 1)) {
        size_t next = at + kCell.size();
        const auto skipBlanks = [&] {
            while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
        };
        skipBlanks();
        if (next >= text.size() || text[next] != ':') continue;
        ++next;
        skipBlanks();
        const bool quoted = next < text.size() && text[next] == '"';
        if (text.substr(next + (quoted ? 1 : 0), id.size()) != id) continue;
        const size_t end = next + (quoted ? 1 : 0) + id.size();
        // The id must end where the written value ends: looking for 100 must not stop at 1001. A
        // quoted value has to close its quote there, and a bare one must not go on with another
        // digit.
        const bool whole =
            quoted ? end < text.size() && text[end] == '"' : end >= text.size() || !std::isdigit(text[end]);
        if (whole) return 1 + std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n');
    }
    return 0;
}

/// The file and the line where the hero's config id is written as `written`.
std::string WhereConfigId(const std::filesystem::path& file, const std::string& text, std::string_view written) {
    const int64_t line = file.empty() ? 0 : LineOfConfigId(text, written);
    return file.empty() ? "the default new player"
           : line > 0   ? fmt::format("{}:{}", file.string(), line)
                        : file.string();
}

/// The client asks the tables by the config id's text, so a whole number stands for the row of its digits; any other
/// kind of value is refused.
Value WithConfigIdsAsTexts(const Value& player, const std::filesystem::path& file, const std::string& text) {
    ValueList heroes;
    for (const Value& hero : player["heroes"].list()) {
        if (!hero.isMap()) throw std::runtime_error(file.string() + ": each of the \"heroes\" is an object");
        ValueMap fields = hero.map();
        const Value id = fields.ValueOr("configid");
        // 1001 passes and becomes "1001"; 1001.5 differs from its integer and falls through to the
        // error.
        const bool whole = id.isNumber() && id.number() == static_cast<double>(id.integer());
        if (whole) {
            fields.Set("configid", std::to_string(id.integer()));
        } else if (!id.isText()) {
            // The value is written as JSON so that it can be searched for in the file's text as
            // well as shown in the message.
            const std::string written = WriteJson(id);
            throw std::runtime_error(
                fmt::format("{}: hero {}, cell configid: {} is no row's key; write the hero row's npc_id, as \"1001\"",
                            WhereConfigId(file, text, written), hero["id"].ToText(), written));
        }
        heroes.emplace_back(std::move(fields));
    }
    ValueMap result = player.map();
    result.Set("heroes", std::move(heroes));
    return result;
}

/// A hero whose config id has no row would leave the client unable to take in the login.
void CheckHeroRows(const Value& player, const std::filesystem::path& file, const std::string& text,
                   const HeroRows& rows) {
    for (const Value& hero : player["heroes"].list()) {
        const std::string id = hero["configid"].ToText();
        // Looks only at the rows the client will really have. Those in `updates` never make a hero
        // valid; they only add the hint to the message.
        if (rows.package.contains(id)) continue;
        const std::string hint =
            rows.updates.contains(id)
                ? "; an update that the server has been given has it, and it serves the update with --hot-update"
                : "";
        throw std::runtime_error(
            fmt::format("{}: hero {}, cell configid: there is no row \"{}\" in SysHeroMainVo of the package{}",
                        WhereConfigId(file, text, id), hero["id"].ToText(), id, hint));
    }
}

/// The line of the member "team", from 1; 0 when there is none.
int64_t LineOfTeam(std::string_view text) {
    // Finds the first "team" in the text at any depth, which serves only to point the message at a
    // line.
    const size_t at = text.find("\"team\"");
    return at == std::string_view::npos ? 0
                                        : 1 + std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n');
}

/// A team that the new player starts with is a list of its heroes' ids, each once, as a choice of the team is.
void CheckTeam(const Value& player, const std::filesystem::path& file, const std::string& text) {
    if (!player.map().Contains("team")) return;
    std::set<int64_t> owned;
    for (const Value& hero : player["heroes"].list()) {
        // A hero without a numeric id is left out, so no team can name it.
        if (hero["id"].isNumber()) owned.insert(hero["id"].integer());
    }
    const Value& team = player["team"];
    std::set<int64_t> chosen;
    bool fits = team.isList() && !team.list().empty();
    // Falls back to an empty list when the check has already failed, so that list() is not called
    // on a value that is no list.
    for (const Value& id : fits ? team.list() : ValueList()) {
        // insert() reports false for an id already chosen, so for heroes 1 to 5 the team [1, 2, 1]
        // fails at its last entry, and [6] because nobody owns it.
        fits = fits && id.isNumber() && owned.contains(id.integer()) && chosen.insert(id.integer()).second;
    }
    if (fits) return;
    const int64_t line = LineOfTeam(text);
    throw std::runtime_error(fmt::format("{}: \"team\" is a list of the ids of its \"heroes\", each once",
                                         line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string()));
}

Value ReadNewPlayer(const std::filesystem::path& file, const std::optional<HeroRows>& heroRows) {
    const std::string text = file.empty() ? std::string(kDefaultPlayer) : ReadWholeFile(file);
    const Value written = file.empty() ? ParseJson(text) : ReadObjectFile(file, text);
    if (!written["role"].isMap() || !written["heroes"].isList()) {
        throw std::runtime_error(file.string() + " needs the object \"role\" and the list \"heroes\"");
    }
    // Must come before the check of the hero rows, which compares texts with the tables' keys. The
    // original text goes along to all the checks, because line numbers can only be found in it.
    Value player = WithConfigIdsAsTexts(written, file, text);
    CheckTeam(player, file, text);
    // Without known rows, the config ids are checked for their kind only.
    if (heroRows) CheckHeroRows(player, file, text, *heroRows);
    return player;
}

int64_t IntegerOrZero(const Value& value) {
    return value.isNumber() ? value.integer() : 0;
}

}  // namespace

GameWorld::GameWorld(WorldOptions options)
    : options_(std::move(options)), newPlayer_(ReadNewPlayer(options_.newPlayerFile, options_.heroRows)) {
    // A save file that does not exist yet means no players; the first store creates it.
    if (FileExists(options_.saveFile)) players_ = ReadObjectFile(options_.saveFile).map();
}

// `uid` belongs to the connection: a login sets it and the other handlers read it. The lock is
// held for the whole request, so reading a player, changing it and storing it cannot mix with
// another connection's request. A handler that throws leaves `answer` empty, so the client gets
// just the error and the code.
Value GameWorld::Answer(const Value& request, std::string& uid) {
    const std::lock_guard lock(mutex_);
    const int64_t code = IntegerOrZero(request["code"]);
    ValueMap answer;
    try {
        switch (code) {
            case kLogin: answer = Login(request, uid); break;
            case kBattleResult: answer = BattleResult(request, uid); break;
            case kTeam: answer = Team(request, uid); break;
            default: throw Refusal("unknown request");
        }
    } catch (const Refusal& refusal) {
        answer.Set("error", refusal.what());
    } catch (const ConversionError&) {
        answer.Set("error", "malformed request");
    }
    // The request's code is sent back with refusals as well, so the client can match the answer to
    // its request.
    answer.Set("code", code);
    return answer;
}

Value GameWorld::Player(const std::string& uid) const {
    const std::lock_guard lock(mutex_);
    return players_.ValueOr(uid);
}

ValueMap GameWorld::Login(const Value& request, std::string& uid) {
    const std::string claimed = request["uid"].text();
    // With no token in the options, any token is accepted.
    const bool tokenFits = options_.token.empty() || request["token"] == Value(options_.token);
    if (claimed.empty() || !tokenFits) throw Refusal("login refused");

    // Set only after the checks, so a refused login leaves the connection with the user it had
    // before.
    uid = claimed;
    if (!players_.Contains(uid)) Store(uid, NewPlayer());
    const Value player = players_.ValueOr(uid);
    ValueMap data = player.map();
    // The time goes only into "data"; neither the stored player nor "diff" carries it.
    data.Set("serverTime", Now());
    return {{"data", std::move(data)}, {"diff", player}};
}

ValueMap GameWorld::BattleResult(const Value& request, const std::string& uid) {
    if (uid.empty()) throw Refusal("not logged in");
    const std::string stage = request["stage"].text();
    // A lost battle counts as 0 stars, and its "stars" are not even read.
    const int64_t stars = request["passed"].boolean() ? request["stars"].integer() : 0;
    if (stage.empty() || stars < 0 || stars > kMostStars) throw Refusal("malformed request");

    ValueMap player = players_.ValueOr(uid).map();
    ValueMap role = player["role"].map();
    ValueMap bestStars = player["stars"].map();
    const int64_t earlier = IntegerOrZero(bestStars.ValueOr(stage));
    // The best never falls, so the reward is never negative. With 1 star earlier, a result of 3
    // pays (3 - 1) * 100 = 200; a later result of 2 keeps the best at 3 and pays nothing.
    const int64_t best = std::max(earlier, stars);
    const int64_t reward = (best - earlier) * kGoldPerNewStar;
    // A lost battle adds no entry for the stage, whereas one passed with 0 stars does.
    if (request["passed"].boolean()) bestStars.Set(stage, best);
    role.Set("gold", IntegerOrZero(role.ValueOr("gold")) + reward);
    player.Set("role", role);
    player.Set("stars", bestStars);
    // Stores a copy, because `player` is moved into the answer below.
    Store(uid, player);

    return {{"data", std::move(player)},
            {"diff", ValueMap{{"stage", stage}, {"stars", stars}, {"best", best}, {"reward", reward}}}};
}

ValueMap GameWorld::Team(const Value& request, const std::string& uid) {
    if (uid.empty()) throw Refusal("not logged in");
    ValueMap player = players_.ValueOr(uid).map();
    std::set<int64_t> owned;
    for (const Value& hero : player["heroes"].list()) owned.insert(hero["id"].integer());

    // The player's own heroes, each once, in the order of the team.
    ValueList team;
    std::set<int64_t> chosen;
    for (const Value& id : request["team"].list()) {
        const int64_t hero = id.integer();
        // Throws before anything is stored, so a team with one unowned or repeated hero leaves the
        // old team as it was.
        if (!owned.contains(hero) || !chosen.insert(hero).second) throw Refusal("malformed request");
        team.emplace_back(hero);
    }
    if (team.empty()) throw Refusal("malformed request");
    player.Set("team", team);
    Store(uid, player);
    return {{"data", std::move(player)}, {"diff", ValueMap{{"team", std::move(team)}}}};
}

// Takes over only the role, the heroes and the team; other members of the template are not copied.
ValueMap GameWorld::NewPlayer() const {
    ValueMap role = newPlayer_["role"].map();
    // Counts the players already stored, so the first gets 10001 and the second 10002. This relies
    // on the id being worked out before the new player is added.
    role.Set("id", kFirstRoleId + std::ssize(players_));
    role.Set("createTime", Now());
    ValueMap player{{"role", std::move(role)}, {"heroes", newPlayer_["heroes"]}, {"stars", ValueMap()}};
    if (newPlayer_.map().Contains("team")) player.Set("team", newPlayer_["team"]);
    return player;
}

// Changes the memory first and then writes all players anew. If the folder cannot be created, the
// exception leaves the change in memory but not on disk.
void GameWorld::Store(const std::string& uid, ValueMap player) {
    players_.Set(uid, std::move(player));
    if (options_.saveFile.empty()) return;
    // A bare file name has no parent path to create; made absolute, it has the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(options_.saveFile).parent_path());
    WriteWholeFile(options_.saveFile, WriteJson(players_));
}

int64_t GameWorld::Now() const {
    // A fixed time makes the times in answers and new players repeatable.
    return options_.fixedTime.value_or(std::time(nullptr));
}

}  // namespace vuror::devserver
