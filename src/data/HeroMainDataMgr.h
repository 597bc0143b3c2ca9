#pragma once
// The cache of hero and monster records. Every id yields a record, an empty one when its row is missing.

#include "data/MonsterMainData.h"
#include "data/RecordCache.h"

namespace vuror {

class HeroMainDataMgr : public Singleton<HeroMainDataMgr> {
public:
    std::shared_ptr<const HeroMainData> GetHero(std::string_view id) { return FindOrMake(_heroDatas, id); }
    std::shared_ptr<const MonsterMainData> GetMonster(std::string_view id) { return FindOrMake(_monsterDatas, id); }

    void SingletonDestroy() override {
        _heroDatas.clear();
        _monsterDatas.clear();
    }

private:
    RecordMap<HeroMainData> _heroDatas;
    RecordMap<MonsterMainData> _monsterDatas;
};

}  // namespace vuror
