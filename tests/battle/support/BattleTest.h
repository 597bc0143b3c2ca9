#pragma once
// The fixture for everything that happens in a battle: running scripts that serve the rows, unit templates, a flat
// field of 80 by 80 around the origin with its navigation mesh and map points, and the battle manager object. The
// defaults of every kind of row, and the rows that are there from the start, are in content/Scripts.lua.
//
//     AddDamage("900", "param = 2");
//     AddSkill("smash", "damage_id = '900', cd = 5");
//     AddHero("ogre", "skill_id = 'none,smash', attack = 30");
//     const UnitHandle ogre = SpawnHero("ogre", {0, 0, 0});
//     const UnitHandle wolf = SpawnMonster("wolf", {2, 0, 0});
//
// "knight" (a hero) and "wolf" (a monster) have 1000 HP, 100 MP, 100 attack, no defence, never miss or crit, and own
// the basic attack "hit": one blow with damage row "1" within a range of 2. A row is cached when it is first used, so
// add it before that. Game time runs at 1.

#include <deque>

#include "battle/BattleManager.h"
#include "battle/GameManager.h"
#include "battle/MapManager.h"
#include "content/TestContent.h"
#include "core/message/MessageFacades.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {

struct SpawnOptions {
    /// Heroes are on the own team and monsters on the enemy's, unless this says otherwise.
    TeamType team = TeamType::None;
    /// In place of "Hero" or "Monster". An own "Player" is put under the player's control.
    std::string tag;
    /// Whether it thinks for itself.
    bool ai = false;
    /// Degrees; 0 faces +z and 90 faces +x.
    float yaw = 0;
    /// Whether it is parked, instead of pooled, when it leaves the map.
    bool reuse = false;
    int heroId = 0;
    int queueIndex = 0;
};

class BattleTest : public ScriptingTest {
protected:
    BattleTest();
    ~BattleTest() override;

    // Rows. `cells` is the inside of a Lua table; it is laid over the defaults of the row's table.

    void AddRow(std::string_view table, std::string_view id, std::string_view cells = "");
    /// The cells also give the attributes: hp, mp, attack, defense_p, atk_speed, atk_range, move_speed and so on, and
    /// any other as `attrs = {[19] = 0.5}`. The first piece of a hero's skill_id is not its own skill.
    void AddHero(std::string_view id, std::string_view cells = "") { AddRow("hero", id, cells); }
    void AddMonster(std::string_view id, std::string_view cells = "");
    /// By default an instant skill on one enemy within 2, without cooldown or cost. It plays the perform "swing" and
    /// deals damage row "1" 0.2 s into its 0.5 s.
    void AddSkill(std::string_view id, std::string_view cells = "") { AddRow("SysSkillMainVo", id, cells); }
    void AddPerform(std::string_view id, std::string_view cells = "");
    /// By default physical skill damage of once the caster's attack. The id is a number.
    void AddDamage(std::string_view id, std::string_view cells = "") { AddRow("SysSkillDamageVo", id, cells); }
    /// By default these two are sure to take hold, and last 2 s.
    void AddBuff(std::string_view id, std::string_view cells = "") { AddRow("SysSkillBuffVo", id, cells); }
    void AddHighEffect(std::string_view id, std::string_view cells = "") { AddRow("SysSkillHigheffVo", id, cells); }
    /// Makes a template that the resource manager loads by that id. It may refer to the files of content/.
    void AddTemplate(const std::string& resId, std::string json = "{}");

    // Single units. The first one starts an empty battle unless a battle is set up.

    UnitHandle SpawnHero(std::string_view npcId = "knight", Vec3 position = kZero, SpawnOptions options = {});
    UnitHandle SpawnMonster(std::string_view npcId = "wolf", Vec3 position = kZero, SpawnOptions options = {});
    /// Runs a battle with nobody in it up to the playing state. It is never won or lost.
    void StartEmptyBattle();

    // Whole battles.

    /// Sets the scene's row, and one round row for each element of `rounds`. By default the scene has waves one after
    /// the other and victory condition 4, and a round puts the own team on points 1 to 5 (x = -10) and has one wave of
    /// one wolf on enemy point 1 (x = 10): "monster_2 = {{{'wolf', 2, 1}}}".
    void SetScene(std::string_view cells, std::initializer_list<std::string_view> rounds = {""});
    /// Describes a battle and starts it from the scripts, without running a frame. `info` is laid over the default
    /// "info" table and `description` over the rest; `Team('knight', 'knight')` makes a line-up with the hero ids 11,
    /// 12, ..., and `Enemies(...)` one with 21, 22, ...
    void BeginBattle(std::string_view info = "", std::string_view description = "");
    /// The same, and runs it up to the playing state.
    void StartBattle(std::string_view info = "", std::string_view description = "");
    /// Runs until the scripts have been told a result, and gives the first: "EndBattle(true,3)", "PassRound(false,0)",
    /// or the empty text.
    std::string RunToResult(float seconds = 30);
    /// Replaces the scene with a new field.
    void LoadField();

    /// What the client has asked of the scripts' views, scenes and battle manager, as "OpenView(HeroView)"; only the
    /// calls that begin with `prefix`.
    std::vector<std::string> ScriptCalls(std::string_view prefix = "");
    /// The messages of that id that are delivered from now on. The list lasts as long as the test.
    const std::vector<MobaMessage>& Listen(int id);

    /// The files that templates may refer to.
    TestContent& content() { return content_; }
    static MapManager& map() { return MapManager::Instance(); }
    static BattleInfo& battleInfo() { return BattleManager::Instance().battleInfo; }

    /// Whether the fixture does the scripts' part in the start: it opens the gate, and begins play once prepared.
    bool startsPlay = true;

private:
    void RegisterTypes();
    UnitHandle Spawn(std::string_view npcId, Vec3 position, const SpawnOptions& options, CharacterAIType aiType);

    TestContent content_;
    ValueMap resources_;
    std::deque<std::vector<MobaMessage>> heard_;
};

}  // namespace vuror
