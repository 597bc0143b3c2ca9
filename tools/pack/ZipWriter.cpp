/*
 * Builds a zip archive in memory with libzip and returns its bytes. WriteZip opens an archive over
 * a buffer, AddEntry registers each entry with its compression and a fixed date, and closing the
 * archive does the compressing and writing, after which ReadAll copies the result out. Entry data
 * is borrowed, not copied, so it must stay unchanged until the close.
 */
#include "pack/ZipWriter.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "platform/assets/ContentPath.h"

namespace vuror::pack {
namespace {

// A DOS date packs the years since 1980, the month and the day: 0, 1 << 5 and 1 give 33.
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;  // 1 January 1980
constexpr zip_uint32_t kDeflateLevel = 6;
/// Already compressed, or (fonts) large and read at every start.
constexpr std::array kStoredExtensions = {".png", ".ogg", ".ttc", ".ttf"};

bool AddEntry(zip_t* archive, const std::string& name, const Bytes& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // The archive owns the source only once zip_file_add succeeds, so a failure frees it here;
        // zip_source_free accepts null.
        zip_source_free(source);
        return false;
    }
    const bool stored = std::ranges::count(kStoredExtensions, content_path::Extension(name)) > 0;
    return zip_set_file_compression(archive, index, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kDeflateLevel) == 0 &&
           zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0;
}

Bytes ReadAll(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) {
        throw std::runtime_error("cannot read a finished archive back");
    }
    Bytes bytes(status.size, '\0');
    bytes.resize(std::max<zip_int64_t>(zip_source_read(source, bytes.data(), bytes.size()), 0));
    zip_source_close(source);
    return bytes;
}

}  // namespace

Bytes WriteZip(const ZipEntries& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    zip_t* archive = buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr) : nullptr;
    if (!archive) throw std::runtime_error("cannot start an archive");
    zip_source_keep(buffer.get());  // Closing the archive gives up one reference.

    const bool added =
        std::ranges::all_of(entries, [&](const auto& entry) { return AddEntry(archive, entry.first, entry.second); });
    if (added && zip_close(archive) == 0) return ReadAll(buffer.get());
    // A failed zip_close leaves the archive open, so its message can still be read and zip_discard
    // has to free it.
    const std::string problem = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("cannot write an archive: " + problem);
}

}  // namespace vuror::pack
