// Names of the framework's commands and of the download worker's notifications.
#pragma once

namespace vuror {

// Gives notifications their names as compile-time text. The controller matches names exactly, case
// included, so a sender and a registration should share the constant instead of repeating the
// literal. AppFacade registers START_UP and STOP just for one run.
struct NotiConst {
    static constexpr const char* START_UP = "StartUp";
    static constexpr const char* STOP = "Stop";
    static constexpr const char* DISPATCH_MESSAGE = "DispatchMessage";
    static constexpr const char* UPDATE_MESSAGE = "UpdateMessage";
    static constexpr const char* UPDATE_EXTRACT = "UpdateExtract";
    static constexpr const char* UPDATE_DOWNLOAD = "UpdateDownload";
    static constexpr const char* UPDATE_PROGRESS = "UpdateProgress";
    static constexpr const char* DECOMPRESS_MESSAGE = "DecompressMessage";
    static constexpr const char* RESOURCE_MESSAGE = "ResourceMessage";
    static constexpr const char* UPDATE_GUIDE_PROGRESS = "UpdateGruideProgress";
};

}  // namespace vuror
