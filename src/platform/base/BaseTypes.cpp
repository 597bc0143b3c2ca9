/*
 * Describes the engine's basic types to a TypeRegistry under names such as "Engine.Rect".
 * RegisterBaseTypes is the way in: it registers Object and Asset itself, then hands the same
 * registry to one helper for plain data types and one for services. The data types expose fields
 * of an instance, while Time, Random and Log are reached through static members alone. Nothing is
 * kept here; the whole result lies in the registry.
 */
#include "platform/base/Curve.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/base/TypeRegistry.h"

namespace vuror::platform {
namespace {

void RegisterRecords(TypeRegistry& types) {
    types.Class<Rect>("Engine.Rect")
        .Factory([](float x, float y, float width, float height) {
            return Rect{x, y, width, height};
        })
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Method("Contains", &Rect::Contains)
        .VisibleToScripts();
    types.Class<Ray>("Engine.Ray")
        .Factory([](Vec3 origin, Vec3 direction) {
            // The factory brings the direction to unit length, so (0, 0, 2) is stored as (0, 0,
            // 1). The direction field below is bound directly and does not pass through this step.
            return Ray{origin, Normalized(direction)};
        })
        .Field("origin", &Ray::origin)
        .Field("direction", &Ray::direction)
        .Method("PointAt", &Ray::PointAt)
        .VisibleToScripts();
    types.Class<Bounds>("Engine.Bounds")
        .Factory(&Bounds::Around)
        .Field("min", &Bounds::min)
        .Field("max", &Bounds::max)
        .Property("center", &Bounds::center)
        .Property("size", &Bounds::size)
        .Method("Contains", &Bounds::Contains)
        .VisibleToScripts();
    // Not marked visible to scripts, unlike the other types here, but still described because the
    // keys of a Curve are made of it.
    types.Class<CurveKey>("Engine.CurveKey")
        .Field("time", &CurveKey::time)
        .Field("value", &CurveKey::value)
        .Field("inSlope", &CurveKey::inSlope)
        .Field("outSlope", &CurveKey::outSlope);
    // Writing keys goes through SetKeys, which sorts them by time; Evaluate searches them and
    // needs that order.
    types.Class<Curve>("Engine.Curve")
        .Field("keys", &Curve::keys, &Curve::SetKeys)
        .StaticMethod("Linear", &Curve::Linear)
        .StaticMethod("EaseInOut", &Curve::EaseInOut)
        .Method("Evaluate", &Curve::Evaluate)
        .VisibleToScripts();
}

void RegisterServices(TypeRegistry& types) {
    // Only scale and targetFrameRate have setters, so the rest is read-only.
    types.Class<Time>("Engine.Time")
        .StaticProperty("now", &Time::now)
        .StaticProperty("delta", &Time::delta)
        .StaticProperty("realNow", &Time::realNow)
        .StaticProperty("realDelta", &Time::realDelta)
        .StaticProperty("frame", &Time::frame)
        .StaticProperty("scale", &Time::scale, &Time::SetScale)
        .StaticProperty("targetFrameRate", &Time::targetFrameRate, &Time::SetTargetFrameRate)
        .VisibleToScripts();
    // The lambdas' parameter types decide whether Range receives ints or floats.
    types.Class<Random>("Engine.Random")
        .StaticMethod("Integer", [](int min, int max) { return Random::Game().Range(min, max); })
        .StaticMethod("Number", [](float min, float max) { return Random::Game().Range(min, max); })
        .VisibleToScripts();
    types.Class<Log>("Engine.Log")
        .StaticMethod("Info", [](const Value& line) { Log::Info(line.ToText()); })
        .StaticMethod("Warning", [](const Value& line) { Log::Warning(line.ToText()); })
        .StaticMethod("Error", [](const Value& line) { Log::Error(line.ToText()); })
        .VisibleToScripts();
}

}  // namespace

void RegisterBaseTypes(TypeRegistry& types) {
    types.Class<Object>("Engine.Object")
        .Property("name", &Object::name, &Object::SetName)
        .Property("instanceId", &Object::instanceId)
        .StaticMethod("DestroyImmediate", &DestroyImmediate)
        .VisibleToScripts();
    types.Class<Asset, Object>("Engine.Asset").VisibleToScripts();
    RegisterRecords(types);
    RegisterServices(types);
}

}  // namespace vuror::platform
