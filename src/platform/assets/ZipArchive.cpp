/*
 * Reads whole entries out of a zip archive through libzip, opened read-only from a file or from
 * bytes that an outer archive supplied. The constructor either ends with an open archive_ or
 * throws, so the other methods use the handle unchecked. Failures in opening and reading leave as
 * ContentError with the location, and with the entry's name where one is being read.
 */
#include "platform/assets/ZipArchive.h"

#include <zip.h>

#include "platform/assets/ContentError.h"

namespace vuror::platform {
namespace {

constexpr std::string_view kNestedScheme = "jar:file://";
constexpr std::string_view kNestedSeparator = "!/";
constexpr zip_uint64_t kMaxEntrySize = 256 << 20;
constexpr size_t kReadStep = 256 << 10;

struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ~ZipError() { zip_error_fini(this); }
};

}  // namespace

void ZipArchive::Discard::operator()(zip* archive) const {
    zip_discard(archive);
}

ZipArchive::ZipArchive(std::string location) : location_(std::move(location)) {
    ZipError error;
    zip_source_t* source = nullptr;
    const size_t separator = location_.find(kNestedSeparator);
    if (location_.starts_with(kNestedScheme) && separator != std::string::npos) {
        const ZipArchive outer(location_.substr(kNestedScheme.size(), separator - kNestedScheme.size()));
        nestedBytes_ = outer.Read(location_.substr(separator + kNestedSeparator.size()));
        // The 0 tells libzip not to free the buffer. It reads from nestedBytes_ for as long as it
        // is open, which is why that member is declared before archive_ and so destroyed after it.
        source = zip_source_buffer_create(nestedBytes_.data(), nestedBytes_.size(), 0, &error);
    } else {
        source = zip_source_file_create(location_.c_str(), 0, -1, &error);
    }
    if (source) archive_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (archive_) return;
    // A successful open takes the source over; after a failed one it is still ours to free.
    zip_source_free(source);
    throw ContentError(location_, zip_error_strerror(&error));
}

ZipArchive::~ZipArchive() = default;

std::vector<std::string> ZipArchive::Paths() const {
    std::vector<std::string> paths;
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive_.get(), i, 0);
        // Names that end in a slash are directory entries, which have no contents to read.
        if (name && !std::string_view(name).ends_with('/')) paths.emplace_back(name);
    }
    return paths;
}

bool ZipArchive::Contains(std::string_view path) const {
    return zip_name_locate(archive_.get(), std::string(path).c_str(), 0) >= 0;
}

Bytes ZipArchive::Read(std::string_view path) const {
    const std::string name(path);
    const auto failure = [&](std::string_view problem) { return ContentError(location_ + ": " + name, problem); };

    zip_stat_t status;
    if (zip_stat(archive_.get(), name.c_str(), 0, &status) != 0) throw failure(zip_strerror(archive_.get()));
    if (status.size > kMaxEntrySize) throw failure("too large");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive_.get(), name.c_str(), 0),
                                                                  &zip_fclose);
    if (!file) throw failure(zip_strerror(archive_.get()));

    // The stated size is not trusted with an allocation, and the checksum is only tested by reading past the end.
    Bytes bytes;
    // Asks for one byte more than stated. With a size of 10 the first read asks for 11 and gets
    // 10, and the next gets 0 and ends the loop. An entry that is longer reaches 11 and fails the
    // comparison below.
    while (bytes.size() <= status.size) {
        const size_t filled = bytes.size();
        bytes.resize(filled + std::min<size_t>(kReadStep, status.size - filled + 1));
        const zip_int64_t count = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) throw failure(zip_file_strerror(file.get()));
        bytes.resize(filled + count);
        if (count == 0) break;
    }
    if (bytes.size() != status.size) throw failure("its size is not the stated one");
    return bytes;
}

}  // namespace vuror::platform
