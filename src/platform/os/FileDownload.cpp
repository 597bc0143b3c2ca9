/*
 * Streams an HTTP body into a file as it arrives. The constructor puts the order in a shared sink
 * and binds the sink's two methods to a transfer plan, so the transfer's thread calls `Take` for
 * each piece and then `Finish`. The sink opens its file on first use and closes it before
 * reporting success.
 */
#include "platform/os/FileDownload.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/os/Files.h"
#include "platform/os/HttpTransfer.h"
#include "platform/os/OpenFile.h"

namespace vuror::platform {
namespace {

/// Writes the body and reports; used on the transfer's thread only.
class FileSink {
public:
    explicit FileSink(DownloadOrder order) : order_(std::move(order)) {}

    void Take(std::string_view piece, int64_t received, int64_t total) {
        file().Write(piece);
        // 150 of 200 bytes gives 75. The smaller of the two counts is used, so 250 received of an
        // announced 200 still gives 100.
        const int percent = total > 0 ? static_cast<int>(std::min(received, total) * 100 / total) : 0;
        if (order_.onProgress) order_.onProgress({received, percent});
    }

    void Finish(std::optional<std::string> error) {
        try {
            // An empty body never reaches `Take`, so `file()` creates the empty file here. A
            // failing close turns the success into an error.
            if (!error) file().Close();
        } catch (const FileError& failure) {
            error = failure.what();
        }
        file_.reset();
        std::error_code ignored;
        if (error) std::filesystem::remove(order_.file, ignored);
        if (order_.onFinished) order_.onFinished(std::move(error));
    }

private:
    /// Whatever was at the name, a link too, is replaced rather than written through.
    OpenFile& file() {
        if (!file_) {
            if (unlink(order_.file.c_str()) != 0 && errno != ENOENT) ThrowFileError("replace", order_.file, errno);
            file_.emplace(order_.file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        }
        return *file_;
    }

    DownloadOrder order_;
    std::optional<OpenFile> file_;
};

}  // namespace

FileDownload::FileDownload(DownloadOrder order) {
    // The URL is copied before `order` is moved into the sink.
    HttpTransfer::Plan plan{.url = order.url, .timeout = order.timeout, .maxBytes = order.maxBytes};
    const auto sink = std::make_shared<FileSink>(std::move(order));
    plan.onData = std::bind_front(&FileSink::Take, sink);
    plan.onFinished = std::bind_front(&FileSink::Finish, sink);
    transfer_ = std::make_unique<HttpTransfer>(std::move(plan));
}

FileDownload::~FileDownload() = default;

void FileDownload::Cancel() {
    transfer_->Cancel();
}

}  // namespace vuror::platform
