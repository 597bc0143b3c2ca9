#pragma once
// The particle budget. Every started adapter joins one list for the process; a global reduction lowers the maximum
// count and the emission rate of the systems of the least important adapters first, down to each system's floors.
// Nothing undoes a reduction.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class ParticleSystem;
class Renderer;
}  // namespace vuror::platform

namespace vuror {

class ParticleAdapter;

/// Three-way: 1 when the first is the more important, -1 when it is the less, 0 when they are equal.
struct SortImportant {
    int Compare(const ParticleAdapter& x, const ParticleAdapter& y) const;
};

class ParticleAdapter : public Behaviour {
public:
    /// One step for the whole budget: every adapter of the lowest importance that still has something to give.
    static bool AdaptDown();
    /// Lowers up to `adaptRange` of its systems, the last first.
    bool ToDown();
    static bool AdaptDown(ParticleSystem& p, size_t k, ParticleAdapter& ad);
    void ShowRenders(bool b);

    /// Those that have started and are not yet destroyed, in the order they started or were last sorted.
    static std::vector<Handle<ParticleAdapter>>& particles();

    int important = 1;
    float countStep = 0.5f;
    float rateStep = 0.8f;
    std::vector<Handle<ParticleSystem>> ps;
    std::vector<Handle<Renderer>> rd;
    std::vector<int> countVault;
    std::vector<float> rateVault;
    int adaptRange = 1;

private:
    void OnFirstFrame() override;
    void OnDestruction() override;

    std::vector<bool> checkCount;
    std::vector<bool> checkRate;
};

}  // namespace vuror
