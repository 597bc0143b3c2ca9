/*
 * Holds a pointer to the installed presenter without owning it, and falls back to one shared idle
 * object while it is null.
 */
#include "battle/BattlePresenter.h"

#include "platform/base/Global.h"

namespace vuror {
namespace {

BattlePresenter* installed = nullptr;
const ResetWithProcess kReset{installed};

}  // namespace

BattlePresenter& BattlePresenter::Instance() {
    return installed ? *installed : Global<BattlePresenter>();
}

void BattlePresenter::Install(BattlePresenter* presenter) {
    installed = presenter;
}

}  // namespace vuror
