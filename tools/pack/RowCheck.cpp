/*
 * Checks the ids written in configuration and perform tables against the rows, performs, sprites
 * and resources they name, and throws ContentError at the first that leads nowhere. Run handles
 * the perform tables, then has the content's own scripts build the configuration tables and walks
 * these by heroes, skills and stages. Ordinary id cells pass through ForEachId, which splits a
 * cell into ids and hands them to one of the Need methods. The source text is also searched for
 * the likeliest file and line; that shapes the message only, never the verdict.
 */
#include "pack/RowCheck.h"

#include <algorithm>
#include <optional>
#include <set>

#include "pack/ConfigTables.h"
#include "pack/ContentFiles.h"
#include "pack/Recipe.h"
#include "platform/assets/ContentError.h"
#include "platform/assets/ContentPath.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

namespace vuror::pack {
namespace {

constexpr std::string_view kConfigModule = "DataManager";
constexpr std::string_view kSkillPerforms = "skill_perform";
constexpr std::string_view kHeroPerforms = "hero_perform";

// The tables whose cells are checked, and those that they name.
constexpr std::string_view kHeroes = "SysHeroMainVo";
constexpr std::string_view kMonsters = "SysMonsterMainVo";
constexpr std::string_view kSkills = "SysSkillMainVo";
constexpr std::string_view kSkillLevels = "SysSkillLevelupVo";
constexpr std::string_view kBuffs = "SysSkillBuffVo";
constexpr std::string_view kHighEffects = "SysSkillHigheffVo";
constexpr std::string_view kDamages = "SysSkillDamageVo";
constexpr std::string_view kStages = "SysBattleSceneVo";
constexpr std::string_view kRounds = "SysBattleRoundVo";
constexpr std::string_view kRobots = "SysRobotVo";
constexpr std::string_view kBattles = "SysBattleConfigVo";
constexpr std::string_view kDialogs = "SysDialogVo";
// A table that a check uses has to be listed here as well as named above. RowsOf gives no rows for
// a table that was not read, so its own cells would pass unchecked, while ids pointing into it
// would fail as missing rows.
constexpr std::string_view kTableNames[] = {kHeroes,  kMonsters, kSkills, kSkillLevels, kBuffs,   kHighEffects,
                                            kDamages, kStages,   kRounds, kRobots,      kBattles, kDialogs};

/// The content's scripts, as `require` finds them in the client.
std::shared_ptr<NamedScripts> ContentScripts(const FileSource& content, const std::vector<std::string>& folders) {
    auto scripts = std::make_shared<NamedScripts>();
    for (const std::string& folder : folders) {
        for (const std::string& path : content.Paths()) {
            if (MatchesPattern(folder + "/**.lua", path)) scripts->Add(path, content.Read(path));
        }
    }
    return scripts;
}

/// A list cell's elements, in the cell grammar: blanks removed, split on ",", nothing for "", "[]", "Null" or "null".
std::vector<std::string> Elements(const Value& cell) {
    if (cell.isNull()) return {};
    std::string text = cell.ToText();
    // Blanks go from inside the elements too, so "10, 11" and "10,11" give the same ids.
    // Place::text keeps the cell as written, since FileOf has to find it in the source.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    if (text.empty() || text == "[]" || text == "Null" || text == "null") return {};
    std::vector<std::string> elements = Split(text, ",");
    // Empty pieces are no ids: "10,,11," gives 10 and 11. A "0" stays and is looked up like other
    // ids.
    std::erase(elements, "");
    return elements;
}

/// How an element names its id.
enum class Form {
    Whole,
    /// "id", or "kind|id".
    Tagged,
    /// "level|id".
    Levelled,
};

// Takes the id out of one element. For Tagged, "5" and "2|5" both give "5"; for Levelled, "3|1001"
// gives "1001" but a bare "1001" gives nothing. Three or more parts give nothing in either form,
// and ForEachId passes over such elements without an error.
std::optional<std::string> IdOf(const std::string& element, Form form) {
    if (form == Form::Whole) return element;
    const std::vector<std::string> parts = Split(element, "|");
    if (parts.size() == 2) return parts[1];
    if (form == Form::Tagged && parts.size() == 1) return parts[0];
    return std::nullopt;
}

// The cast matters: std::isalnum is undefined for a negative char, which a byte of UTF-8 text can
// be where char is signed.
bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Where the source writes `cell = "text"` (or the text bare), as the offset of the cell's name.
std::optional<size_t> FindAssignment(std::string_view source, std::string_view cell, std::string_view text) {
    // Occurrences of the name are tried until one fits whole. With cell "skill_id" and text "12",
    // `common_skill_id = "12"` is refused for the "_" before the name, `skill_id = 123` for the
    // digit after the text, and `skill_id = "12"` is taken.
    for (size_t at = source.find(cell); at != std::string_view::npos; at = source.find(cell, at + 1)) {
        if (at > 0 && IsNameCharacter(source[at - 1])) continue;
        size_t next = at + cell.size();
        const auto skipBlanks = [&] {
            while (next < source.size() && (source[next] == ' ' || source[next] == '\t')) ++next;
        };
        skipBlanks();
        // A key written as ["skill_id"] fails here, because a quote follows the name. FileOf then
        // falls back on looking for the quoted value.
        if (next >= source.size() || source[next] != '=') continue;
        ++next;
        skipBlanks();
        const bool quoted = next < source.size() && (source[next] == '"' || source[next] == '\'');
        if (quoted) ++next;
        if (source.substr(next, text.size()) != text) continue;
        next += text.size();
        // `next` now stands after the text, so `next - text.size() - 1` is the opening quote, and
        // the closing one must be the same character. Bare text must not run on into another name
        // character.
        if (quoted ? next < source.size() && source[next] == source[next - text.size() - 1]
                   : next >= source.size() || !IsNameCharacter(source[next])) {
            return at;
        }
    }
    return std::nullopt;
}

std::string WithLine(const std::string& path, std::string_view source, size_t offset) {
    return fmt::format("{}:{}", path, 1 + std::count(source.begin(), source.begin() + offset, '\n'));
}

/// The file and line of the member `cell` of the object under the key `key`, or of the key alone (`cell` empty or not
/// found).
std::string JsonMemberLine(const std::string& path, std::string_view source, std::string_view key,
                           std::string_view cell) {
    // The colon tells a key from a string value with the same text: in {"a": "b", "b": 1}, a
    // search for b skips the value and stops at the second "b".
    const auto memberAt = [&](std::string_view name, size_t from) -> std::optional<size_t> {
        const std::string quoted = fmt::format("\"{}\"", name);
        for (size_t at = source.find(quoted, from); at != std::string_view::npos; at = source.find(quoted, at + 1)) {
            size_t next = at + quoted.size();
            while (next < source.size() && std::isspace(static_cast<unsigned char>(source[next]))) ++next;
            if (next < source.size() && source[next] == ':') return at;
        }
        return std::nullopt;
    };
    // The search ignores braces, so the cell is the first member of that name after the key. A key
    // that the file writes with escapes is not found, and the message then carries the path
    // without a line.
    const std::optional<size_t> keyAt = memberAt(key, 0);
    if (!keyAt) return path;
    return WithLine(path, source, cell.empty() ? *keyAt : memberAt(cell, *keyAt).value_or(*keyAt));
}

/// One row's cell that names something.
struct Place {
    std::string table;
    std::string row;
    std::string cell;
    /// The cell as written.
    std::string text;
};

class RowChecker {
public:
    RowChecker(const FileSource& content, const std::vector<std::string>& scriptFolders,
               const std::map<std::string, std::string>& resources, const PerformCheck& checkPerforms)
        : content_(content),
          scripts_(ContentScripts(content, scriptFolders)),
          resources_(resources),
          checkPerforms_(checkPerforms) {}

    // The perform tables are read first because NeedPerform, which CheckSkills uses, looks into
    // performIds_. They are checked even when there is no "DataManager" script; ReadTables then
    // gives false and the remaining checks are left out.
    void Run() {
        ReadPerforms();
        CheckPerforms();
        if (!ReadTables()) return;
        CheckHeroes();
        CheckSkills();
        CheckStages();
    }

private:
    struct Table {
        /// By the row key, as the scripts are asked for it.
        std::map<std::string, Value> rows;
    };
    struct PerformTable {
        std::string path;
        Bytes source;
        Value records;
    };

    // ---- Reading ----

    void ReadPerforms() {
        for (const std::string_view name : {kSkillPerforms, kHeroPerforms}) {
            const auto found = resources_.find(std::string(name));
            // Without this resource performs_ gets no entry, and CheckPerforms passes it over.
            // Without "skill_perform", though, a skill, buff or high effect that names a perform
            // fails in NeedPerform.
            if (found == resources_.end()) continue;
            PerformTable& table = performs_[std::string(name)];
            table.path = found->second;
            table.source = content_.Read(found->second);
            try {
                table.records = ParseJson(table.source);
            } catch (const JsonError& error) {
                throw ContentError(found->second, error.what());
            }
            if (!table.records.isMap()) throw ContentError(found->second, "holds no JSON object of performs");
            for (const auto& [id, record] : table.records.map()) performIds_[std::string(name)].insert(id);
        }
    }

    bool ReadTables() {
        const std::string* configPath = scripts_->PathOf(std::string(kConfigModule) + ".lua");
        if (!configPath) return false;
        configPath_ = *configPath;
        try {
            std::optional<TableRows> tables = ReadConfigTables(state_.emplace(), scripts_, kTableNames);
            for (auto& [name, rows] : *tables) tables_[name].rows = std::move(rows);
        } catch (const ScriptError& error) {
            throw ContentError(configPath_, fmt::format("the tables cannot be read: {}", error.what()));
        }
        return true;
    }

    // ---- What is named ----

    /// The file and line that most likely hold the cell.
    std::string FileOf(const Place& place, std::string_view id) const {
        // Tries the most telling text first. For a cell "damage_id" holding "70,71" with 71
        // missing, it looks for the assignment of "70,71", then for "70,71" in quotes, then for
        // "71", then for the row's key, and at last settles for the "DataManager" script.
        std::vector<std::pair<std::string, Bytes>> sources;
        for (const auto& [name, script] : scripts_->scripts()) sources.push_back(script);
        // Several scripts can hold the same text; the order by path settles which of them is
        // named.
        std::ranges::sort(sources);
        for (const auto& [path, source] : sources) {
            if (const auto at = FindAssignment(source, place.cell, place.text)) return WithLine(path, source, *at);
        }
        for (const std::string& text : {place.text, std::string(id), place.row}) {
            for (const char* quote : {"\"", "'"}) {
                const std::string quoted = quote + text + quote;
                for (const auto& [path, source] : sources) {
                    if (const size_t at = source.find(quoted); at != std::string::npos) {
                        return WithLine(path, source, at);
                    }
                }
            }
        }
        return configPath_;
    }

    [[noreturn]] void Fail(const std::string& file, const Place& place, std::string_view problem) const {
        throw ContentError(file,
                           fmt::format("{} row \"{}\", cell {}: {}", place.table, place.row, place.cell, problem));
    }
    [[noreturn]] void FailInTables(const Place& place, std::string_view id, std::string_view problem) const {
        Fail(FileOf(place, id), place, problem);
    }

    // A table that was not read counts as one without the row, so an id pointing into it fails.
    // CheckBossEvents asks whether the dialog table is there first, to avoid that.
    bool HasRow(std::string_view table, const std::string& id) const {
        const auto found = tables_.find(std::string(table));
        return found != tables_.end() && found->second.rows.contains(id);
    }

    void NeedRow(const Place& place, const std::string& id, std::string_view table) const {
        if (!HasRow(table, id)) FailInTables(place, id, fmt::format("there is no row \"{}\" in {}", id, table));
    }
    /// A hero, or a monster: what a wave or a robot may field.
    void NeedUnit(const Place& place, const std::string& id) const {
        if (!HasRow(kMonsters, id) && !HasRow(kHeroes, id)) {
            FailInTables(place, id, fmt::format("there is no row \"{}\" in {} or {}", id, kMonsters, kHeroes));
        }
    }
    void NeedPerform(const Place& place, const std::string& id) const {
        // The id is lowered but the table's keys are compared as they are written, so a perform is
        // found only under a lower-case key. The first test guards `at`, which would throw
        // std::out_of_range when no perform was recorded.
        if (performIds_.contains(std::string(kSkillPerforms)) &&
            performIds_.at(std::string(kSkillPerforms)).contains(ToLower(id))) {
            return;
        }
        FailInTables(place, id, fmt::format("there is no perform \"{}\" in {}", id, kSkillPerforms));
    }
    void NeedSprite(const Place& place, const std::string& name) const {
        if (!SpriteNames().contains(name)) {
            FailInTables(place, name, fmt::format("there is no sprite \"{}\" in any atlas", name));
        }
    }
    void NeedResource(const std::string& file, const Place& place, const std::string& id) const {
        if (!resources_.contains(ToLower(id))) Fail(file, place, fmt::format("there is no resource \"{}\"", id));
    }
    /// A sound of the generated art is the file "art/sounds/ID.wav".
    void NeedSound(const std::string& file, const Place& place, const std::string& id) const {
        if (resources_.contains(ToLower(id))) return;
        Fail(file, place,
             fmt::format("there is no resource \"{}\"{}", id, GeneratedArtHint(content_, "art/sounds/" + id + ".wav")));
    }

    /// Calls `need` for each id that the row's cell names.
    template <class Need>
    void ForEachId(std::string_view table, const std::string& key, const Value& row, std::string_view cell, Form form,
                   Need need) const {
        // A null cell has no elements, so a row that leaves it out passes. `place` carries the
        // whole cell rather than the one id, as the source holds the list in one piece.
        const Value value = row[cell];
        const Place place{std::string(table), key, std::string(cell), value.ToText()};
        for (const std::string& element : Elements(value)) {
            if (const std::optional<std::string> id = IdOf(element, form)) need(place, *id);
        }
    }
    void CheckRows(std::string_view table, std::string_view cell, Form form, std::string_view named) const {
        for (const auto& [key, row] : RowsOf(table)) {
            ForEachId(table, key, row, cell, form,
                      [&](const Place& place, const std::string& id) { NeedRow(place, id, named); });
        }
    }
    void CheckPerformCells(std::string_view table, std::string_view cell, Form form) const {
        for (const auto& [key, row] : RowsOf(table)) {
            ForEachId(table, key, row, cell, form,
                      [&](const Place& place, const std::string& id) { NeedPerform(place, id); });
        }
    }
    void CheckResourceCell(std::string_view table, std::string_view cell, const std::string& suffix = "") const {
        for (const auto& [key, row] : RowsOf(table)) {
            ForEachId(table, key, row, cell, Form::Whole, [&](const Place& place, const std::string& id) {
                NeedResource(FileOf(place, id), place, id + suffix);
            });
        }
    }

    void CheckSpriteCell(std::string_view table, std::string_view cell) const {
        for (const auto& [key, row] : RowsOf(table)) {
            ForEachId(table, key, row, cell, Form::Whole,
                      [&](const Place& place, const std::string& name) { NeedSprite(place, name); });
        }
    }

    /// The sprites of every atlas among the content's templates, read once when a cell first names one.
    const std::set<std::string>& SpriteNames() const {
        // The optional, not an empty set, marks that the templates were read, so content without
        // any sprite is still gone through only once.
        if (spriteNames_) return *spriteNames_;
        std::set<std::string>& names = spriteNames_.emplace();
        for (const std::string& path : content_.Paths()) {
            if (content_path::Extension(path) != ".template") continue;
            if (const std::optional<Value> objects = TryParseJson(content_.Read(path))) AddSprites(*objects, names);
        }
        return names;
    }
    // Goes down through lists and maps to any depth, as an atlas may sit inside other objects.
    // From {"class": "Atlas", "sprites": {"star": {}}} it takes "star". The names of all atlases
    // land in one set, so a sprite passes whichever atlas holds it.
    static void AddSprites(const Value& value, std::set<std::string>& names) {
        if (value.isList()) {
            for (const Value& element : value.list()) AddSprites(element, names);
        }
        if (!value.isMap()) return;
        if (value["class"] == Value("Atlas") && value["sprites"].isMap()) {
            for (const auto& [name, sprite] : value["sprites"].map()) names.insert(name);
        }
        for (const auto& [name, member] : value.map()) AddSprites(member, names);
    }

    const std::map<std::string, Value>& RowsOf(std::string_view table) const {
        // Callers get a reference, so the answer for an unread table must outlive the call. The
        // static empty map does, and their loops then run zero times.
        static const std::map<std::string, Value> kNone;
        const auto found = tables_.find(std::string(table));
        return found == tables_.end() ? kNone : found->second.rows;
    }

    // ---- The checks ----

    void CheckPerforms() const {
        for (const auto& [name, table] : performs_) {
            if (checkPerforms_) CheckPerformValues(name, table);
            // Sounds are looked up for skill performs only; a "sound_id" in a hero perform is not
            // examined by this loop.
            const std::vector<std::string_view> cells = name == kSkillPerforms
                                                            ? std::vector<std::string_view>{"effect_id", "sound_id"}
                                                            : std::vector<std::string_view>{"effect_id"};
            for (const auto& [id, record] : table.records.map()) {
                for (const std::string_view cell : cells) {
                    const Value value = record[cell];
                    const Place place{name, id, std::string(cell), value.ToText()};
                    for (const std::string& element : Elements(value)) {
                        const std::string file = JsonMemberLine(table.path, table.source, id, cell);
                        if (cell == "sound_id") {
                            NeedSound(file, place, element);
                        } else {
                            NeedResource(file, place, element);
                        }
                    }
                }
            }
        }
    }

    /// Stops at the first value that the client could not use.
    void CheckPerformValues(const std::string& name, const PerformTable& table) const {
        std::optional<Place> bad;
        std::string problem;
        checkPerforms_(name, table.source, [&](std::string_view row, std::string_view cell, std::string_view why) {
            // The callback cannot stop the reader, so it keeps the first report and ignores later
            // ones. It copies the views into strings, since they need not outlast the report.
            if (bad) return;
            bad = Place{name, std::string(row), std::string(cell), ""};
            problem = why;
        });
        if (!bad) return;
        const std::string file = JsonMemberLine(table.path, table.source, bad->row, bad->cell);
        // An empty cell stands for a problem with the row as a whole, for which Fail would print
        // "cell" without a name.
        if (bad->cell.empty()) throw ContentError(file, fmt::format("{} row \"{}\" {}", name, bad->row, problem));
        Fail(file, *bad, problem);
    }

    void CheckHeroes() const {
        for (const std::string_view table : {kHeroes, kMonsters}) {
            for (const std::string_view cell : {"attack_id", "skill_id", "common_skill_id"}) {
                CheckRows(table, cell, Form::Whole, kSkills);
            }
        }
        CheckRows(kMonsters, "hero_id", Form::Whole, kHeroes);
        for (const auto& [key, row] : RowsOf(kHeroes)) {
            ForEachId(kHeroes, key, row, "hero_dubbing", Form::Whole,
                      [&](const Place& place, const std::string& id) { NeedSound(FileOf(place, id), place, id); });
        }
        // The hero list's badge.
        CheckSpriteCell(kHeroes, "icon");

        // A unit's template is its hero row's model and "_actor", or "_monster" for a monster.
        std::set<std::string> monsterBases;
        for (const auto& [key, row] : RowsOf(kMonsters)) monsterBases.insert(row["hero_id"].ToText());
        for (const auto& [key, row] : RowsOf(kHeroes)) {
            // A hero row that some monster's hero_id names is asked for the monster template
            // alone. With the model "wolf", row 3001 needs the resource "wolf_monster" if a
            // monster has hero_id 3001, and "wolf_actor" otherwise.
            const std::string suffix = monsterBases.contains(key) ? "_monster" : "_actor";
            ForEachId(kHeroes, key, row, "model_name", Form::Whole, [&](const Place& place, const std::string& id) {
                if (resources_.contains(ToLower(id + suffix))) return;
                FailInTables(place, id,
                             fmt::format("there is no template \"{}{}\" for the model \"{}\"", id, suffix, id));
            });
        }
        for (const auto& [key, row] : RowsOf(kRobots)) {
            ForEachId(kRobots, key, row, "robot_id", Form::Whole,
                      [&](const Place& place, const std::string& id) { NeedUnit(place, id); });
        }
    }

    void CheckSkills() const {
        for (const std::string_view cell :
             {"ready_action_ids", "start_action_ids", "hit_action_ids", "end_action_ids"}) {
            CheckPerformCells(kSkills, cell, Form::Tagged);
        }
        for (const std::string_view cell : {"init_higheff_ids", "start_higheff_ids", "hit_higheff_ids"}) {
            CheckRows(kSkills, cell, Form::Whole, kHighEffects);
        }
        for (const std::string_view cell : {"start_buff_ids", "hit_buff_ids"}) {
            CheckRows(kSkills, cell, Form::Whole, kBuffs);
        }
        CheckRows(kSkills, "damage_id", Form::Whole, kDamages);
        // The cost points into the damage table too: "70" needs the damage row "70" and is not
        // taken as an amount.
        CheckRows(kSkills, "cost", Form::Whole, kDamages);
        CheckResourceCell(kSkills, "warning_res");
        // Here the level must be present: "3|1001" asks for skill row 1001, and an element without
        // the bar is skipped.
        CheckRows(kSkillLevels, "skill_level", Form::Levelled, kSkills);

        CheckPerformCells(kBuffs, "perform_id", Form::Whole);
        CheckRows(kBuffs, "damage_id", Form::Whole, kDamages);
        CheckRows(kBuffs, "attach_higheff", Form::Whole, kHighEffects);

        CheckPerformCells(kHighEffects, "perform_id", Form::Whole);
        CheckRows(kHighEffects, "damage_id", Form::Whole, kDamages);
        // High effects can name high effects, even in a circle. The cells of each row are checked
        // without following the chain, so this still ends.
        CheckRows(kHighEffects, "attach_higheff", Form::Whole, kHighEffects);
        CheckRows(kHighEffects, "attach_self_higheff", Form::Whole, kHighEffects);
        CheckRows(kHighEffects, "attach_buff", Form::Whole, kBuffs);
    }

    void CheckStages() const {
        CheckResourceCell(kStages, "scene_map_id");
        CheckRows(kStages, "juqinghuoban_id", Form::Whole, kHeroes);
        CheckRows(kBattles, "scene_id", Form::Whole, kStages);
        for (const auto& [key, row] : RowsOf(kStages)) {
            // A stage's rounds are its first round's row and those that follow it.
            ForEachId(kStages, key, row, "battle_round_id", Form::Whole,
                      [&](const Place& place, const std::string& id) {
                          const std::optional<int> first = ParseInt(id);
                          // A count that is missing, not a number or below 1 is taken as 1, so the
                          // first round is always asked for. For id "101" and count 3 the loop
                          // asks for rounds 101, 102 and 103; an id that is not a number is looked
                          // up once, as written.
                          const int count = std::max(1, ParseInt(row["battle_round_count"].ToText()).value_or(1));
                          for (int round = 0; round < (first ? count : 1); ++round) {
                              NeedRow(place, first ? std::to_string(*first + round) : id, kRounds);
                          }
                      });
            CheckBossEvents(key, row);
        }
        for (const auto& [key, row] : RowsOf(kRounds)) CheckWaves(key, row);
    }

    /// "[{3#0.5#dialog id},{2#0.2#skill id}]".
    void CheckBossEvents(const std::string& key, const Value& row) const {
        const Value value = row["boss_spawn_type"];
        const Place place{std::string(kStages), key, "boss_spawn_type", value.ToText()};
        std::string text = value.ToText();
        std::erase_if(text, [](char c) { return c == '[' || c == ']' || c == '{' || c == '}'; });
        // Without the brackets the events are a plain list. "[{3#0.5#12},{2#0.2#1001}]" becomes
        // "3#0.5#12" and "2#0.2#1001": the first asks for dialog row 12, the second for skill row
        // 1001. Other kinds, and events without exactly three parts, pass unchecked.
        for (const std::string& event : Elements(Value(text))) {
            const std::vector<std::string> parts = Split(event, "#");
            if (parts.size() != 3) continue;
            if (parts[0] == "2") NeedRow(place, parts[2], kSkills);
            if (parts[0] == "3" && tables_.contains(std::string(kDialogs))) NeedRow(place, parts[2], kDialogs);
        }
    }

    /// Waves of {config id, kind, point}.
    void CheckWaves(const std::string& key, const Value& row) const {
        const Value value = row["monster_2"];
        const ScriptTableRef waves = value.table();
        // This cell is a nested script table, not a list in text. A cell that is no table passes,
        // as do entries at the wave or unit level that are none.
        if (!waves) return;
        for (const auto& [index, wave] : waves->Entries()) {
            if (!wave.table()) continue;
            for (const auto& [place, unit] : wave.table()->Entries()) {
                if (!unit.table()) continue;
                // Lua counts from 1, so this is the config id: {1001, 1, 3} gives "1001". The kind
                // and the point are not checked.
                const std::string id = unit.table()->Get(Value(1)).ToText();
                // The id stands in for the cell's text, as a nested table has no single text that
                // FileOf could look for.
                NeedUnit({std::string(kRounds), key, "monster_2", id}, id);
            }
        }
    }

    // The content, the resources and the perform check are held by reference, so the checker must
    // not outlive the arguments it was made from.
    const FileSource& content_;
    std::shared_ptr<NamedScripts> scripts_;
    const std::map<std::string, std::string>& resources_;
    const PerformCheck& checkPerforms_;
    std::string configPath_;
    /// Holds the rows' tables while they are checked.
    std::optional<ScriptState> state_;
    // Declared after state_ and so destroyed before it: the rows' values go while the script state
    // that holds their tables still stands.
    std::map<std::string, Table> tables_;
    std::map<std::string, PerformTable> performs_;
    std::map<std::string, std::set<std::string>> performIds_;
    mutable std::optional<std::set<std::string>> spriteNames_;
};

}  // namespace

void CheckRowIds(const FileSource& content, const std::vector<std::string>& scriptFolders,
                 const std::map<std::string, std::string>& resources, const PerformCheck& checkPerforms) {
    RowChecker(content, scriptFolders, resources, checkPerforms).Run();
}

}  // namespace vuror::pack
