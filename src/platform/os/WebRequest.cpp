/*
 * Fetches the answer to one address, either through an HttpTransfer that works on its own thread
 * or at once from a local file or archive. Both ways fill bytes_ and end in Finish, which sets
 * finished_ last. The public getters go through isDone, so they show nothing of an answer that is
 * still being written.
 */
#include "platform/os/WebRequest.h"

#include <zip.h>

#include <fmt/format.h>

#include "platform/base/Time.h"
#include "platform/os/Files.h"
#include "platform/os/HttpTransfer.h"

namespace vuror::platform {
namespace {

/// The answer is held in memory; anything larger belongs in a FileDownload.
constexpr int64_t kMaxAnswerSize = 64 << 20;
constexpr std::string_view kFilePrefix = "file://";
constexpr std::string_view kArchivePrefix = "jar:file://";
constexpr std::string_view kEntrySeparator = "!/";

// Each failure, be it a missing archive, a missing entry, one above the size limit or a short
// read, falls through to the one throw at the end. The archive is only read, so it is discarded
// rather than closed with a write.
Bytes ReadArchiveEntry(const std::string& archivePath, const std::string& entryName) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    zip_stat_t status{};
    if (archive && zip_stat(archive.get(), entryName.c_str(), 0, &status) == 0 && status.size <= kMaxAnswerSize) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), status.index, 0),
                                                                       zip_fclose);
        Bytes bytes(status.size, '\0');
        if (entry && zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes)) return bytes;
    }
    throw FileError(fmt::format("Cannot read {} in {}", entryName, archivePath));
}

Bytes ReadLocalAddress(const std::string& url) {
    if (url.starts_with(kFilePrefix)) return ReadWholeFile(url.substr(kFilePrefix.size()));
    // The split is at the first separator, so an entry name may contain "!/" but the archive's
    // path may not. With an archive path of 8 characters after the 11 of the prefix, the separator
    // is found at 19: the path is 19 - 11 = 8 characters long and the entry starts at 19 + 2 = 21.
    const size_t separator = url.find(kEntrySeparator);
    if (!url.starts_with(kArchivePrefix) || separator == std::string::npos) {
        throw FileError(url + " is not a file address");
    }
    return ReadArchiveEntry(url.substr(kArchivePrefix.size(), separator - kArchivePrefix.size()),
                            url.substr(separator + kEntrySeparator.size()));
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, std::chrono::milliseconds timeout) {
    auto request = std::make_shared<WebRequest>(url);
    // A shared pointer in the callbacks would make the request own itself through its transfer,
    // and dropping it would no longer cancel anything.
    WebRequest* self = request.get();  // It joins the transfer's thread before anything else of it goes.
    request->transfer_ = std::make_unique<HttpTransfer>(HttpTransfer::Plan{
        .url = std::move(url),
        .timeout = timeout,
        .maxBytes = kMaxAnswerSize,
        .onData = [self](std::string_view piece, int64_t, int64_t) { self->bytes_ += piece; },
        .onFinished = std::bind_front(&WebRequest::Finish, self),
    });
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetLocal(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    // A failed read becomes the request's error, so the caller handles local and web addresses
    // alike.
    try {
        request->bytes_ = ReadLocalAddress(request->url_);
        request->Finish(std::nullopt);
    } catch (const FileError& error) {
        request->Finish(error.what());
    }
    return request;
}

WebRequest::WebRequest(std::string url) : url_(std::move(url)), firstFrame_(Time::frame()) {}

WebRequest::~WebRequest() {
    // The transfer can still call onData and Finish on this object, so it has to go while the
    // members they write exist.
    transfer_.reset();
}

bool WebRequest::isDone() const {
    // A local request is finished before GetLocal returns, yet one begun in frame 100 is first
    // done in frame 101.
    return finished_ && Time::frame() != firstFrame_;
}

std::optional<std::string> WebRequest::error() const {
    // No error is also the answer while the request is still running, so it means success only
    // once isDone is true.
    return isDone() ? error_ : std::nullopt;
}

const Bytes& WebRequest::bytes() const {
    // Static, because a reference to it is returned. It also stands in for the part of an answer
    // that came before an error.
    static const Bytes kNothing;
    return isDone() && !error_ ? bytes_ : kNothing;
}

std::string WebRequest::text() const {
    return std::string(WithoutByteOrderMark(bytes()));
}

void WebRequest::Finish(std::optional<std::string> error) {
    error_ = std::move(error);
    // This must stay last: a reader on another thread that sees true then also sees the finished
    // error_ and bytes_.
    finished_ = true;
}

}  // namespace vuror::platform
