/*
 * Makes the navigation types known to the registry by name and field, and adds a scene baker to
 * the asset loaders. One half of the baker encodes the mesh of a scene template's surface; the
 * other decodes such bytes and sets them as the surface's ground. Both look the surface up through
 * `SurfaceOf`, so that they pick it by the same rule.
 */
#include "platform/assets/AssetLoaders.h"
#include "platform/base/TypeRegistry.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Template.h"

namespace vuror::platform {
namespace {

// Inactive objects count too, so a surface that is switched off in the template still gets its
// mesh. A scene with several surfaces gets ground for one of them.
Handle<NavSurface> SurfaceOf(const Template& scene) {
    return scene.root()->GetComponentInChildren<NavSurface>(Search::IncludeInactive);
}

std::optional<Bytes> BakeScene(Template& scene) {
    const Handle<NavSurface> surface = SurfaceOf(scene);
    if (!surface) return std::nullopt;
    return surface->BakeFrom(std::array{scene.root()}).Encode();
}

void AttachToScene(Template& scene, const Bytes& baked) {
    if (const Handle<NavSurface> surface = SurfaceOf(scene)) {
        // Damaged bytes throw while the new ground is being made, before `SetGround` runs, so the
        // surface keeps what it had.
        surface->SetGround(MakeAsset<NavGround>(scene.name(), NavMeshData::Decode(baked)));
    }
}

void RegisterSurface(TypeRegistry& types) {
    types.Class<NavSettings>("Engine.NavSettings")
        .Field("agentRadius", &NavSettings::agentRadius)
        .Field("agentHeight", &NavSettings::agentHeight)
        .Field("stepHeight", &NavSettings::stepHeight)
        .Field("maxSlope", &NavSettings::maxSlope);
    types.Class<NavGround, Asset>("Engine.NavGround");
    // The ground is written through its setter, so that an enabled surface reports it to
    // `NavWorld`. The plain fields matter at the next bake.
    types.Class<NavSurface, Component>("Engine.NavSurface")
        .Field("settings", &NavSurface::settings)
        .Field("groundLayers", &NavSurface::groundLayers)
        .Field("ignoredLayers", &NavSurface::ignoredLayers)
        .Field("ground", &NavSurface::ground, &NavSurface::SetGround);
    AssetLoaders::AddSceneBaker({".navmesh", BakeScene, AttachToScene});
}

}  // namespace

void RegisterNavigationTypes(TypeRegistry& types) {
    RegisterSurface(types);
    types.Class<NavAgent, Component>("Engine.NavAgent")
        .Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("autoBraking", &NavAgent::autoBraking)
        .Field("autoRepath", &NavAgent::autoRepath);

    using enum NavObstacle::Form;
    types.Enum<NavObstacle::Form>("Engine.NavObstacleForm", {{"Cylinder", Cylinder}, {"Box", Box}});
    // Setters again, so that a write to an enabled obstacle marks the carvings stale.
    types.Class<NavObstacle, Component>("Engine.NavObstacle")
        .Field("carving", &NavObstacle::carving, &NavObstacle::SetCarving)
        .Field("form", &NavObstacle::form, &NavObstacle::SetForm)
        .Field("center", &NavObstacle::center, &NavObstacle::SetCenter)
        .Field("radius", &NavObstacle::radius, &NavObstacle::SetRadius)
        .Field("height", &NavObstacle::height, &NavObstacle::SetHeight)
        .Field("size", &NavObstacle::size, &NavObstacle::SetSize);
}

}  // namespace vuror::platform
