/*
 * Maps a skill's range type to a collider kind and builds that shape on an object. Capsules,
 * spheres and boxes are components of the object itself, while a sector is a child made from a
 * template, so callers must choose between AddTriggerShape and AddSector by the kind.
 */
#include "effect/area/TriggerShapes.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

// Each angle stands for a template named after it, from Sector20 to Sector180. A new angle needs
// both an entry here and its template.
constexpr float kSectorAngles[] = {20, 30, 45, 60, 90, 120, 180};
constexpr float kSectorThickness = 5;

// A trigger reports overlaps without pushing bodies. Since the component is reused, its sizes must
// be set again after each call.
template <class Shape>
Handle<Shape> Trigger(SceneObject& object) {
    const Handle<Shape> shape = object.GetOrAddComponent<Shape>();
    shape->SetTrigger(true);
    return shape;
}

}  // namespace

std::optional<DamageColliderType> ShapeOfRange(EffectiveRangeType range) {
    switch (range) {
        case EffectiveRangeType::JuXing: return DamageColliderType::BoxCollider;
        case EffectiveRangeType::ShanXing: return DamageColliderType::SectorCollider;
        case EffectiveRangeType::YuanXing:
        case EffectiveRangeType::Single: return DamageColliderType::SphereCollider;
        default: return std::nullopt;
    }
}

Handle<Collider> AddTriggerShape(SceneObject& object, DamageColliderType type, float param1, float param2,
                                 float param3) {
    if (type == DamageColliderType::CapsuleCollider) {
        const auto capsule = Trigger<CapsuleCollider>(object);
        capsule->SetRadius(param1);
        capsule->SetHeight(param2);
        return capsule;
    }
    if (type == DamageColliderType::SphereCollider) {
        const auto sphere = Trigger<SphereCollider>(object);
        sphere->SetRadius(param1);
        sphere->SetCenter({0, 0, param2});
        return sphere;
    }
    if (type != DamageColliderType::BoxCollider) return nullptr;
    const auto box = Trigger<BoxCollider>(object);
    // The box begins at the object and reaches ahead along z. With length 4, width 2 and height 1
    // its centre is (0, 0.5, 2), so it spans 0 to 4 in z, -1 to 1 in x and 0 to 1 in y.
    box->SetCenter({0, param3 * 0.5f, param1 * 0.5f});
    box->SetSize({param2, param3, param1});
    return box;
}

Handle<SceneObject> AddSector(SceneObject& object, float radius, float angle, Vec3 worldEulerAngles) {
    // The angle must match exactly: 45 loads Sector45, while 45.5 loads nothing and ends in the
    // error below.
    const bool isListed = std::ranges::count(kSectorAngles, angle) > 0;
    const AssetRef<Template> fan =
        isListed ? ResourceManager::LoadObject(fmt::format("Sector{}", ToInt(angle))) : nullptr;
    if (!fan) {
        Log::Error("There is no sector of {} degrees for {}", angle, object.name());
        return nullptr;
    }
    const Handle<SceneObject> sector = Instantiate(fan->root(), object.transform());
    sector->transform().SetLocalPose(kZero, kNoRotation, {radius, radius, kSectorThickness});
    // Must follow SetLocalPose, which resets the rotation.
    sector->transform().SetEulerAngles(worldEulerAngles);
    return sector;
}

}  // namespace vuror
