/*
 * Puts a complete battle together inside a test. The constructor registers the component types,
 * starts the scripts, fills one bundle's cache with templates, and creates the game manager and
 * the field. Tests then describe rows as fragments of Lua, which are pasted into script calls, and
 * start a battle or spawn single units, which starts an empty battle when none is on. Frames have
 * to be run for a battle to get anywhere, and its outcome is read back from the scripts' list of
 * calls or from recorded messages. Rows, templates and scene settings must therefore be in place
 * before the battle that uses them begins.
 */
#include "battle/support/BattleTest.h"

#include <fstream>
#include <sstream>

#include "ai/movement/MobaRadar.h"
#include "battle/BattleLayer.h"
#include "core/settings/GlobalSettings.h"
#include "core/time/FPSManager.h"
#include "data/DataTools.h"
#include "data/DataTypes.h"
#include "data/Model_configData.h"
#include "pack/ZipWriter.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/base/Json.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/os/Application.h"
#include "platform/packages/PackagesTypes.h"
#include "platform/particles/ParticleTypes.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "resource/AssetLoader.h"
#include "resource/ResourceManager.h"
#include "resource/ResourceTable.h"
#include "scripting/Util.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

/// The templates are kept in the cache of this bundle, which itself is empty: that saves packing for every test.
const std::string kBundle = "fixture.assetbundle";

// A file that cannot be opened gives an empty text and no error, so a wrong path shows up only
// later, as missing script functions.
std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

}  // namespace

// The order matters: types come before the templates that name them, the scripts before the first
// row, and the bundle before the templates cached under its name. The game manager and the field
// come last.
BattleTest::BattleTest() {
    RegisterTypes();
    const std::filesystem::path folder = sourceDir() / "tests/battle/support/content";
    content_.AddFolder(folder);
    Application::facts().persistentPath = tempDir();
    globalObject->AddComponent<TaskManager>();
    globalObject->AddComponent<GlobalSettings>();
    AppFacade::Instance().AddManager<ResourceManager>();
    StartLua(TextOf(folder / "Scripts.lua"));
    FPSManager::Instance().SingletonCreate();

    const std::string index = WriteJson(ValueMap{{"format", Bundle::kFormat}, {"assets", ValueList()}});
    const auto bundle = WriteTempFile(kBundle, pack::WriteZip({{std::string(Bundle::kIndexFile), index}}));
    AssetLoader::Instance().AddBundle(kBundle, Bundle::Open(bundle));
    AddTemplate("figure_actor", R"({"template": {"asset": "Hero.template"}})");
    AddTemplate("figure_monster", R"({"template": {"asset": "Monster.template"}})");
    // These get the default JSON "{}", so they can be loaded by id but carry no components of
    // their own.
    for (const char* mark : {"hero_halo", "hp_ball", "exclamation_mark", "mouseclick"}) AddTemplate(mark);
    AddTemplate("guaiwushuaxin_effect", R"({"components": [{"class": "DestroyTime", "DesTime": 1}]})");
    AddPerform("swing");
    // Gives every test scene row "1" and round row "100", so a battle can be started without
    // calling SetScene first.
    SetScene("");

    Instantiate(ResourceManager::LoadPrefab("Prefab/System/GameManager"), globalObject->transform());
    LoadField();

    MessageFacade::AddListener(BattleMessageType::Battle_GameStartUI, [this](const MobaMessage&) {
        // The flag is read when the message arrives, so a test may still clear it after
        // construction. It is read again before the second send, so a handler that clears it
        // during the first one stops the loop.
        for (int i = 0; i < 2 && startsPlay; ++i) UIMessageManager::SendMsg(UIMessageType::UI_BlackPageEnd);
    });
    MessageFacade::AddListener(BattleMessageType::Battle_GamePrepare, [this](const MobaMessage&) {
        if (startsPlay) BattleMessageManager::SendMsg(BattleMessageType::Battle_Control_GamePlay);
    });
}

BattleTest::~BattleTest() {
    if (GameManager::Instance()) GameManager::EndGame();
}

void BattleTest::RegisterTypes() {
    RegisterRenderTypes(types());
    RegisterAnimationTypes(types());
    RegisterParticleTypes(types());
    RegisterPhysicsTypes(types());
    RegisterNavigationTypes(types());
    RegisterPackagesTypes(types());
    RegisterDataTypes(types());
    RegisterBattleLayerTypes(types());
}

void BattleTest::AddRow(std::string_view table, std::string_view id, std::string_view cells) {
    // In the format text, doubled braces stand for literal ones. AddRow("round", "0", "monster_2 =
    // {}") runs AddRow('round', '0', {monster_2 = {}}). Table and id land between single quotes,
    // so neither may contain one.
    Do(fmt::format("AddRow('{}', '{}', {{{}}})", table, id, cells));
}

void BattleTest::AddMonster(std::string_view id, std::string_view cells) {
    Do(fmt::format("AddMonster('{}', {{{}}})", id, cells));
}

void BattleTest::AddPerform(std::string_view id, std::string_view cells) {
    // The script hands back a text that is read as the skill_perform asset, so this kind of row
    // reaches the config data at once.
    const Value performs = Eval(fmt::format("AddPerform('{}', {{{}}})", id, cells));
    Model_configData::Instance().ReadAsset("skill_perform", performs.text());
}

// The file keeps the case of the id while its key in the resource table is lowered. That table
// grows in resources_ and is written out whole on each call, so the earlier templates stay listed
// next to the new one.
void BattleTest::AddTemplate(const std::string& resId, std::string json) {
    const std::string file = resId + ".template";
    content_.Add(file, std::move(json));
    resources_.Set(ToLower(resId), ValueMap{{"type", ResourcesType::Effect}, {"bundle", kBundle}, {"bundle_type", 0}});
    Model_configData::Instance().ReadAsset("game_res", WriteJson(resources_));
    AssetLoader::Instance().AddCacheObject({resId, kBundle, "", ResourcesType::Effect, true}, content_.Load(file));
}

void BattleTest::LoadField() {
    Scene::Replace("Field", content_.Load<Template>("Field.template"));
    const Handle<NavSurface> surface = Make<NavSurface>("Navigation");
    // The field never changes, and baking it is slow.
    static const NavMeshData kGround = surface->BakeFrom(std::array{Scene::Find("Ground")});
    // The baked data is shared by all calls in the process, but each call wraps it in a new asset
    // for the surface of the scene just loaded.
    surface->SetGround(MakeAsset<NavGround>("Field", kGround));
}

// Only an unset team or tag is filled in, so a hero can also be put on the enemy's side. The exact
// tag "Player" selects the player's AI type; any other tag gives the hero's.
UnitHandle BattleTest::SpawnHero(std::string_view npcId, Vec3 position, SpawnOptions options) {
    if (options.team == TeamType::None) options.team = TeamType::LM;
    if (options.tag.empty()) options.tag = "Hero";
    const bool isPlayer = options.tag == "Player";
    return Spawn(npcId, position, options, isPlayer ? CharacterAIType::AI_Player : CharacterAIType::AI_Hero);
}

UnitHandle BattleTest::SpawnMonster(std::string_view npcId, Vec3 position, SpawnOptions options) {
    if (options.team == TeamType::None) options.team = TeamType::BL;
    if (options.tag.empty()) options.tag = "Monster";
    return Spawn(npcId, position, options, CharacterAIType::AI_Monster);
}

UnitHandle BattleTest::Spawn(std::string_view npcId, Vec3 position, const SpawnOptions& options,
                             CharacterAIType aiType) {
    if (GameManager::Instance()->IsNotInBattle()) StartEmptyBattle();
    SpawnAttributes attributes;
    attributes.npcId = npcId;
    attributes.modelId = HeroDataTool::GetModelId(npcId);
    attributes.team = options.team;
    attributes.heroId = options.heroId;
    attributes.aiType = aiType;
    attributes.queueIndex = options.queueIndex;
    attributes.job = HeroDataTool::GetHeroJobs(npcId);
    const UnitHandle unit = map().SpawnUnit(options.tag, attributes, position, FromEuler({0, options.yaw, 0}),
                                            HeroDataTool::GetScale(npcId), UnitControlType::None, options.reuse);
    // The map may give no unit. The caller gets null then, and the steps below, which use the
    // unit, are skipped.
    if (!unit) return nullptr;

    // The radar's ticks are what makes a unit think.
    if (unit->mRadar) unit->mRadar->SetEnabled(options.ai);
    // Both conditions count: a unit tagged "Player" on the enemy's team does not become the
    // controlled one.
    if (unit->isPlayer() && unit->isLM()) PlayerControlMgr::Instance().ChangePlayer(unit, false);
    return unit;
}

// Uses ids of its own, scene "empty" and round "0", so the rows that SetScene wrote, scene "1" and
// rounds from "100", are left as they are.
void BattleTest::StartEmptyBattle() {
    AddRow("SysBattleSceneVo", "empty", "spawn_type = {2, 2}, victory_conditions = 0, battle_round_id = '0'");
    AddRow("round", "0", "monster_2 = {}");
    StartBattle("sceneId = 'empty'", "selfHeros = {}");
}

// Rounds are numbered in order from 100: two elements become the rows "100" and "101".
void BattleTest::SetScene(std::string_view cells, std::initializer_list<std::string_view> rounds) {
    constexpr int kFirstRoundId = 100;
    AddRow("SysBattleSceneVo", "1", cells);
    int roundId = kFirstRoundId;
    for (std::string_view round : rounds) AddRow("round", std::to_string(roundId++), round);
}

void BattleTest::BeginBattle(std::string_view info, std::string_view description) {
    Do(fmt::format("BeginBattle({{{}}}, {{{}}})", info, description));
}

// Needs startsPlay, or a test's own listener that sends the play message; otherwise the wait runs
// out and the expectation fails. The test goes on after such a failure.
void BattleTest::StartBattle(std::string_view info, std::string_view description) {
    BeginBattle(info, description);
    EXPECT_TRUE(RunUntil(&GameManager::isRun)) << "the battle did not begin to play";
    // Units were stopped while it prepared, and start again in its first frame.
    RunFrames();
}

std::string BattleTest::RunToResult(float seconds) {
    std::string result;
    // The whole list is searched at each check, so a result told before this call counts too. Once
    // one is found, later ones are ignored: PassRound(true,0) followed by EndBattle(true,3) gives
    // the former.
    RunUntil(
        [&] {
            for (const std::string& call : ScriptCalls()) {
                if (result.empty() && (call.starts_with("EndBattle") || call.starts_with("PassRound"))) result = call;
            }
            return !result.empty();
        },
        seconds);
    return result;
}

// Filters a copy, so the scripts' own list stays complete and can be asked again with another
// prefix. The empty prefix keeps every call.
std::vector<std::string> BattleTest::ScriptCalls(std::string_view prefix) {
    std::vector<std::string> calls = Util::LuaStringArray(Util::GetVariable("Calls"));
    std::erase_if(calls, [prefix](const std::string& call) { return !call.starts_with(prefix); });
    return calls;
}

const std::vector<MobaMessage>& BattleTest::Listen(int id) {
    // The listener and the caller both hold a reference to this list. A deque leaves its elements
    // in place when it grows at the end, whereas a vector could move them at the next Listen and
    // leave both references dangling.
    std::vector<MobaMessage>& heard = heard_.emplace_back();
    MessageFacade::AddListener(id, [&heard](const MobaMessage& message) { heard.push_back(message); });
    return heard;
}

}  // namespace vuror
