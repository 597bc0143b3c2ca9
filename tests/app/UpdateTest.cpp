/*
 * The tests drive a real client through its start, version check and download against a
 * development server, and judge it by three things: the message boxes, the requests that reached
 * the server and the files in the bundle folder. The fixture offers a baseline with nothing to
 * fetch; a test then publishes versions, replaces answers or adds faults before it calls
 * `harness.Start()`. The data folder outlives a restart, so a second start within a test meets
 * what the first one left. Separate tests check the version arithmetic alone. The last group forks
 * children that kill themselves during an update, while the parent inspects the folder that they
 * leave.
 */
#include <sys/wait.h>
#include <csignal>
#include <random>
#include <thread>

#include "AppTest.h"
#include "app/update/DataVersion.h"
#include "app/update/DownloadManager.h"
#include "app/update/VersionManager.h"
#include "data/Model_configData.h"
#include "pack/ZipWriter.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Json.h"
#include "platform/os/Application.h"
#include "platform/os/Crypto.h"
#include "platform/os/Files.h"
#include "platform/os/HttpTransfer.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Label.h"

namespace vuror {
namespace {

namespace fs = std::filesystem;
using devserver::DevServer;
using devserver::Fault;
using testing::ElementsAre;

const std::string kPlatformPath = DevServer::PlatformPath("1");

// A bundle is a zip that holds the asset and an index naming it. The index carries the format and
// the list of assets, so the name has to appear both there and as the zip entry.
Bytes BundleOf(const std::string& name, const std::string& text) {
    const std::string index = WriteJson(ValueMap{{"format", Bundle::kFormat}, {"assets", ValueList{name}}});
    return pack::WriteZip({{name, text}, {std::string(Bundle::kIndexFile), index}});
}

// The client version equals the package's 1.0.0, because any other sends the player to the store
// box before data versions matter. Data version 1.0.0 is no higher than the package's, so a client
// started on this baseline goes to the login without a question. It stands outside the fixture
// because `RunUpdate` needs it too.
void OfferUpdates(DevServer& server) {
    server.SetHotUpdate(true);
    server.PublishClientVersion("1", "1.0.0\n");
    server.PublishDataVersion("1", "1.0.0", {});
}

fs::path BundleFolder(const fs::path& data) {
    return data / "vurorudidaz/assetbundles";
}

/// Every file, folder and link below the folder, as sorted relative paths.
std::vector<std::string> EverythingBelow(const fs::path& folder) {
    std::vector<std::string> found;
    // The iterator does not descend into links to folders by default, so such a link shows up as
    // one entry and its target's files do not.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        found.push_back(entry.path().lexically_relative(folder));
    }
    // Directory order is unspecified; sorting lets callers compare the result with `ElementsAre`
    // or with an earlier snapshot.
    std::ranges::sort(found);
    return found;
}

/// Keeps tests of the slow-transfer rule short.
class ShortSlowWindow {
public:
    // `usual_` is initialised before this body runs, so it holds the limit from before the change.
    // Only the window is given; the limit's other fields take their defaults.
    explicit ShortSlowWindow(std::chrono::milliseconds window) { SlowTransferLimit::SetCurrent({.window = window}); }
    ~ShortSlowWindow() { SlowTransferLimit::SetCurrent(usual_); }
    // A copy would set the old limit again at its own end, perhaps while the original still needs
    // the short one.
    ShortSlowWindow(const ShortSlowWindow&) = delete;
    ShortSlowWindow& operator=(const ShortSlowWindow&) = delete;

private:
    SlowTransferLimit usual_ = SlowTransferLimit::Current();
};

class UpdateTest : public AppTest {
protected:
    // The harness exists once the base class is built, so the baseline can be published here and
    // tests can override it before they start the client. Derived fixtures pass their own options
    // through.
    explicit UpdateTest(scenario::HarnessOptions options = {.draws = false}) : AppTest(std::move(options)) {
        OfferUpdates(harness.server());
    }

    devserver::WebServer& web() { return harness.server().web(); }
    void Publish(const std::string& version, const Files& files) {
        harness.server().PublishDataVersion(kGroupBase, version, files);
    }
    // For a start that is expected to ask: it agrees to the download and runs on to the login. A
    // failed assertion leaves only this helper, and the test that called it goes on.
    void StartAndUpdate() {
        harness.Start();
        Tap("PopView/Right");
        ASSERT_TRUE(harness.RunToLogin());
    }
    /// Without its colour codes; without waiting for it.
    static std::optional<std::string> LabelText(std::string_view path) {
        const auto found = Scene::Find(path);
        // An empty optional equals no text, so a condition polled every frame simply stays false
        // until the object exists.
        if (!found) return std::nullopt;
        return ReplaceAll(found->GetComponent<Label>()->text(), "[56391B]", "");
    }
    /// Whether the message box comes to say so within that many seconds.
    bool BoxSays(const std::string& message, float seconds = 10) {
        return harness.RunUntil([&] { return LabelText("PopView/Message") == message; }, seconds);
    }
    std::optional<std::string> Downloaded(const std::string& name) const {
        return TryReadWholeFile(BundleFolder(harness.data()) / name);
    }
    /// What the content server was asked for, with the time stamps and digests cut off.
    std::vector<std::string> ContentRequests() {
        std::vector<std::string> paths;
        for (const std::string& request : web().requests()) {
            // The server list and the other addresses outside the platform's folder are left out.
            // Requests begin with a slash that `kPlatformPath` does not have.
            if (!request.starts_with("/" + kPlatformPath)) continue;
            // "release/1/" is ten characters long, so what is left starts at the file's path below
            // it, such as "1.0.1/files.txt?v=" and its time stamp.
            const std::string path = request.substr(request.find("release/1/") + 10);
            const size_t query = path.find("?v=");
            if (query != std::string::npos) EXPECT_THAT(path.substr(query), testing::MatchesRegex("\\?v=[0-9]{14}"));
            // Version files and listings carry a time stamp as a query, while content files end in
            // a dot and their digest. Searching for the last dot keeps the dots of the name:
            // "1.0.3/data.assetbundle.<digest>" becomes "1.0.3/data.assetbundle".
            paths.push_back(path.substr(0, query != std::string::npos ? query : path.rfind('.')));
        }
        return paths;
    }
};

TEST_F(UpdateTest, FoldersAreReadInOrderAndEachFileIsFetchedOnceFromItsNewest) {
    // The two fillers make 1,023,000 + 1,000 = 1,024,000 bytes, which is 0.977 MB at 1,048,576
    // bytes each. The small bundle does not move that, so the box rounds it to 0.98MB.
    Publish("1.0.1", {{"data.assetbundle", "superseded"}, {"deep/filler", std::string(1'023'000, 'x')}});
    Publish("1.0.2", {});
    Publish("1.0.3_2", {{"data.assetbundle", BundleOf("tables.lua.bytes", "return {News = {today = 'fresh'}}")},
                        {"filler2", std::string(1000, 'y')}});
    harness.Start();
    EXPECT_EQ(BoxMessage(), "本次需要下载0.98MB数据,是否继续？");
    EXPECT_EQ(TextOf("PopView/Right/Text"), "确定更新");
    Tap("PopView/Right");
    ASSERT_TRUE(harness.RunToLogin());

    // All listings are read first, in rising order and even for the empty 1.0.2; only then do
    // downloads begin, in the order of their keys. data.assetbundle is listed by 1.0.1 and 1.0.3
    // and comes from 1.0.3 alone. The "_2" of 1.0.3_2 is shown on the login view but is not part
    // of the folder's name.
    EXPECT_THAT(ContentRequests(),
                ElementsAre("client_version.txt", "data_version.txt", "1.0.1/data_version.txt", "1.0.1/files.txt",
                            "1.0.2/data_version.txt", "1.0.2/files.txt", "1.0.3/data_version.txt", "1.0.3/files.txt",
                            "1.0.3/data.assetbundle", "1.0.1/deep/filler", "1.0.3/filler2"));
    EXPECT_EQ(Eval("DataManager.GetItem('News', 'today')"), "fresh");
    EXPECT_EQ(TextOf("LoginView/Version"), "Version 1.0.3_2");
    EXPECT_THAT(ParseJson(*Downloaded("files.txt"))["deep/filler"].map().keys(), ElementsAre("name", "md5", "size"));

    // With the stored version level with the server's, a start ends its check after the two top
    // files and reads no version folder.
    web().ClearRequests();
    StartToLogin();
    EXPECT_THAT(ContentRequests(), ElementsAre("client_version.txt", "data_version.txt"));
}

TEST_F(UpdateTest, BadTransferKeepsTheOldFileAndTheNextStartFetchesOnlyTheRest) {
    Publish("1.0.1", {{"b", "old"}});
    StartAndUpdate();
    Publish("1.0.2", {{"a", "first"}, {"b", "the new b"}});
    web().ClearRequests();

    for (Fault fault : {Fault::Corrupt, Fault::Truncate, Fault::NotFound}) {
        // The dot after "b" ties the fault to that file's address, and it is used up after one
        // request. The three failing starts therefore each have their own fault, and the start
        // after the loop meets none.
        web().AddFault("1.0.2/b.", fault, 1);
        harness.Start();
        Tap("PopView/Right");
        EXPECT_EQ(BoxMessage(), "资源下载失败， 请检查网络");
        // A transfer goes to "b.partial" and may replace "b" only when it has proved good. The
        // stored version stays at 1.0.1 because it rises only with a complete update; if it rose
        // earlier, the next start would see nothing left to do.
        EXPECT_EQ(Downloaded("b"), "old");
        EXPECT_EQ(Downloaded("b.partial"), std::nullopt);
        EXPECT_EQ(Downloaded("data_version.txt"), "1.0.1");
        TakeError("");
    }
    StartAndUpdate();
    EXPECT_EQ(Downloaded("b"), "the new b");
    // File "a" arrived in one of the failed starts and was kept, so four starts together ask for
    // it once.
    EXPECT_EQ(std::ranges::count(ContentRequests(), "1.0.2/a"), 1);
}

TEST_F(UpdateTest, MalformedAnswersFailTheCheckBeforeAnyDownload) {
    // A listing with a single entry, well formed except for its key, so that the key alone is the
    // ground for refusal.
    const auto listing = [](std::string key) {
        return WriteJson(ValueMap{{key, ValueMap{{"md5", "0"}, {"size", 1}}}});
    };
    const std::pair<std::string, std::string> cases[] = {
        {"1.0.1/files.txt", listing("../escape")},
        {"1.0.1/files.txt", listing(" /etc/escape")},
        {"1.0.1/files.txt", listing("a\\..\\..\\b")},
        {"1.0.1/files.txt", listing(" ")},
        // The client's own files, and names that its temporaries take.
        {"1.0.1/files.txt", listing("data_version.txt")},
        {"1.0.1/files.txt", listing("./files.txt")},
        {"1.0.1/files.txt", listing("client_version.txt")},
        {"1.0.1/files.txt", listing("pp.partial")},
        {"1.0.1/files.txt", listing("x.partial/y")},
        {"1.0.1/files.txt", listing("deep\\.write-1-0.tmp")},
        {"1.0.1/files.txt", "[]"},
        {"1.0.1/files.txt", R"({"a": {"md5": "0", "size": "big"}})"},
        {"data_version.txt", "1.0.x"},
        {"data_version.txt", "1.0.10001"},
    };
    for (const auto& [path, body] : cases) {
        // Publishing again puts good answers back over the previous case's bad one, so it has to
        // come before `Put`. Otherwise the data_version.txt cases could fail because of a listing
        // left from an earlier round. The last case, 1.0.10001, lies 10,001 versions above the
        // package's 1.0.0, one more than `GetUpdateList` takes.
        Publish("1.0.1", {});
        web().Put(kPlatformPath + "/" + path, body);
        harness.Start();
        EXPECT_EQ(BoxMessage(), "检查更新失败") << body;
        EXPECT_EQ(TakeError("OnDecompressFailed : "), 1) << body;
        // The check fails before the client has even created the folder, so there is no half-made
        // state for a later start to find.
        EXPECT_FALSE(FolderExists(BundleFolder(harness.data())));
    }
}

TEST_F(UpdateTest, AVersionFileThatCannotBeHadEndsTheCheckWithItsOwnErrorLines) {
    // A piece of the address that fails, with the error lines that must follow and how often each
    // occurs. "release/1/" is needed for the top files: "data_version.txt" alone would also fit
    // the one in folder 1.0.1.
    struct Case {
        std::string path;
        std::vector<std::pair<std::string, int>> errors;
    };
    const Case cases[] = {
        {"release/1/client_version.txt",
         {{"CheckVersion Failed : ", 2}, {"OnDecompressFailed : client_version.txt", 1}}},
        {"release/1/data_version.txt", {{"OnDecompressFailed : data_version.txt", 1}}},
        {"1.0.1/data_version.txt", {{"下载文件失败，错误: ", 1}, {"OnDecompressFailed : data_version.txt", 1}}},
        {"1.0.1/files.txt", {{"下载文件失败，错误: ", 1}, {"OnDecompressFailed : files.txt", 1}}},
    };
    Publish("1.0.1", {{"a", "first"}});
    for (const auto& [path, errors] : cases) {
        web().AddFault(path, Fault::NotFound, 1);
        harness.Start();
        EXPECT_EQ(BoxMessage(), "检查更新失败") << path;
        for (const auto& [error, count] : errors) EXPECT_EQ(TakeError(error), count) << path << ": " << error;
        // The expected lines have been taken by now, so a count of zero means that the failure
        // logged nothing else.
        EXPECT_EQ(TakeError(""), 0) << path;
        EXPECT_FALSE(FolderExists(BundleFolder(harness.data()))) << path;
    }
}

TEST_F(UpdateTest, NewerPackageThrowsTheDownloadsAwayWithoutFollowingLinks) {
    Publish("1.0.1", {{"deep/stale", "x"}});
    StartAndUpdate();
    const fs::path outside = harness.data() / "outside";
    fs::create_directory(outside);
    WriteWholeFile(outside / "precious", "kept");
    fs::create_directory_symlink(outside, BundleFolder(harness.data()) / "link");
    // The package now holds 1.0.9, above both the downloaded and the published 1.0.1. The
    // downloads would hide newer packaged files, so they go, and with nothing higher on the server
    // the start asks no question. Removal has to delete the link itself and leave its target
    // alone.
    WriteWholeFile(harness.package() / "StreamingAssets/assetbundles/data_version.txt", "1.0.9");

    StartToLogin();
    EXPECT_EQ(VersionManager::GetDataVersion(), "1.0.9");
    EXPECT_THAT(ListFolder(BundleFolder(harness.data())), testing::IsEmpty());
    EXPECT_TRUE(FileExists(outside / "precious"));
}

TEST_F(UpdateTest, AStoredDataVersionThatDoesNotParseIsNoDownloadAtAll) {
    Publish("1.0.1", {{"b", "old"}});
    StartAndUpdate();
    // An unreadable version counts as none, so the client falls back to the package's 1.0.0 and
    // reads folder 1.0.1 again as well as 1.0.2. That is why "b" is fetched once more although its
    // old copy is still there.
    WriteWholeFile(BundleFolder(harness.data()) / "data_version.txt", "1.0.x_broken");
    Publish("1.0.2", {{"a", "first"}});
    web().ClearRequests();

    StartAndUpdate();
    EXPECT_EQ(TakeError("\"1.0.x_broken\" is no data version"), 1);
    EXPECT_EQ(Downloaded("data_version.txt"), "1.0.2");
    EXPECT_EQ(Downloaded("a"), "first");
    EXPECT_EQ(Downloaded("b"), "old");
    EXPECT_EQ(std::ranges::count(ContentRequests(), "1.0.1/b"), 1);
}

TEST_F(UpdateTest, LinksInTheBundleFolderAreReplacedOrRemovedAndNeverFollowed) {
    Publish("1.0.1", {{"deep/a", "a"}});
    StartAndUpdate();
    const fs::path bundles = BundleFolder(harness.data());
    const fs::path outside = harness.data() / "outside";
    fs::create_directory(outside);
    WriteWholeFile(outside / "precious", "kept");
    // The three links sit where the coming update writes: at the temporary name of "b", at the
    // file "c" itself and at the folder of "linked/d". Writing through any of them would change
    // "precious" or add a file beside it, which the two checks on `outside` would show.
    fs::create_symlink(outside / "precious", bundles / "b.partial");
    fs::create_symlink(outside / "precious", bundles / "c");
    fs::create_directory_symlink(outside, bundles / "linked");
    Publish("1.0.2", {{"b", "bee"}, {"c", "sea"}, {"linked/d", "dee"}});

    StartAndUpdate();
    EXPECT_THAT(EverythingBelow(outside), ElementsAre("precious"));
    EXPECT_EQ(ReadWholeFile(outside / "precious"), "kept");
    for (const char* key : {"b", "c", "linked", "linked/d"}) EXPECT_FALSE(fs::is_symlink(bundles / key)) << key;
    EXPECT_EQ(Downloaded("b"), "bee");
    EXPECT_EQ(Downloaded("c"), "sea");
    EXPECT_EQ(Downloaded("linked/d"), "dee");

    // Throwing the downloads away drops a bundle folder that is a link, and keeps what it points to.
    fs::rename(bundles, outside / "bundles");
    // The downloads now live outside and are reached through a link in the bundle folder's place,
    // so the client's cleanup meets the link at the root of its work and not just below it.
    fs::create_directory_symlink(outside / "bundles", bundles);
    WriteWholeFile(harness.package() / "StreamingAssets/assetbundles/data_version.txt", "1.0.9");
    StartToLogin();
    // `symlink_status` looks at the link itself. Plain `exists` follows it, and would also report
    // false for a link that is still there but has lost its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(bundles)));
    EXPECT_EQ(ReadWholeFile(outside / "bundles/b"), "bee");
}

TEST_F(UpdateTest, TemporariesThatNoTransferOwnsAreRemoved) {
    Publish("1.0.1", {{"deep/a", "a"}});
    StartAndUpdate();
    const fs::path bundles = BundleFolder(harness.data());
    // The leftovers cover both kinds of temporary name, at the top and in a subfolder, and a
    // partial file both for a listed key and for one that no listing has.
    for (const char* name : {"gone.partial", "deep/a.partial", ".write-1-2.tmp", "deep/.write-3-4.tmp"}) {
        WriteWholeFile(bundles / name, "left behind");
    }
    Publish("1.0.2", {{"b", "bee"}});
    StartAndUpdate();
    EXPECT_THAT(EverythingBelow(bundles), ElementsAre("b", "data_version.txt", "deep", "deep/a", "files.txt"));
}

TEST_F(UpdateTest, AListedTotalBeyondTheFreeSpaceIsRefusedBeforeAnyTransfer) {
    Publish("1.0.1", {{"a", "x"}});
    const int64_t free = static_cast<int64_t>(fs::space(harness.package()).available);
    // Twice the free space cannot fit on any disk, and the floor of 1,000,000,000,000 keeps the
    // size huge when the disk is nearly full. The failure box comes without a tap on the question,
    // and the requests end with the listing.
    const int64_t huge = std::max<int64_t>(1'000'000'000'000, 2 * free);
    web().Put(kPlatformPath + "/1.0.1/files.txt",
              WriteJson(ValueMap{{"a", ValueMap{{"md5", Md5Hex("x")}, {"size", huge}}}}));
    harness.Start();
    EXPECT_EQ(BoxMessage(), "资源下载失败， 请检查网络");
    EXPECT_EQ(TakeError(fmt::format("{} bytes do not fit", huge)), 1);
    EXPECT_THAT(ContentRequests(),
                ElementsAre("client_version.txt", "data_version.txt", "1.0.1/data_version.txt", "1.0.1/files.txt"));
}

TEST_F(UpdateTest, KeysAreLoggedEscapedAndMismatchesNameThem) {
    Publish("1.0.1", {{"a\nnew", "new"}});
    harness.Start();
    Tap("PopView/Right");
    // Whether such an address can be fetched at all is the transfer library's affair.
    harness.RunUntil(
        [] { return Scene::Find("LoginView") || LabelText("PopView/Message") == "资源下载失败， 请检查网络"; });
    TakeError("");
    for (const auto& line : harness.lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
    // In the log the key's line feed has to appear as a backslash followed by an "n", which is
    // what "\\n" spells here. The check above makes sure that no raw line feed got through.
    EXPECT_TRUE(std::ranges::any_of(harness.lines(), [](const auto& line) {
        return line.text.starts_with("Download Error : ") && line.text.ends_with("a\\nnew.partial");
    }));

    Publish("1.0.1", {{"b", "bee"}});
    web().AddFault("1.0.1/b.", Fault::Corrupt, 1);
    // In the first case the published listing stays, and the corrupted transfer delivers "bde":
    // still 3 bytes, so only the digest gives it away. That uses up the fault. In the second case
    // "bee" arrives whole with the right digest, but the listing claims 4 bytes.
    const std::pair<std::string, std::string> listings[] = {
        {"", fmt::format("Download Error : b has the digest {}, not the {} listed", Md5Hex("bde"), Md5Hex("bee"))},
        {WriteJson(ValueMap{{"b", ValueMap{{"md5", Md5Hex("bee")}, {"size", 4}}}}),
         "Download Error : b has 3 bytes, not the 4 listed"},
    };
    for (const auto& [listing, error] : listings) {
        if (!listing.empty()) web().Put(kPlatformPath + "/1.0.1/files.txt", listing);
        harness.Start();
        Tap("PopView/Right");
        EXPECT_EQ(BoxMessage(), "资源下载失败， 请检查网络");
        EXPECT_EQ(TakeError(error), 1) << error;
        TakeError("");
    }
}

TEST_F(UpdateTest, ADigestListedInCapitalsIsTheFilesDigest) {
    Publish("1.0.1", {});
    const std::string digest = ToUpper(Md5Hex("bee"));
    web().Put(kPlatformPath + "/1.0.1/files.txt", WriteJson(ValueMap{{"b", ValueMap{{"md5", digest}, {"size", 3}}}}));
    // The address carries the digest exactly as listed, so the file is put under the capitals by
    // hand. The comparison must ignore case, while the stored listing keeps the spelling it came
    // with.
    web().Put(kPlatformPath + "/1.0.1/b." + digest, "bee");
    StartAndUpdate();
    EXPECT_EQ(Downloaded("b"), "bee");
    EXPECT_EQ(ParseJson(*Downloaded("files.txt"))["b"]["md5"], Value(digest));
}

TEST_F(UpdateTest, AHugeServerListIsLoggedInPartAndReachesTheScriptsWhole) {
    ValueList servers{
        ValueMap{{"id", 1}, {"name", "The First"}, {"host", "127.0.0.1"}, {"port", harness.server().game().port()}}};
    // Ids 2 to 19,999 are fillers, and only the first server leads to the harness's game port. The
    // body replaces the whole server list, so it has to bring its own "cdn" and "hotUpdate". The
    // log may hold no more than an excerpt, yet the login view must still find the first server.
    for (int i = 2; i < 20'000; ++i) servers.push_back(ValueMap{{"id", i}, {"name", "A filler"}, {"port", 1}});
    const ValueMap data{{"cdn", harness.server().url()}, {"hotUpdate", 0}, {"servers", servers}};
    const std::string list = WriteJson(ValueMap{{"data", data}});
    ASSERT_GT(list.size(), 500'000u);
    web().Put(DevServer::kServerListPath, list);

    StartToLogin();
    EXPECT_TRUE(harness.RunUntil([] { return LabelText("LoginView/Status/Text") == "The First"; }, 5));
    for (const auto& line : harness.lines()) EXPECT_LT(line.text.size(), 1'000u) << line.text.substr(0, 100);
}

TEST_F(UpdateTest, AnotherClientVersionSendsThePlayerToTheStore) {
    // 0.9.0 is lower than the package's 1.0.0: any difference leads to the store, not just a
    // higher version.
    harness.server().PublishClientVersion(kGroupBase, "0.9.0");
    web().Put("serverlist/1/forceupdate.txt", R"({"q7_1": "https://store.example/app"})");
    harness.Start();
    std::vector<std::string> opened;
    Application::SetAddressOpener([&](const std::string& address) { opened.push_back(address); });
    EXPECT_EQ(BoxMessage(), "当前版本 : 1.0.0\n 需要更新版本 : 0.9.0");
    Tap("PopView/Center");
    harness.RunFrames(3);

    // The box stays open and each tap reads the file anew, so the answer can change between taps.
    // An address that is not a web address is logged and not opened, which keeps `opened` at one
    // entry. Without an entry for the client the text changes, and the next tap quits.
    web().Put("serverlist/1/forceupdate.txt", R"({"q7_1": "file:///etc/passwd"})");
    Tap("PopView/Center");
    harness.RunFrames(3);
    EXPECT_THAT(opened, ElementsAre("https://store.example/app"));
    EXPECT_EQ(TakeError("file:///etc/passwd"), 1);

    web().Put("serverlist/1/forceupdate.txt", "{}");
    Tap("PopView/Center");
    harness.RunFrames(3);
    EXPECT_EQ(BoxMessage(), "当前游戏版本有更新，请到游戏商店更新");
    Tap("PopView/Center");
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(UpdateTest, AVersionFileThatCannotBeReadIsAnEmptyVersionAndNoError) {
    // With the file gone the client's version reads as empty. That differs from 1.0.0, so the
    // store box appears with a blank in place of the version.
    fs::remove(harness.package() / "StreamingAssets/assetbundles/client_version.txt");
    web().Put("serverlist/1/forceupdate.txt", R"({"q7_1": "https://store.example/app"})");
    harness.Start();
    EXPECT_EQ(BoxMessage(), "当前版本 : \n 需要更新版本 : 1.0.0");
    EXPECT_EQ(TakeError(""), 0);
}

TEST_F(UpdateTest, ReloadRunsOnTheFilesThatItHasDownloaded) {
    StartToLogin();
    // Published only after the login, so the new tables can come from nowhere but the check that
    // the reload message starts. "five" is a number where an object is needed: it costs one error
    // line, and "slash" is still loaded.
    Publish("1.0.1", {{"data.assetbundle", BundleOf("tables.lua.bytes", "return {News = {today = 'fresh'}}")},
                      {"skill_perform.assetbundle",
                       BundleOf("skill_perform.json", R"({"five": 5, "slash": {"effect_time": 2}})")}});
    Do("ScriptFramework.CGameMessageManager.SendMsg(GameMessageType.Game_Reload)");
    Tap("PopView/Right");
    ASSERT_TRUE(harness.RunToLogin());
    EXPECT_EQ(Eval("DataManager.GetItem('News', 'today')"), "fresh");
    EXPECT_EQ(Model_configData::GetPerformDataById("slash")->effect_time, 2);
    EXPECT_EQ(TakeError("five is error in SkillPerformData"), 1);
}

TEST_F(UpdateTest, LocalAddressCopiesAPackagedFileOrFails) {
    StartToLogin();
    const auto downloads = AppFacade::Instance().GetManager<DownloadManager>();
    const std::string good = BundleFolder(harness.data()) / "good";
    const std::string bad = BundleFolder(harness.data()) / "bad";
    // "local/" takes the file from the package instead of the server, and the query is cut off
    // before the file is looked up. One failed entry keeps the whole batch from finishing, though
    // the good one is in place.
    downloads->StartDownload({{"good", {.remote_path = "local/client_version.txt?v=1", .local_path = good}},
                              {"bad", {.remote_path = "local/missing", .local_path = bad}}},
                             [] { ADD_FAILURE() << "it must not finish"; });
    harness.RunFrames(6);
    EXPECT_EQ(Trim(Downloaded("good").value()), "1.0.0");
    EXPECT_TRUE(downloads->IsDownError(bad));
}

TEST_F(UpdateTest, ALocalPathThatNoUpdateMayWriteIsRefusedBeforeAnythingIsWritten) {
    Publish("1.0.1", {{"deep/a", "a"}});
    StartAndUpdate();
    const auto downloads = AppFacade::Instance().GetManager<DownloadManager>();
    const fs::path bundles = BundleFolder(harness.data());
    // The client's own files, the names of temporaries, a path that leaves the folder through
    // "..", one that lies outside from the start, and the bundle folder itself.
    const fs::path refused[] = {bundles / "files.txt",           bundles / "data_version.txt",
                                bundles / "client_version.txt",  bundles / "deep/a.partial",
                                bundles / "deep/.write-1-2.tmp", bundles / "deep/../../outside",
                                harness.data() / "outside/b",    bundles};
    // Takes paths together with contents, so that a new file, a lost one and a changed one would
    // all make the snapshots differ. It is called once before the loop and again after each
    // refusal.
    const auto before = [&] {
        std::vector<std::pair<std::string, std::optional<std::string>>> files;
        for (const std::string& entry : EverythingBelow(harness.data())) {
            files.emplace_back(entry, TryReadWholeFile(harness.data() / entry));
        }
        return files;
    };
    const auto untouched = before();
    for (const fs::path& path : refused) {
        // Were it taken, the packaged client version would be copied over it.
        downloads->StartDownload({{"k", {.remote_path = "local/client_version.txt", .local_path = path}}},
                                 [] { ADD_FAILURE() << "it must not finish"; });
        harness.RunFrames(3);
        EXPECT_TRUE(downloads->IsDownError(path)) << path;
        EXPECT_EQ(TakeError("is no file that an update may write"), 1) << path;
        EXPECT_EQ(before(), untouched) << path;
    }
}

TEST(DataVersionTest, OnlyAHigherNumberIsAnUpdateAndItsFoldersLeadUpToIt) {
    // The suffix after "_" does not count, so 1.0.4_9 is no update for 1.0.4. A version without a
    // third number ranks below 0, so 1.0.0 is an update for "1.0".
    const std::tuple<const char*, const char*, bool> checks[] = {
        {"1.0.3", "1.0.4_2", true}, {"1.0.4", "1.0.4_9", false}, {"1.0.5", "1.0.4", false}, {"1.0", "1.0.0", true}};
    for (const auto& [older, newer, due] : checks) {
        EXPECT_EQ(DataVersion::CheckVersionUpdate(older, newer), due) << older << " " << newer;
    }
    // Mind the order of arguments: `GetUpdateList` takes the newer version first,
    // `CheckVersionUpdate` the older one. The list leaves out the older version and ends with the
    // newer one, without its suffix.
    EXPECT_THAT(DataVersion::GetUpdateList("2.1.7_1", "2.1.5"), ElementsAre("2.1.6", "2.1.7"));
    for (const char* newer : {"2.1.5", "2.1.4", "2.1", ""}) {
        EXPECT_THAT(DataVersion::GetUpdateList(newer, "2.1.5"), testing::IsEmpty()) << newer;
    }
    EXPECT_EQ(DataVersion::GetDataVersionPrefix("2.1.15_7"), "2.1.");
    EXPECT_EQ(DataVersion::GetDataVersionPrefix("2.1"), "");
}

TEST(DataVersionTest, AGapOfTenThousandVersionsIsTheWidestTaken) {
    // Two starting points show that the limit is on the gap and not on the number: from 1.0.5 the
    // widest is 1.0.10005, and 1.0.10006 throws.
    for (const char* older : {"1.0.0", "1.0.5"}) {
        const int from = DataVersion::GetDataVersionNo(older);
        const std::string widest = "1.0." + std::to_string(from + 10'000);
        const std::vector<std::string> folders = DataVersion::GetUpdateList(widest, older);
        ASSERT_EQ(folders.size(), 10'000u) << older;
        EXPECT_EQ(folders.front(), "1.0." + std::to_string(from + 1));
        EXPECT_EQ(folders.back(), widest);
        EXPECT_THROW(DataVersion::GetUpdateList("1.0." + std::to_string(from + 10'001), older), MalformedUpdate)
            << older;
    }
}

class AgreeingUpdateTest : public UpdateTest {
protected:
    // With this option `RunToLogin` answers the update question itself, so these tests do not tap
    // the box.
    AgreeingUpdateTest() : UpdateTest({.draws = false, .agreesToUpdate = true}) {}
};

TEST_F(AgreeingUpdateTest, TheWayToTheLoginTakesTheUpdateAndTheNextStartAsksNothing) {
    Publish("1.0.1", {{"data.assetbundle", BundleOf("tables.lua.bytes", "return {News = {today = 'fresh'}}")}});
    harness.Start();
    ASSERT_TRUE(harness.RunToLogin());
    EXPECT_EQ(Eval("DataManager.GetItem('News', 'today')"), "fresh");

    harness.Start();
    ASSERT_TRUE(harness.RunToLogin());
    EXPECT_FALSE(Scene::Find("PopView"));
    EXPECT_EQ(Eval("DataManager.GetItem('News', 'today')"), "fresh");
}

class RealTimeUpdateTest : public UpdateTest {
protected:
    // Stalls and slow transfers are measured in real time, so the frames have to keep pace with
    // it. `draws` keeps its default here, since a test saves screenshots.
    RealTimeUpdateTest() : UpdateTest({.realTime = true}) {}
};

TEST_F(RealTimeUpdateTest, RestartCancelsAStalledTransfer) {
    Publish("1.0.1", {{"a", std::string(200'000, 'a')}});
    web().AddFault("1.0.1/a.", Fault::Stall, 1);
    harness.Start();
    BoxMessage();
    harness.RunFrames(2);
    Graphics::SaveScreenshot(scenario::HarnessOptions::SamplePackage().parent_path() / "update_question.png");
    Tap("PopView/Right");
    // The stalled transfer stops half way, so 50.00% shows that it is under way and stuck. The
    // fault counts for one request; after the restart the file comes whole, and the five seconds
    // leave no room for waiting on the old transfer.
    ASSERT_TRUE(harness.RunUntil([this] { return TextOf("CheckVersionView/Foot/Progress/Percent") == "50.00%"; }));
    EXPECT_THAT(TextOf("CheckVersionView/Foot/Tip"),
                testing::MatchesRegex("正在下载:[0-9]+\\.[0-9]{2} kb/s \\(1/1\\)"));
    Graphics::SaveScreenshot(scenario::HarnessOptions::SamplePackage().parent_path() / "update_progress.png");

    Scene::Find("GlobalObject")->CallByName("Restart_Main");
    Tap("PopView/Right");
    ASSERT_TRUE(harness.RunToLogin(5));
    EXPECT_EQ(Downloaded("a")->size(), 200'000);
}

TEST_F(RealTimeUpdateTest, ATrickleEndsAsAStallDoesWithTheSameBoxAndRetry) {
    // One second instead of the usual window lets the slow-transfer rule strike within the five
    // seconds that each box is given.
    const ShortSlowWindow shortened(std::chrono::seconds(1));
    web().AddFault(DevServer::kServerListPath, Fault::Trickle, 1);
    harness.Start();
    ASSERT_TRUE(BoxSays("网络连接失败", 5));
    EXPECT_EQ(TakeError("CheckNeedHotFix Error"), 1);

    // Published while the first failure box is open, so the retry is what discovers it. 2,000 /
    // 1,024 = 1.953, hence 1.95KB in the question. A retry after a failed download goes through
    // the whole check and asks again.
    Publish("1.0.1", {{"a", std::string(2'000, 'a')}});
    web().AddFault("1.0.1/a.", Fault::Trickle, 1);
    Tap("PopView/Right");
    ASSERT_TRUE(BoxSays("本次需要下载1.95KB数据,是否继续？", 5));
    Tap("PopView/Right");
    ASSERT_TRUE(BoxSays("资源下载失败， 请检查网络", 5));
    EXPECT_EQ(TakeError("less than 100 bytes a second"), 1);
    EXPECT_EQ(TakeError("Download Error : "), 1);

    Tap("PopView/Right");
    ASSERT_TRUE(BoxSays("本次需要下载1.95KB数据,是否继续？", 5));
    Tap("PopView/Right");
    ASSERT_TRUE(harness.RunToLogin(5));
    EXPECT_EQ(Downloaded("a")->size(), 2'000);
}

// ---- Being killed ----

constexpr int kKilledFiles = 400;

// The content follows from the number alone, so the parent can check files that a killed child
// fetched without sharing anything with it. A file cut short differs by its length.
std::string KilledFileContent(int number) {
    return std::string(20'000, static_cast<char>('a' + number % 26));
}

/// The names by which a hostile listing points out of the bundle folder, then out of the data folder, then at the
/// client's own files.
const std::string kHostileKeys[] = {"../escape",        "../../escape", "../../../escape", "set/../../../../escape",
                                    "data_version.txt", "files.txt",    "set/1.partial"};

/// Now and then the server spoils the first transfer of a start, and now and then its listing names files outside the
/// folder.
void Misbehave(devserver::WebServer& web, uint32_t seed) {
    std::mt19937 chance(seed);
    static constexpr Fault kFaults[] = {Fault::Truncate, Fault::Stall, Fault::Corrupt};
    // The address fits every file of the set, so the fault hits whichever is asked for first. The
    // same seed gives the same choices.
    if (chance() % 3 == 0) web.AddFault("1.0.1/set/", kFaults[chance() % std::size(kFaults)], 1);
    if (chance() % 8 == 0) {
        const std::string hostile = kHostileKeys[chance() % std::size(kHostileKeys)];
        web.Put(kPlatformPath + "/1.0.1/files.txt",
                WriteJson(ValueMap{{"set/0", ValueMap{{"md5", Md5Hex(KilledFileContent(0))}, {"size", 20'000}}},
                                   {hostile, ValueMap{{"md5", Md5Hex("out")}, {"size", 3}}}}));
        // The file is served with the listed digest and size, so that its name is the only reason
        // to turn it down.
        web.Put(kPlatformPath + "/1.0.1/" + hostile + "." + Md5Hex("out"), "out");
    }
}

/// Updates the data folder; with a delay, the process is killed that long after the player has agreed. A hostile
/// server misbehaves as the seed says.
bool RunUpdate(const fs::path& data, std::optional<std::chrono::microseconds> killAfter,
               std::optional<uint32_t> hostile = std::nullopt) {
    // Each call brings a new harness and server, so everything is published again; only the data
    // folder carries over from one call to the next.
    scenario::ClientHarness harness({.data = data, .draws = false});
    OfferUpdates(harness.server());
    std::map<std::string, std::string> files;
    for (int i = 0; i < kKilledFiles; ++i) files[fmt::format("set/{}", i)] = KilledFileContent(i);
    harness.server().PublishDataVersion("1", "1.0.1", files);
    // This has to follow the publishing, which would otherwise overwrite the hostile listing.
    if (hostile) Misbehave(harness.server().web(), *hostile);

    harness.Start();
    // A folder that is already complete goes straight to the login, so the wait accepts either
    // view and taps only if there is a box.
    harness.RunUntil([] { return Scene::Find("PopView") || Scene::Find("LoginView"); });
    if (Scene::Find("PopView")) harness.Tap("PopView/Right");
    if (killAfter) {
        // SIGKILL ends the whole process whichever thread raises it, and no destructor or cleanup
        // gets to run. The thread is detached because nothing will join it, and it copies the
        // delay so as not to depend on this function's frame.
        std::thread([delay = *killAfter] {
            std::this_thread::sleep_for(delay);
            raise(SIGKILL);
        }).detach();
    }
    return harness.RunUntil([] { return !!Scene::Find("LoginView"); }, 600);
}

/// Outside the data folder there are only the harnesses' copies of the package, and nowhere a file that a listing
/// pointed out of its folder.
void ExpectNothingWrittenOutside(const fs::path& scratch, const fs::path& data) {
    const fs::path package = scenario::HarnessOptions::SamplePackage();
    // The loop is written out because skipping the data folder needs the iterator itself, which a
    // range-based loop hides. From the bundle folder, "../../../escape" would land directly in
    // `scratch`.
    for (auto entry = fs::recursive_directory_iterator(scratch); entry != fs::recursive_directory_iterator(); ++entry) {
        EXPECT_NE(entry->path().filename(), "escape") << entry->path();
        if (entry->path() == data) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_directory()) continue;
        // A file X/package/rest below `scratch` passes if the sample package has the same "rest".
        // A file directly in `scratch` has no second step and fails.
        const fs::path inside = entry->path().lexically_relative(scratch);
        const auto step = std::next(inside.begin());
        const fs::path copy = scratch / *inside.begin() / "package";
        const bool isPackaged =
            step != inside.end() && *step == "package" && fs::exists(package / entry->path().lexically_relative(copy));
        EXPECT_TRUE(isPackaged) << entry->path();
    }
}

/// Gives the number of files in place.
int ExpectOnlyWholeFiles(const fs::path& folder) {
    const Value list = ParseJson(TryReadWholeFile(folder / "files.txt").value_or("{}"));
    int present = 0;
    for (int i = 0; i < kKilledFiles; ++i) {
        const std::string key = fmt::format("set/{}", i);
        const std::optional<std::string> content = TryReadWholeFile(folder / key);
        // A file that is present must be whole, and one that is absent must not be in the stored
        // listing. A whole file that is not listed yet is allowed, since a kill may fall between
        // the two writes.
        EXPECT_TRUE(content ? *content == KilledFileContent(i) : list[key].isNull()) << key;
        present += content.has_value();
    }
    // The version is written last, so its presence promises all 400 files.
    if (FileExists(folder / "data_version.txt")) {
        EXPECT_EQ(present, kKilledFiles);
        EXPECT_EQ(ReadWholeFile(folder / "data_version.txt"), "1.0.1");
    }
    return present;
}

// VUROR_KILLS sets the number of kills, for a longer run.
TEST(KilledUpdateTest, EveryNextStartFindsWholeFilesAndTheUpdateFinishes) {
    const fs::path scratch = fs::temp_directory_path() / fmt::format("vuror-kills-{}", getpid());
    fs::create_directories(scratch);
    const fs::path data = scratch / "data";
    const int kills = ParseInt(getenv("VUROR_KILLS") ? getenv("VUROR_KILLS") : "").value_or(8);
    std::mt19937 chance(1);

    for (int i = 0; i < kills; ++i) {
        // From 0 to 39,999 microseconds, so that kills fall at different stages of the update.
        // Both numbers are drawn before the fork: drawn in the child, they would leave the
        // parent's generator where it was, and every round would be the same.
        const std::chrono::microseconds delay(chance() % 40'000);
        const uint32_t hostility = chance();
        const pid_t child = fork();
        if (child == 0) {
            setenv("TMPDIR", scratch.c_str(), 1);
            RunUpdate(data, delay, hostility);
            // If the update ends before the delay does, the child waits here for its kill and does
            // not run on into the parent's part of the test.
            pause();
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that crashed or exited in some other way fails the test here and does not pass
        // for a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ExpectNothingWrittenOutside(scratch, data);
        // A finished update would leave later rounds nothing to interrupt, so they start afresh.
        // An unfinished folder is kept, and the next round builds on it.
        if (ExpectOnlyWholeFiles(BundleFolder(data)) == kKilledFiles) fs::remove_all(data);
    }
    // No kill and no hostile answers this time: whatever the last round left has to be enough to
    // finish from.
    EXPECT_TRUE(RunUpdate(data, std::nullopt));
    EXPECT_EQ(ExpectOnlyWholeFiles(BundleFolder(data)), kKilledFiles);
    ExpectNothingWrittenOutside(scratch, data);
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace vuror
