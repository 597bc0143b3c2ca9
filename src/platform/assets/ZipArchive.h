#pragma once

#include <memory>

#include "platform/assets/FileSource.h"

struct zip;

namespace vuror::platform {

/// An open zip archive. It keeps its file open, so replacing the file on disk does not disturb it.
class ZipArchive final : public FileSource {
public:
    /// Opens a file, or an archive inside another one given as "jar:file://OUTER!/ENTRY", which is how a mobile
    /// package holds its bundles. Throws ContentError.
    explicit ZipArchive(std::string location);
    ~ZipArchive() override;

    std::vector<std::string> Paths() const override;
    bool Contains(std::string_view path) const override;
    Bytes Read(std::string_view path) const override;
    bool isPacked() const override { return true; }

private:
    struct Discard {
        void operator()(zip* archive) const;
    };

    std::string location_;
    Bytes nestedBytes_;  ///< What archive_ reads when it lies inside another archive.
    std::unique_ptr<zip, Discard> archive_;
};

}  // namespace vuror::platform
