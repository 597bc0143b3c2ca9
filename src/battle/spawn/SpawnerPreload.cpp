// Filling the pools and loading the sounds and effects before a battle, spread over frames.

#include "app/view/CViewHelper.h"
#include "battle/HeroesInBattle.h"
#include "battle/spawn/Spawner.h"
#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "data/DataTools.h"
#include "data/Model_configData.h"
#include "data/RowReader.h"
#include "resource/ResourceManager.h"
#include "resource/ResourceTable.h"

namespace vuror {
namespace {

// The monster and sound loops yield after the 10th, 20th and 30th load and so on, which spreads a
// long list over frames instead of stalling one.
constexpr int kLoadsPerFrame = 10;
constexpr int kBattleWithoutMonsterPreload = 100100;

using ModelCounts = OrderedMap<std::string, int>;

void AddToPool(TeamType team, const AssetRef<Template>& model, int count) {
    constexpr int kCullAbove = 100;
    constexpr float kCullDelay = 20;
    constexpr int kCullMaxPerPass = 5;
    MapManager::Instance().doPreloadPool(team, model, count, kCullAbove, kCullDelay, kCullMaxPerPass);
}

void ReportBadContent(const std::string& problem) {
    ClientLogger::Error(problem);
    CViewHelper::OpenInfoView(problem, "确定");
}

bool IsSoundOrEffect(const ResourceRow& row) {
    return row.type == ResourcesType::Sound || row.type == ResourcesType::Effect;
}

// Strips one ending, so that "x_monster" and "x_actor" both give "x" and lead to the same bundles.
// A name with neither ending comes back unchanged.
std::string ModelName(const std::string& modelId) {
    for (std::string_view suffix : {"_monster", "_actor"}) {
        if (modelId.ends_with(suffix)) return ReplaceAll(modelId, suffix, "");
    }
    return modelId;
}

// Sums over the round's waves rather than taking the largest one: waves with models a, a and a, b
// give a = 3 and b = 1. Entries that are not tables are skipped.
ModelCounts ModelsOfRound(const ScriptTable& round) {
    ModelCounts counts;
    for (const Value& wave : ElementsOf(round.Get("monster_2"))) {
        for (const Value& entry : ElementsOf(wave)) {
            if (entry.table()) ++counts[HeroDataTool::GetModelId(Util::LuaString(entry.table()->Get(1)))];
        }
    }
    return counts;
}

/// For each model, the most that any round up to the end of the current group has. Empty when a round has no row.
ModelCounts ModelsOfRoundGroup(const BattleInfo& info) {
    const RowReader scene = RowReader::Find(BattleInfo::kSceneTable, info.sceneId);
    if (!StringUtils::CheckValid(scene.Get<std::string>("battle_round_id"))) return {};
    const int64_t firstRoundId = scene.Get<int>("battle_round_id");
    const int packCount = scene.Get<int>("battle_round_count");

    // The minimum of 1 keeps a round count of 0 from dividing by zero in the next step.
    const int64_t groupSize = std::max(info.roundCount, 1);
    // The first multiple of the group size above the current index. With groups of 3, index 4
    // gives 7 - 1 = 6, so rounds 4 and 5 are left; index 3 gives 6 - 0 = 6, so rounds 3 to 5 are.
    int64_t end = info.roundIndex + groupSize - (info.roundIndex + groupSize) % groupSize;
    // A pack of 5 rounds cuts an end of 6 down to 5; a pack count of 0 or 1 sets no cap.
    if (packCount > 1) end = std::min<int64_t>(end, packCount);

    ModelCounts most;
    for (int64_t index = info.roundIndex; index < end; ++index) {
        const std::string roundId = std::to_string(firstRoundId + index);
        const ScriptTableRef round = Model_configData::Get_BattleRound_ById(roundId);
        if (!round) {
            ReportBadContent("battle_round 表里没有这个id: " + roundId);
            // One missing row discards the counts gathered so far, so doPreLoadMonster fills no
            // pools rather than a partial set.
            return {};
        }
        // Needs of different rounds are not added up: a = 3 in one round and a = 1, b = 2 in the
        // next give a = 3, b = 2.
        for (const auto& [model, count] : ModelsOfRound(*round)) most.Set(model, std::max(most.ValueOr(model), count));
    }
    return most;
}

}  // namespace

std::string Spawner::GetResId(const EntityVo& vo) {
    return HeroDataTool::GetModelId(vo.npc_id);
}

// The id is returned even when the model fails to load, so doPreLoadHeros still goes on to the
// sounds and effects named after it.
std::string Spawner::LoadEntityVo(const EntityVo& vo, TeamType teamType, int count) {
    std::string resId = GetResId(vo);
    if (resId.empty()) return resId;
    if (const AssetRef<Template> model = ResourceManager::LoadObject(resId)) {
        AddToPool(teamType, model, count);
    } else {
        ClientLogger::Error("LoadEntityVo failed where resId= {}", resId);
    }
    return resId;
}

Routine Spawner::doPreLoadHeros(TeamType teamType, int count) {
    // Held locally, because the static line-up can be replaced while the routine waits. Other
    // teams get null, and the loop then does nothing.
    const LineUp heroes = teamType == TeamType::LM ? LMHeroes : teamType == TeamType::BL ? BLHeroes : nullptr;
    for (size_t i = 0; heroes && i < heroes->size(); ++i) {
        const std::string resId = LoadEntityVo((*heroes)[i], teamType, count);
        co_await EndOfFrame{};
        co_await PreLoadCharacterResources(resId);
        co_await EndOfFrame{};
    }
}

Routine Spawner::doPreLoadMonster(TeamType teamType) {
    if (battleInfo().battle_Id == kBattleWithoutMonsterPreload) co_return;

    const ModelCounts needed = ModelsOfRoundGroup(battleInfo());
    int loaded = 0;
    for (const auto& [modelId, count] : needed) {
        const AssetRef<Template> model = ResourceManager::LoadObject(modelId);
        if (!model) {
            ReportBadContent("请检查资源表和资源是否正确 Error resId=" + modelId);
            continue;
        }
        const int lacking = count - MapManager::Instance().GetPrefabPoolPreloadCount(TeamType::BL, model);
        if (lacking <= 0) continue;
        AddToPool(teamType, model, lacking);
        co_await PreLoadCharacterResources(modelId);
        if (++loaded % kLoadsPerFrame == 0) co_await EndOfFrame{};
    }
}

// The id is taken by value, since the caller's string may be gone when the routine resumes.
// Matching ids are collected before the first load, so no iterator into the resource table is held
// across a wait.
Routine Spawner::PreLoadCharacterResources(std::string model_id) {
    ClientLogger::Info("PreLoadCharacterResources......{}", model_id);
    const std::string name = ModelName(model_id);
    std::vector<std::string> resIds;
    for (const auto& [resId, row] : ResourceTable::rows()) {
        if (IsSoundOrEffect(row) && row.bundle.find(name) != std::string::npos) resIds.push_back(resId);
    }

    int loaded = 0;
    for (const std::string& resId : resIds) {
        // A failed load is logged but still counted, so the number in the closing log line is that
        // of the attempts.
        if (!ResourceManager::Load(resId)) ClientLogger::Error("Error resVo id={}", resId);
        if (++loaded % kLoadsPerFrame == 0) co_await EndOfFrame{};
    }
    ClientLogger::Info("PreLoadCharacterResources end {}......OK!", loaded);
}

void Spawner::doPreLoadResources() {
    for (const auto& [resId, row] : ResourceTable::rows()) {
        if (IsSoundOrEffect(row) && row.bundleType == ResourceRow::kPreloaded)
            ResourceManager::LoadAsync(resId, nullptr);
    }
}

}  // namespace vuror
