#include <benchmark/benchmark.h>

#include "platform/base/Global.h"
#include "platform/base/Random.h"
#include "platform/physics/Physics.h"

namespace vuror::platform {
namespace {

// The worst case: every one of the bodies moves before every overlap, and moving them is timed too. A screenful of
// widgets stands by on another layer.
void BM_SphereOverlap(benchmark::State& state) {
    constexpr int kBodyLayer = 1;
    ResetProcessState();
    Layers::SetNames({"Default", "Vehicle"});
    for (int i = 0; i < 500; ++i) SceneObject::Create("Widget")->AddComponent<BoxCollider>();

    Random random(1);
    std::vector<Handle<Transform>> bodies;
    for (int i = 0; i < 100; ++i) {
        const Handle<SceneObject> body = SceneObject::Create("Body");
        body->SetLayer(kBodyLayer);
        body->transform().SetPosition(Flat(random.InUnitBall()) * 25.0f);
        bodies.emplace_back(body->AddComponent<SphereCollider>()->transform());
    }

    std::vector<Handle<Collider>> found;
    Vec3 step(0.1f, 0, 0.1f);
    for (auto _ : state) {
        for (Handle<Transform> body : bodies) body->SetLocalPosition(body->localPosition() + step);
        step = -step;
        Physics::OverlapSphere(kZero, 8, Layers::Mask(kBodyLayer), found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(found.size());
    ResetProcessState();
}
BENCHMARK(BM_SphereOverlap);

}  // namespace
}  // namespace vuror::platform
