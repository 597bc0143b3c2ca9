#pragma once
// Developer tools: lines drawn in the scene for a while and operations on asset paths. The profiling hooks that the
// AI and movement steps call live below the battle, in `core/log/MobaProfiler.h`.

#include <limits>
#include <string>
#include <string_view>

#include "core/log/MobaProfiler.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Material;
}

namespace vuror {

/// A line that destroys its object, with its material, once its time is past.
class DebugLine : public Behaviour {
public:
    static constexpr std::string_view kLineShader = "Mobile/Particles/Additive";

    /// `width` is in screen pixels. Without a main camera nothing is drawn.
    static void DrawLine(Vec3 start, Vec3 end, Color colour = kWhite, float duration = 0, float width = 1);
    static void DrawRay(Vec3 start, Vec3 direction, Color colour = kWhite, float duration = 0, float width = 1) {
        DrawLine(start, start + direction, colour, duration, width);
    }
    /// The world height of one screen pixel at that distance in front of the main camera; 0 without one.
    static float CalcPixelHeightAtDist(float dist);

    /// Game seconds, and seconds of the physics clock; a line without a time lives on.
    float destroy_time = std::numeric_limits<float>::max();
    float fixed_destroy_time = std::numeric_limits<float>::max();

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestruction() override;

    AssetRef<Material> material_;
};

class DirectoryTool {
public:
    /// After the last "/".
    static std::string extractFileFromPath(std::string_view path);
    /// Before the last "/"; empty when there is none or it comes first.
    static std::string extractPath(std::string_view path);
    /// "Assets/Resources/UI/Icon.png" gives "UI/Icon"; a path without an extension keeps all after the folder.
    static std::string extractResPathFromAssetPath(std::string_view assetPath);
};

}  // namespace vuror
