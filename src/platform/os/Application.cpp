#include "platform/os/Application.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "platform/base/Global.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/os/Crypto.h"
#include "platform/os/Files.h"

namespace vuror::platform {
namespace {

constexpr std::string_view kFolderName = "VurorUdidaz";
constexpr int kDefaultQualityLevel = 2;
/// Pictures, sounds and the files that hold them are larger; the blocks of a frame's work are smaller.
constexpr int kOwnMappingBytes = 1 << 20;

struct ApplicationState {
    PlatformFacts facts;
    Application::AddressOpener opener;
    bool quitRequested = false;
    int qualityLevel = kDefaultQualityLevel;
    bool runsInBackground = true;
};

ApplicationState& State() {
    return Global<ApplicationState>();
}

bool IsRemoteAddress(std::string_view address) {
    const std::string scheme = ToLower(address.substr(0, address.find(':')));
    const auto isSchemeLetter = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    const auto isControl = [](unsigned char c) { return c < ' '; };
    // A single letter before the colon is a drive.
    if (scheme.size() == address.size() || scheme.size() < 2) return false;
    if (!std::isalpha(static_cast<unsigned char>(scheme[0])) || !std::ranges::all_of(scheme, isSchemeLetter))
        return false;
    return scheme != "file" && scheme != "jar" && std::ranges::none_of(address, isControl);
}

bool OpenOnDesktop(std::string address) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Error("Cannot run {} for {}: {}", program, address, std::generic_category().message(error));
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

PlatformFacts& Application::facts() {
    return State().facts;
}

std::string Application::DefaultPersistentPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::filesystem::path(data) / kFolderName;
    const char* home = std::getenv("HOME");
    return std::filesystem::absolute(home && *home ? home : ".") / ".local/share" / kFolderName;
}

std::filesystem::path Application::ProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::string Application::DeviceId() {
    std::string machine = TryReadWholeFile("/etc/machine-id").value_or("");
    if (Trim(machine).empty()) machine = TryReadWholeFile("/proc/sys/kernel/hostname").value_or("");
    return Md5Hex(std::string(kFolderName) + machine);
}

void Application::KeepMemoryCompact() {
#ifdef __GLIBC__
    // Each time a block with a mapping of its own is freed, the allocator raises the size that earns one, up to 32 MB.
    // Decoded pictures and sounds of a few megabytes would then go on the heap, where a block still in use above them
    // keeps all that is freed below. A fixed size hands every such block back to the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

void Application::Quit() {
    State().quitRequested = true;
}

bool Application::isQuitRequested() {
    return State().quitRequested;
}

bool Application::OpenAddress(const std::string& address) {
    if (!IsRemoteAddress(address)) {
        Log::Error("Refused to open \"{}\": it is not a web or store address", address);
        return false;
    }
    const AddressOpener opener = State().opener;
    if (!opener) return OpenOnDesktop(address);
    opener(address);
    return true;
}

void Application::SetAddressOpener(AddressOpener opener) {
    State().opener = std::move(opener);
}

int Application::qualityLevel() {
    return State().qualityLevel;
}

void Application::SetQualityLevel(int level) {
    State().qualityLevel = level;
}

bool Application::runsInBackground() {
    return State().runsInBackground;
}

void Application::SetRunsInBackground(bool runs) {
    State().runsInBackground = runs;
}

}  // namespace vuror::platform
