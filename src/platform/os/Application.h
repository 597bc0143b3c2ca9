#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vuror::platform {

enum class PlatformId { Linux, Android, IOS, WindowsPlayer, MacEditor };

/// Where the client runs and where its files are. The program fills these in before the first scene; a test may claim
/// any platform. Paths have no trailing slash.
struct PlatformFacts {
    PlatformId platform = PlatformId::Linux;
    /// On by default: the client is a touch game that keeps its downloads under `persistentPath`, as on a phone.
    bool isMobile = true;
    bool isEditor = false;
    /// The package folder; on Android, the installed package file.
    std::string dataPath;
    /// The folder the client may write to.
    std::string persistentPath;
    std::string packageIdentifier;
    std::string deviceModel;
    std::vector<std::string> commandLine;

    std::string packagedAssetsPath() const {
        if (platform == PlatformId::Android) return "jar:file://" + dataPath + "!/assets";
        return dataPath + (platform == PlatformId::IOS ? "/Raw" : "/StreamingAssets");
    }
};

/// The running process as the game sees it. All state is process-wide and belongs to the main thread.
class Application {
public:
    using AddressOpener = std::function<void(const std::string& address)>;

    static PlatformFacts& facts();

    /// The user's XDG data folder with our own folder appended.
    static std::string DefaultPersistentPath();

    /// The folder that holds the running program.
    static std::filesystem::path ProgramFolder();
    /// 32 hexadecimal digits that stay the same on this machine and tell nothing about it.
    static std::string DeviceId();

    /// Has the allocator give large blocks back to the system once they are freed, so that resident memory follows
    /// what is loaded. Once, at start-up.
    static void KeepMemoryCompact();

    /// Asks the main loop to end once this frame is over.
    static void Quit();
    static bool isQuitRequested();

    /// Hands a web or store address to the opener. Anything without a scheme, and any file address, is refused with an
    /// error line: addresses come from servers.
    static bool OpenAddress(const std::string& address);
    /// Replaces the desktop's opener; an empty function brings it back.
    static void SetAddressOpener(AddressOpener opener);

    /// Any integer is kept; whoever draws decides what the levels mean.
    static int qualityLevel();
    static void SetQualityLevel(int level);

    /// While false, the game stands still whenever its window is not in front.
    static bool runsInBackground();
    static void SetRunsInBackground(bool runs);
};

}  // namespace vuror::platform
