/*
 * Draws timed debug lines and cuts asset paths apart. `DrawLine` builds an object with a line
 * renderer and a `DebugLine`, whose frame and physics callbacks destroy that object once their
 * clock passes the set time.
 */
#include "presentation/tools/DevTools.h"

#include <cmath>

#include "core/log/ClientLogger.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/FrameStage.h"

namespace vuror {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr std::string_view kResourcesFolder = "Assets/Resources/";

}  // namespace

void DebugLine::DrawLine(Vec3 start, Vec3 end, Color colour, float duration, float width) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Handle<SceneObject> object = SceneObject::Create("debug_line");
    const Handle<LineRenderer> line = object->AddComponent<LineRenderer>();
    const AssetRef<Material> material = MakeAsset<Material>("debug_line", Shader::Find(kLineShader));
    line->SetSharedMaterial(material);
    line->SetPoints({start, end});
    line->SetColors(colour, colour);
    const Vec3 eye = camera->transform().position();
    // Each end gets its own width, so that perspective does not make the far end look thinner.
    line->SetWidths(CalcPixelHeightAtDist(glm::distance(eye, start)) * width,
                    CalcPixelHeightAtDist(glm::distance(eye, end)) * width);
    const Handle<DebugLine> timer = object->AddComponent<DebugLine>();
    timer->material_ = material;
    // The line expires by the clock of the step that drew it; the other time keeps its huge
    // default, so that check does not fire.
    if (IsInPhysicsStep()) {
        timer->fixed_destroy_time = static_cast<float>(Time::physicsNow()) + duration;
    } else {
        timer->destroy_time = static_cast<float>(Time::now()) + duration;
    }
}

float DebugLine::CalcPixelHeightAtDist(float dist) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || camera->pixelHeight() <= 0) return 0;
    // The visible height at that distance divided by the pixel rows. At distance 10, with a 60
    // degree view and 1000 rows, 2 * 10 * tan(30°) / 1000 is about 0.0115.
    return 2 * dist * std::tan(camera->fieldOfView * kDegreesToRadians / 2) / static_cast<float>(camera->pixelHeight());
}

void DebugLine::OnFrame() {
    // The comparison is strict, so a line of duration 0 lasts until the clock has moved on.
    if (Time::now() > destroy_time) platform::Destroy(object());
}

void DebugLine::OnPhysicsStep() {
    if (Time::physicsNow() > fixed_destroy_time) platform::Destroy(object());
}

void DebugLine::OnDestruction() {
    // Each line makes its own material, so it has to be released along with the object.
    platform::Destroy(material_);
}

std::string DirectoryTool::extractFileFromPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string DirectoryTool::extractPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return {};
    return std::string(path.substr(0, slash));
}

std::string DirectoryTool::extractResPathFromAssetPath(std::string_view assetPath) {
    const size_t folder = assetPath.find(kResourcesFolder);
    if (folder == std::string_view::npos) {
        ClientLogger::Error("asset is not in Resources folder! inappropriate call ");
        return {};
    }
    const size_t begin = folder + kResourcesFolder.size();
    const size_t dot = assetPath.rfind('.');
    // A dot before the folder's end belongs to a parent directory, not to an extension:
    // "Pack.v1/Assets/Resources/UI/Icon" still gives "UI/Icon".
    const size_t end = dot == std::string_view::npos || dot < begin ? assetPath.size() : dot;
    return std::string(assetPath.substr(begin, end - begin));
}

}  // namespace vuror
