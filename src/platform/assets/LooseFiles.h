#pragma once

#include <filesystem>
#include <map>
#include <variant>

#include "platform/assets/FileSource.h"

namespace vuror::platform {

/// Unpacked content: folders laid over each other, single files, and files held in memory. A later addition replaces
/// an earlier file of the same path. The packer and the tests read content this way.
class LooseFiles final : public FileSource {
public:
    /// Adds everything below `folder` but hidden files. Throws ContentError when it is no folder.
    void AddFolder(const std::filesystem::path& folder);
    void AddFile(std::string path, std::filesystem::path file);
    void AddBytes(std::string path, Bytes bytes);

    /// Sorted.
    std::vector<std::string> Paths() const override;
    bool Contains(std::string_view path) const override;
    Bytes Read(std::string_view path) const override;

private:
    std::map<std::string, std::variant<std::filesystem::path, Bytes>, std::less<>> files_;
};

}  // namespace vuror::platform
