#pragma once
// The fixture under every test: fresh process state, a stepped clock, and a captured log. An error line that the test
// did not take with `TakeError` fails it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace vuror::platform {

class TypeRegistry;

class PlatformTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / Time::kDefaultFrameRate;

    PlatformTest();
    ~PlatformTest() override;

    /// For the area's `Register...Types`; the base and scene types are there already.
    static TypeRegistry& types();

    /// Each frame first waits for outstanding `PendingWork`, unless `waitsForPendingWork` is off.
    void RunFrames(int count = 1);
    /// Runs that many seconds' worth of frames, whatever the time scale.
    void Advance(float seconds);
    /// Runs frames until the condition holds; false when it still does not after that many seconds' worth.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// A new object with a T on it.
    template <class T>
    static Handle<T> Make(std::string name = "Test", Handle<Transform> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }
    /// A template from JSON text that refers to no assets.
    static AssetRef<Template> TemplateFrom(std::string_view json);

    /// Every line so far, of all kinds.
    std::vector<std::string> logLines() const;
    bool Logged(std::string_view text) const;
    /// Accepts the error lines so far that contain the text, and gives their number.
    int TakeError(std::string_view text);

    /// A folder of this test's own, removed afterwards.
    const std::filesystem::path& tempDir();
    /// Writes a file below `tempDir`, making its folders, and gives its path.
    std::filesystem::path WriteTempFile(const std::filesystem::path& relativePath, std::string_view content);
    /// The root of the repository.
    static std::filesystem::path sourceDir();

    std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
    bool waitsForPendingWork = true;

private:
    mutable std::mutex logMutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::filesystem::path tempDir_;
};

MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) <= tolerance;
}

/// `EXPECT_THAT(position, IsAt(1, 0, 2))`
inline auto IsAt(float x, float y, float z, float tolerance = 1e-3f) {
    return IsNear(Vec3(x, y, z), tolerance);
}

void PrintTo(const Value& value, std::ostream* out);

}  // namespace vuror::platform

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm
