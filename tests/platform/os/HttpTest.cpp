/*
 * Tests web requests, local reads and file downloads against a development server that runs within
 * the test and can be told to misbehave. Transfers proceed in the background, and their results
 * become visible when frames run, so the helpers start a transfer, run frames and then look at the
 * outcome. Failures are provoked through server faults, size limits, unwritable paths and
 * cancelling, and the tests check that no partial file remains.
 */
#include <zip.h>
#include <future>

#include "devserver/WebServer.h"
#include "platform/os/FileDownload.h"
#include "platform/os/Files.h"
#include "platform/os/HttpTransfer.h"
#include "platform/os/WebRequest.h"
#include "support/PlatformTest.h"

namespace vuror {
namespace {

using namespace std::chrono_literals;
using devserver::Fault;
using testing::HasSubstr;
using testing::Optional;

/// Keeps tests of the slow-transfer rule short.
class ShortSlowWindow {
public:
    // Sets the limit for every transfer that follows. The old one is already saved, since member
    // initialisers run before this body.
    explicit ShortSlowWindow(std::chrono::milliseconds window) { SlowTransferLimit::SetCurrent({.window = window}); }
    ~ShortSlowWindow() { SlowTransferLimit::SetCurrent(usual_); }
    // A copy would put the usual limit back when it is destroyed, while the first object still
    // needs the short one.
    ShortSlowWindow(const ShortSlowWindow&) = delete;
    ShortSlowWindow& operator=(const ShortSlowWindow&) = delete;

private:
    SlowTransferLimit usual_ = SlowTransferLimit::Current();
};

class HttpTest : public PlatformTest {
protected:
    HttpTest() { server.Put("big", big); }

    std::shared_ptr<WebRequest> Await(std::shared_ptr<WebRequest> request) {
        RunFrames();
        EXPECT_TRUE(request->isDone());
        return request;
    }

    /// Downloads "big" and gives the error, if any.
    std::optional<std::string> Download(DownloadOrder order = {}) {
        // Starts with a text because an empty result means success. A callback that is never
        // called thus shows up as an error.
        std::optional<std::string> result = "never finished";
        order.url = server.url() + "big";
        if (order.file.empty()) order.file = file;
        order.onFinished = [&](std::optional<std::string> error) { result = std::move(error); };
        // Has to live until the frames have run, since destroying it cancels the transfer. The
        // result is declared earlier and so outlives the callback that writes to it.
        const FileDownload download(std::move(order));
        RunFrames();
        return result;
    }

    devserver::WebServer server;
    // 300,004 bytes with a zero byte near the end, which would cut the content short if it were
    // handled as a C string.
    const Bytes big = Bytes(300'000, 'x') + '\0' + "end";
    const std::filesystem::path file = tempDir() / "download";
};

TEST_F(HttpTest, AnAnswerArrivesInTheNextFrameHoweverFastItWas) {
    server.Put("note", "\xEF\xBB\xBFhello");
    server.Redirect("moved", server.url() + "note");
    const auto request = WebRequest::Get(server.url() + "moved?v=1");
    // The transfer is complete here, but without a frame the request must not show it.
    ASSERT_TRUE(PendingWork::WaitForAll(10));
    EXPECT_FALSE(request->isDone());

    Await(request);
    EXPECT_EQ(request->error(), std::nullopt);
    EXPECT_EQ(request->text(), "hello");
    // The raw bytes keep the three of the byte order mark, 3 + 5 = 8, while the text leaves them
    // out.
    EXPECT_EQ(request->bytes().size(), 8u);
    EXPECT_THAT(server.requests(), testing::ElementsAre("/moved?v=1", "/note"));
}

TEST_F(HttpTest, BrokenAnswersAreErrorsAndLeaveNothingBehind) {
    for (const Fault fault : {Fault::NotFound, Fault::ServerError, Fault::Truncate, Fault::Stall}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Two faults serve the two transfers of each round, the request and the download. After
        // the loop they are used up and the same address works again.
        server.AddFault("big", fault, 2);
        const auto request = Await(WebRequest::Get(server.url() + "big", 300ms));
        EXPECT_TRUE(request->error());
        EXPECT_EQ(request->bytes(), "");
        EXPECT_TRUE(Download({.timeout = 300ms}));
        EXPECT_FALSE(FileExists(file));
    }
    EXPECT_EQ(Await(WebRequest::Get(server.url() + "big"))->bytes(), big);
}

TEST_F(HttpTest, ARemoteAddressNeverReachesALocalFile) {
    const std::string secret = "file://" + WriteTempFile("secret", "secret").string();
    server.Redirect("trap", secret);
    // The file is asked for directly and through a redirect, and an empty address must fail too.
    for (const std::string& url : {secret, server.url() + "trap", std::string()}) {
        EXPECT_TRUE(Await(WebRequest::Get(url))->error()) << url;
    }
}

TEST_F(HttpTest, LocalAddressesReadFilesAndArchiveEntries) {
    const std::string archivePath = tempDir() / "game.zip";
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, "assets/a.txt", zip_source_buffer(archive, "packed", 6, 0), 0);
    // libzip reads the buffer and writes the archive at this point, so closing has to come before
    // the first request.
    zip_close(archive);

    // The address holds the bare path with its space and "%20", so a reader that decoded escapes
    // would look for another file.
    EXPECT_EQ(Await(WebRequest::GetLocal("file://" + WriteTempFile("a b%20", "loose").string()))->text(), "loose");
    EXPECT_EQ(Await(WebRequest::GetLocal("jar:file://" + archivePath + "!/assets/a.txt"))->text(), "packed");
    // A missing entry, a missing file, and a web address, which GetLocal does not fetch.
    for (const std::string& url : {"jar:file://" + archivePath + "!/b", "file://" + file.string(), server.url()}) {
        EXPECT_TRUE(Await(WebRequest::GetLocal(url))->error()) << url;
    }
}

TEST_F(HttpTest, ADownloadReportsRisingProgressAndWritesTheWholeFile) {
    std::vector<DownloadProgress> reports;
    // A limit equal to the size still passes; one byte less fails in a later test.
    EXPECT_EQ(Download({.maxBytes = big.size(), .onProgress = [&](auto report) { reports.push_back(report); }}),
              std::nullopt);
    EXPECT_EQ(ReadWholeFile(file), big);
    ASSERT_GT(reports.size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(reports, {}, &DownloadProgress::percent));
    EXPECT_EQ(reports.back().percent, 100);
    EXPECT_EQ(reports.back().bytesReceived, std::ssize(big));

    // An empty answer is a success as well, and it replaces the big file with an empty one.
    server.Put("big", "");
    EXPECT_EQ(Download(), std::nullopt);
    EXPECT_EQ(ReadWholeFile(file), "");
}

TEST_F(HttpTest, TheTimeOutIsForSilenceNotForTheWholeDownload) {
    // Each report holds the transfer up for 60 ms. The pauses may add up to more than the
    // time-out, but each alone stays far below 800 ms.
    const auto dawdle = [](DownloadProgress) { std::this_thread::sleep_for(60ms); };
    EXPECT_EQ(Download({.timeout = 800ms, .onProgress = dawdle}), std::nullopt);
}

TEST_F(HttpTest, ATrickleFailsLikeAStallButASlowSteadyTransferFinishes) {
    const ShortSlowWindow shortened(500ms);
    server.AddFault("big", Fault::Trickle, 2);
    EXPECT_THAT(Await(WebRequest::Get(server.url() + "big"))->error(), Optional(HasSubstr("less than 100 bytes")));
    EXPECT_THAT(Download(), Optional(HasSubstr("less than 100 bytes")));
    EXPECT_FALSE(FileExists(file));

    // A second's worth, well above the limit.
    server.Put("big", Bytes(4'000, 's'));
    // The transfer takes about a second and so spans about two of the shortened windows.
    server.SetRate(4'000);
    EXPECT_EQ(Download(), std::nullopt);
    EXPECT_EQ(ReadWholeFile(file).size(), 4'000u);
}

TEST_F(HttpTest, ADownloadReplacesALinkAtItsNameAndNeverWritesThroughIt) {
    const std::filesystem::path target = WriteTempFile("target", "precious");
    // Opening the download's name for writing would follow this link and overwrite the target.
    std::filesystem::create_symlink(target, file);
    EXPECT_EQ(Download(), std::nullopt);
    EXPECT_EQ(ReadWholeFile(target), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadWholeFile(file), big);
}

TEST_F(HttpTest, ADownloadFailsPastItsSizeOrWhenItCannotWrite) {
    EXPECT_THAT(Download({.maxBytes = big.size() - 1}), Optional(HasSubstr("longer")));
    EXPECT_FALSE(FileExists(file));
    EXPECT_THAT(Download({.file = tempDir() / "nowhere/file"}), Optional(HasSubstr("nowhere/file")));
}

TEST_F(HttpTest, DestroyingADownloadCancelsIt) {
    server.AddFault("big", Fault::Stall);
    std::promise<void> started;
    // Progress may be reported more than once, and setting a promise a second time throws.
    std::once_flag once;
    std::optional<std::string> error;
    {
        const FileDownload download({.url = server.url() + "big",
                                     .file = file,
                                     .onProgress = [&](auto) { std::call_once(once, [&] { started.set_value(); }); },
                                     .onFinished = [&](auto result) { error = result; }});
        // Waits for the first report, so that the cancelling meets a transfer that is under way.
        started.get_future().wait();
        EXPECT_FALSE(PendingWork::WaitForAll(0.01));
    }
    // Set without running a frame: the callback has been called by the time the destructor
    // returns. The variables it uses are declared outside the block for that reason.
    EXPECT_THAT(error, Optional(HasSubstr("cancelled")));
    EXPECT_FALSE(FileExists(file));
    EXPECT_TRUE(PendingWork::WaitForAll(0));
}

}  // namespace
}  // namespace vuror
