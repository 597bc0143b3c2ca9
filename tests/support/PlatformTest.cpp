/*
 * Gives each test a process state of its own, then drives time frame by frame and keeps what is
 * logged. The constructor resets the state before it installs the log sink, clock, layer names and
 * scene types. Error lines are stored until TakeError removes them, and the destructor reports the
 * rest as failures.
 */
#include "support/PlatformTest.h"

#include <cstdlib>
#include <fstream>

#include "platform/base/Json.h"
#include "platform/base/TypeRegistry.h"
#include "platform/scene/ObjectReader.h"

namespace vuror::platform {
namespace {

constexpr double kPendingWorkLimit = 20;

bool Contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

}  // namespace

PlatformTest::PlatformTest() {
    ResetProcessState();
    // The sink holds this, so the destructor has to remove it. An error goes into both lists, so
    // taking it leaves logLines unchanged.
    Log::SetSink([this](LogKind kind, std::string_view line) {
        const std::scoped_lock lock(logMutex_);
        lines_.emplace_back(line);
        if (kind == LogKind::Error) errors_.emplace_back(line);
    });
    Time::SetClock(clock);
    Layers::SetNames({"Default", "UI", "Ground", "Map", "Unit", "Monster", "Vehicle", "ChongZhuang", "SkillObstacle",
                      "LockUI", "Mask", "TransparentObstacle"});
    RegisterSceneTypes(types());
}

PlatformTest::~PlatformTest() {
    // Resets while the sink is still in place, so errors logged during the reset count too.
    // Members of derived fixtures are gone by now.
    ResetProcessState();
    Log::SetSink(nullptr);
    for (const std::string& error : errors_) ADD_FAILURE() << "Unexpected error line: " << error;
    std::error_code ignored;
    if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_, ignored);
}

TypeRegistry& PlatformTest::types() {
    return TypeRegistry::Instance();
}

void PlatformTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // A failed wait leaves only this function: the remaining frames are skipped and the caller
        // goes on.
        if (waitsForPendingWork) ASSERT_TRUE(PendingWork::WaitForAll(kPendingWorkLimit));
        FrameLoop::RunFrame();
    }
}

void PlatformTest::Advance(float seconds) {
    // Rounded, because the float division can land just below a whole number and lose a frame.
    RunFrames(RoundToInt(seconds / kFrame));
}

bool PlatformTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once after the last. With 2 frames that makes
    // 3 tests, and a condition that already holds runs none.
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

AssetRef<Template> PlatformTest::TemplateFrom(std::string_view json) {
    return ReadTemplate("Template", ParseJson(json), nullptr);
}

std::vector<std::string> PlatformTest::logLines() const {
    const std::scoped_lock lock(logMutex_);
    return lines_;
}

bool PlatformTest::Logged(std::string_view text) const {
    return std::ranges::any_of(logLines(), [text](const std::string& line) { return Contains(line, text); });
}

int PlatformTest::TakeError(std::string_view text) {
    const std::scoped_lock lock(logMutex_);
    return static_cast<int>(std::erase_if(errors_, [text](const std::string& line) { return Contains(line, text); }));
}

const std::filesystem::path& PlatformTest::tempDir() {
    if (tempDir_.empty()) {
        // mkdtemp fills in the X's in place, so the path is kept only after it succeeds.
        std::string pattern = std::filesystem::temp_directory_path() / "vuror-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        tempDir_ = pattern;
    }
    return tempDir_;
}

std::filesystem::path PlatformTest::WriteTempFile(const std::filesystem::path& relativePath, std::string_view content) {
    std::filesystem::path path = tempDir() / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file can be read at once.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::filesystem::path PlatformTest::sourceDir() {
    // Climbs from this file through support and tests, so it depends on where the file lies.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

void PrintTo(const Value& value, std::ostream* out) {
    *out << value.KindName() << " " << value.ToText();
}

}  // namespace vuror::platform
