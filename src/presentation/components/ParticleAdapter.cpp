#include "presentation/components/ParticleAdapter.h"

#include <algorithm>

#include "platform/base/Global.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace vuror {
namespace {

constexpr float kLeastStepCut = 0.9f;
constexpr size_t kListCapacity = 15;

struct Budget {
    Budget() { adapters.reserve(kListCapacity); }
    std::vector<Handle<ParticleAdapter>> adapters;
    SortImportant imp;
};

template <class T>
T EntryOr(const std::vector<T>& values, size_t index, T fallback) {
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

int SortImportant::Compare(const ParticleAdapter& x, const ParticleAdapter& y) const {
    if (x.important > y.important) return 1;
    return x.important < y.important ? -1 : 0;
}

std::vector<Handle<ParticleAdapter>>& ParticleAdapter::particles() {
    return Global<Budget>().adapters;
}

void ParticleAdapter::OnFirstFrame() {
    particles().emplace_back(this);
    if (!ps.empty()) {
        checkCount.assign(ps.size(), true);
        checkRate.assign(ps.size(), true);
    }
    // The factors are capped at 0.9, so a configured 1 still cuts a tenth a step instead of
    // leaving the values unchanged.
    countStep = std::min(kLeastStepCut, countStep);
    rateStep = std::min(kLeastStepCut, rateStep);
}

void ParticleAdapter::OnDestruction() {
    auto& list = particles();
    std::erase_if(list, [this](Handle<ParticleAdapter> each) { return each.get() == this || !each; });
}

bool ParticleAdapter::AdaptDown() {
    auto& list = particles();
    // Dead handles must go before the sort, because the comparison dereferences both sides.
    std::erase_if(list, [](Handle<ParticleAdapter> each) { return !each; });
    if (list.empty()) return false;
    const SortImportant& imp = Global<Budget>().imp;
    std::stable_sort(list.begin(), list.end(),
                     [&imp](Handle<ParticleAdapter> x, Handle<ParticleAdapter> y) { return imp.Compare(*x, *y) < 0; });
    std::optional<int> reducedLevel;
    // A copy: a reduction touches only systems, but the list is the process's.
    for (Handle<ParticleAdapter> adapter : std::vector(list)) {
        if (!adapter) continue;
        // With importances 1, 1, 2, a success at 1 lets the other 1 reduce too and stops before 2.
        // If neither 1 can give anything, the 2 is tried.
        if (reducedLevel && adapter->important > *reducedLevel) break;
        if (adapter->ToDown() && !reducedLevel) reducedLevel = adapter->important;
    }
    return reducedLevel.has_value();
}

bool ParticleAdapter::ToDown() {
    int count = 0;
    // The test comes before the decrement, so the unsigned index ends cleanly at 0 and an empty
    // list never enters.
    for (size_t k = ps.size(); k-- > 0 && count < adaptRange;) {
        if (k >= checkCount.size() || !(checkCount[k] || checkRate[k]) || !ps[k]) continue;
        if (AdaptDown(*ps[k], k, *this)) ++count;
    }
    return count > 0;
}

bool ParticleAdapter::AdaptDown(ParticleSystem& p, size_t k, ParticleAdapter& ad) {
    if (!p.emissionEnabled || k >= ad.checkCount.size()) return false;
    // A system without an entry in the vaults has a floor of 0.
    const int minCount = EntryOr(ad.countVault, k, 0);
    const float minRate = EntryOr(ad.rateVault, k, 0.0f);
    const int max = p.maxParticles;
    const float rate = p.emissionRate;
    if (max <= minCount && rate <= minRate) return false;
    // With a maximum of 100, a factor of 0.5 and a floor of 30, the steps give 50, then 25 raised
    // to 30, which clears the flag.
    int newMax = static_cast<int>(static_cast<float>(max) * ad.countStep);
    if (newMax < minCount) {
        ad.checkCount[k] = false;
        newMax = minCount;
    }
    float newRate = rate * ad.rateStep;
    if (newRate < minRate) {
        ad.checkRate[k] = false;
        newRate = minRate;
    }
    // The cast truncates, so a maximum of 1 halved becomes 0. The system then stops emitting and
    // keeps its old maximum, and the check at the top refuses it from then on.
    if (newMax != 0) {
        p.maxParticles = newMax;
    } else {
        p.emissionEnabled = false;
        ad.checkCount[k] = false;
    }
    p.emissionRate = newRate;
    return true;
}

void ParticleAdapter::ShowRenders(bool b) {
    for (Handle<Renderer> renderer : rd) {
        if (renderer) renderer->SetEnabled(b);
    }
}

}  // namespace vuror
