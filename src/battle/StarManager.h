#pragma once
// The star count of a finished battle. The spawner works out the stars that it reports by itself.

#include "core/Singleton.h"
#include "core/log/ClientLogger.h"

namespace vuror {

class StarManager : public Singleton<StarManager> {
public:
    static constexpr int DEFAULT_STAR_NUM = 3;

    void SingletonCreate() override { starNum = 0; }
    void SingletonDestroy() override { starNum = 0; }

    int GetStartNum(bool isWin) {
        starNum = isWin ? DEFAULT_STAR_NUM : 0;
        ClientLogger::Info("-------------战斗结果输出------------- 一共{}星", starNum);
        return starNum;
    }

private:
    int starNum = 0;
};

}  // namespace vuror
