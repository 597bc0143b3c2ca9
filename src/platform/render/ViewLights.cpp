/*
 * Gather copies the listed lights into a flat list and picks the brightest shadow-casting
 * directional light; Reaching filters that list for one renderer into a single sun and the nearest
 * point lights. Both Reaching and shadowing() answer from the last Gather, so it has to run first.
 */
#include "platform/render/ViewLights.h"

#include <algorithm>

#include "platform/render/RenderLists.h"

namespace vuror::platform {
namespace {

// Free slots are filled first. Once full, the farthest light kept gives way to a nearer one: with
// 2, 5 and 9 kept, a light at 6 replaces the 9 and one at 10 is dropped.
void KeepIfAmongNearest(DrawLights& lights, const PointLight& light, Vec3 center) {
    if (lights.pointCount < DrawLights::kMaxPoints) {
        lights.points[lights.pointCount++] = light;
        return;
    }
    const auto isNearer = [&](const PointLight& a, const PointLight& b) {
        return SqrLength(a.position - center) < SqrLength(b.position - center);
    };
    PointLight& farthest = *std::max_element(lights.points.begin(), lights.points.end(), isNearer);
    if (isNearer(light, farthest)) farthest = light;
}

}  // namespace

void ViewLights::Gather(LayerMask seenLayers) {
    sources_.clear();
    shadowing_.reset();
    for (const Handle<Light> light : Global<RenderLists>().lights) {
        const Vec3 color = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        const float brightness = color.x + color.y + color.z;
        const bool shadows = light->kind == LightKind::Directional && light->castsShadows &&
                             (seenLayers & Layers::Mask(light->object().layer()));
        // An index survives the list moving as it grows. It is taken before the push, so it names
        // the entry about to be added; on equal brightness the earlier light stays.
        if (shadows && (!shadowing_ || brightness > shadowing()->brightness)) shadowing_ = sources_.size();
        sources_.push_back({light->kind, light->transform().position(), light->transform().rotation(), color,
                            brightness, light->range, light->cullingMask, light->bakedIndex >= 0,
                            Clamp01(light->shadowStrength)});
    }
}

DrawLights ViewLights::Reaching(const Bounds& bounds, int layer, bool hasLightmap) const {
    DrawLights lights;
    const Source* sun = nullptr;
    for (const Source& source : sources_) {
        if (!(source.mask & Layers::Mask(layer))) continue;
        // Stands before the baked check, so a baked light still sets the flag on a lightmapped
        // renderer.
        lights.shadowed |= &source == shadowing();
        if (source.isBaked && hasLightmap) continue;

        if (source.kind == LightKind::Directional) {
            if (!sun || source.brightness > sun->brightness) sun = &source;
        } else if (Distance(glm::clamp(source.position, bounds.min, bounds.max), source.position) < source.range) {
            KeepIfAmongNearest(lights, {source.position, source.range, source.color}, bounds.center());
        }
    }
    if (sun) {
        lights.towardsSun = sun->rotation * -kForward;
        lights.sunColor = sun->color;
    }
    return lights;
}

}  // namespace vuror::platform
