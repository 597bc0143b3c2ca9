#include "skill/logic/HuoYanBaoHongAction.h"

#include "platform/base/Random.h"

namespace vuror {
namespace {

constexpr int kMostHits = 4;
constexpr float kHitInterval = 0.5f;

}  // namespace

void HuoYanBaoHongAction::OnSkillDamage(BaseSkillAction& /*reporter*/, const TargetList& targets) {
    // Its performs' hits are all reported in its own name, so only the list needs keeping.
    StartRoutine(Repeat(targets));
}

Routine HuoYanBaoHongAction::Repeat(TargetList targets) {
    const int hits = Random::Game().Range(1, kMostHits + 1);
    for (int i = 0; i < hits; ++i) {
        SimpleSkillAction::OnSkillDamage(*this, targets);
        co_await Seconds{kHitInterval};
    }
}

}  // namespace vuror
