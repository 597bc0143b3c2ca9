/*
 * Loads the three JSON assets into memory and answers lookups in them, and forwards lookups in the
 * script tables to `LuaHelper`. `LoadGameResData` passes each text it gets to `ReadAsset`, which
 * picks the table to replace by the asset's name. Perform rows become typed records at that point,
 * while the resource table stays a generic value that `ResourceTable` receives too. Hero and
 * monster requests go through `HeroMainDataMgr`, whose records come back to `GetHero` and
 * `GetMonster` here for their rows. Lookups in the assets find nothing until loading has run.
 */
#include "data/Model_configData.h"

#include "core/log/ClientLogger.h"
#include "core/serial/SerializerUtils.h"
#include "core/util/StringUtils.h"
#include "data/BuffData.h"
#include "data/DamageData.h"
#include "data/HeroMainDataMgr.h"
#include "data/HighEffectData.h"
#include "data/PerformData.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Failure.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/ValueConversion.h"
#include "resource/AssetLoader.h"
#include "resource/GameResTool.h"
#include "resource/ResourceTable.h"
#include "scripting/LuaHelper.h"

namespace vuror {
namespace {

// These names serve both as asset names, from which the bundle name is made ("game_res" gives
// "game_res.assetbundle"), and as the keys by which `ReadAsset` chooses the table.
constexpr std::string_view kResourceTable = "game_res";
constexpr std::string_view kSkillPerforms = "skill_perform";
constexpr std::string_view kHeroPerforms = "hero_perform";

AssetRef<TextAsset> LoadText(std::string_view name) {
    const std::string bundle = fmt::format("{}.assetbundle", name);
    const std::string path = GameResTool::GetBundlePath(ResourcesType::Data, bundle, false);
    return AssetLoader::Instance().Load(name, ResourcesType::Data, bundle, path, true).As<TextAsset>();
}

// `Row` must be the type with which `ReadAsset` filled the map, because the stored value is taken
// out as a `shared_ptr` to exactly that type.
template <class Row>
std::shared_ptr<const Row> FindPerform(const ValueMap& performs, std::string_view id) {
    const std::string key = ToLower(id);
    if (const Value* row = performs.Find(key)) return row->As<std::shared_ptr<Row>>();
    ClientLogger::Error("GetPerformDataById Error. key={}", key);
    return nullptr;
}

}  // namespace

void Model_configData::LoadGameResData(const Callback& callback) {
    Log::Info("LoadGameResData Start ...");
    for (std::string_view name : {kResourceTable, kSkillPerforms, kHeroPerforms}) {
        // The guard is inside the loop, so a failure in one asset does not keep the others from
        // loading or the callback from running.
        RunGuarded(fmt::format("loading \"{}\"", name), nullptr, [&] {
            if (const AssetRef<TextAsset> asset = LoadText(name)) ReadAsset(name, asset->text());
        });
    }
    callback();
}

void Model_configData::ReadAsset(std::string_view name, std::string_view text) {
    // Text that does not parse becomes Nil, which fails the same map test as valid JSON of another
    // shape, such as an array. In both cases the named table is still replaced below, by an empty
    // one or by Nil, unlike an asset that fails to load.
    const Value table = TryParseJson(text).value_or(Value());
    if (!table.isMap()) ClientLogger::Error("The asset \"{}\" is no JSON object", name);

    // Parses the text a second time, now into records of the given row type. The test above comes
    // first so that a text of the wrong shape gives an empty map without being deserialized.
    const auto rows = [&](const TypeInfo& type) {
        if (!table.isMap()) return ValueMap();
        return SerializerUtils::jsonDeserialize(text, type, SerializerUtils::LogProblems(type, name))
            .value_or(ValueMap());
    };
    if (name == kSkillPerforms) {
        _performs = rows(TypeOf<SkillPerformData>());
    } else if (name == kHeroPerforms) {
        _hero_performs = rows(TypeOf<HeroPerformData>());
    } else if (name == kResourceTable) {
        resData = table.isMap() ? table : Value();
        // Has to follow the assignment: `GetResDataById` asks `ResourceTable` whether an id exists
        // and then reads the entry from `resData`, so the two must hold the same table.
        ResourceTable::Set(resData);
    }
}

// Drops the derived records but leaves the three asset tables in place, so later requests can
// build the records again without reloading.
void Model_configData::SingletonDestroy() {
    HeroMainDataMgr::Instance().SingletonDestroy();
    PerformDataMgr::Instance().SingletonDestroy();
    HighEffectDataMgr::Instance().SingletonDestroy();
    BuffDataMgr::Instance().SingletonDestroy();
    DamageDataMgr::Instance().SingletonDestroy();
}

const Value& Model_configData::GetResData() {
    return Instance().resData;
}

Value Model_configData::GetResDataById(std::string_view id) {
    return ResourceTable::Find(id) ? GetResData()[ToLower(id)] : Value();
}

std::shared_ptr<const SkillPerformData> Model_configData::GetPerformDataById(std::string_view id) {
    return FindPerform<SkillPerformData>(Instance()._performs, id);
}

std::shared_ptr<const HeroPerformData> Model_configData::GetHeroPerformDataById(std::string_view id) {
    return FindPerform<HeroPerformData>(Instance()._hero_performs, id);
}

std::shared_ptr<const HeroMainData> Model_configData::GetHeroDataById(std::string_view id) {
    // Lower-casing before the cache makes "Hero_1" and "hero_1" share one record.
    return HeroMainDataMgr::Instance().GetHero(ToLower(id));
}

std::shared_ptr<const MonsterMainData> Model_configData::GetMonsterDataById(std::string_view id) {
    return HeroMainDataMgr::Instance().GetMonster(ToLower(id));
}

ScriptTableRef Model_configData::Get_configData_X(std::string_view table) {
    ScriptTableRef rows = LuaHelper::GetLuaData(table);
    // The message says that the configuration and the client do not match and asks for a newer
    // version. The caller still gets null and has to handle it.
    if (!rows) ClientLogger::Error("配置文件和客户端不匹配，请装新版本! table= {}", table);
    return rows;
}

ScriptTableRef Model_configData::Get_configData_byId(std::string_view table, std::string_view key) {
    return StringUtils::CheckValid(key) ? LuaHelper::GetLuaDataById(table, key) : nullptr;
}

ScriptTableRef Model_configData::GetHero(std::string_view id) {
    return StringUtils::CheckValid(id) ? LuaHelper::GetHero(id) : nullptr;
}

ScriptTableRef Model_configData::GetMonster(std::string_view id) {
    return StringUtils::CheckValid(id) ? LuaHelper::GetMonster(id) : nullptr;
}

ScriptTableRef Model_configData::Get_BattleRound_ById(std::string_view id) {
    return StringUtils::CheckValid(id) ? LuaHelper::GetBattleRoundById(id) : nullptr;
}

float Model_configData::GetSpeedFactor(int level) {
    return LuaHelper::GetSpeedFactor(level);
}

std::optional<std::string> Model_configData::GetFactor(std::string_view id) {
    return LuaHelper::GetFactor(id);
}

}  // namespace vuror
