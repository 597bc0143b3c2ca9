/*
 * Runs the development server inside the test process, partly through its URL and partly by
 * putting JSON requests straight to a GameWorld with no connection between. Web tests fetch with
 * Get, which runs frames before it reads the result; world tests use Ask and pass one uid string
 * along the conversation, since that string holds who is logged in. A GameWorld checks its player
 * file while it is constructed, so a test writes the file first and then makes a new world. Bad
 * options and files come back as exceptions from a constructor, refused requests as answers with
 * an "error".
 */
#include "devserver/DevServer.h"

#include <fmt/format.h>

#include "content/TestContent.h"
#include "pack/Packer.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "platform/os/Files.h"
#include "platform/os/WebRequest.h"
#include "support/PlatformTest.h"

namespace vuror::devserver {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DevServerTest : public PlatformTest {
protected:
    // Frames have to run between the start of the request and the reading of its result. A failed
    // request gives nullopt, which a test can tell apart from an empty body.
    std::optional<std::string> Get(const std::string& url) {
        const auto request = WebRequest::Get(url);
        RunFrames();
        return request->error() ? std::nullopt : std::optional(request->bytes());
    }

    // The world writes the player's name into uid at a login and looks there on later requests, so
    // one string stands for one connection. A fresh string is a client that has not logged in.
    static Value Ask(GameWorld& world, std::string& uid, std::string_view json) {
        return world.Answer(ParseJson(json), uid);
    }
    // The token matters only to a world that asks for one. Worlds made without a token take this
    // login as well as one that leaves the token out.
    static constexpr std::string_view kLogin = R"({"code": 1001, "uid": "ann", "token": "key"})";
};

// Follows a client's path: server list, then data_version.txt, then files.txt, then the bundle. Of
// the version "1.0.6_2" only the part before the underscore names the folder, "1.0.6".
TEST_F(DevServerTest, TheServerListLeadsToTheGameServerAndThePublishedContent) {
    DevServer server({.hotUpdate = true});
    server.PublishDataVersion("3", "1.0.6_2", {{"ui/a.bundle", "new"}});

    const Value data = ParseJson(*Get(server.url() + DevServer::kServerListPath + "?bundleID=7"))["data"];
    EXPECT_EQ(data["hotUpdate"], Value(1));
    EXPECT_EQ(data["servers"].list()[0]["port"], Value(server.game().port()));
    const std::string content = data["cdn"].text() + "assetbundles/android/release/3/";
    EXPECT_EQ(Get(content + "data_version.txt?v=1"), "1.0.6_2");
    // files.txt is keyed by the plain path, but the bundle's address also ends in its md5. The
    // size is 3 because the content is "new".
    const Value entry = ParseJson(*Get(content + "1.0.6/files.txt"))["ui/a.bundle"];
    EXPECT_EQ(entry["size"], Value(3));
    const std::string bundle = content + "1.0.6/ui/a.bundle." + entry["md5"].text();

    // The fault is found by a part of the path and is used up by one request. The damaged body
    // keeps its 3 bytes, so a check of the size alone would not notice it; the second fetch gets
    // the true bytes.
    server.web().AddFault("a.bundle", Fault::Corrupt, 1);
    EXPECT_THAT(Get(bundle), testing::Optional(testing::AllOf(testing::SizeIs(3), testing::Ne("new"))));
    EXPECT_EQ(Get(bundle), "new");
}

// The secret lies beside the content folder, one level above what the server may give out.
TEST_F(DevServerTest, ServesItsFolderAndNothingOutside) {
    const std::string secret = WriteTempFile("secret", "secret");
    WriteTempFile("content/a/b.txt", "public");
    DevServer server({.contentFolder = tempDir() / "content"});

    EXPECT_EQ(Get(server.url() + "a/b.txt"), "public");
    // An encoded slash that climbs out once it is decoded, a folder instead of a file, and an
    // absolute path. Each must fail as a request, not answer with an empty body.
    for (const std::string& path : {std::string("..%2Fsecret"), std::string("a"), secret}) {
        EXPECT_EQ(Get(server.url() + path), std::nullopt) << path;
    }
}

TEST_F(DevServerTest, ARateSpreadsEachAnswerOverTime) {
    // At twenty slices a second, 20'000 bytes per second make slices of 1000 bytes. Only a lower
    // bound on the time is checked, so a slow machine cannot fail the test.
    DevServer server({.bytesPerSecond = 20'000});
    const std::string body(3000, 'x');
    server.web().Put("big", body);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Get(server.url() + "big"), body);
    // Three slices of 1000 bytes, with a twentieth of a second before each but the first.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

// The first server has to stay alive throughout, as it is what holds both ports. The constructor
// itself throws, so no half-started server is left to the caller.
TEST_F(DevServerTest, ATakenPortIsAnError) {
    DevServer server;
    // Each names the option that moves it.
    EXPECT_THAT([&] { DevServer({.webPort = server.web().port()}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr(fmt::format("port {}", server.web().port())),
                                   testing::HasSubstr("--web-port"), testing::HasSubstr("--web http"))));
    EXPECT_THAT([&] { DevServer({.gamePort = server.game().port()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("--game-port")));
}

/// A package whose tables have these hero rows, written as Lua.
void PackWithHeroes(const std::filesystem::path& package, std::string_view dataVersion, std::string_view rows) {
    // Doubled braces are literal ones to fmt, so the row ["1001"] = {} ends up as return
    // {SysHeroMainVo = {["1001"] = {}}}. The row keys are texts, which is what a configid is
    // compared with.
    TestContent(
        {
            {"content.json",
             fmt::format(R"({{"dataVersion": "{}", "scripts": "scripts", "bundles": []}})", dataVersion)},
            {"StreamingAssets/game_config.json", R"({"groupbase": "1"})"},
            {"scripts/Manager/DataManager.lua",
             "local tables = require 'Tables'\nDataManager = {GetTable = function(name) return tables[name] end}"},
            {"scripts/Data/Tables.lua", fmt::format("return {{SysHeroMainVo = {{{}}}}}", rows)},
        })
        .Pack(package);
}

// The package has rows 1001 and 1002 while the file asks for 1060, on its third line, which is the
// line that the message must name. The later steps change one condition at a time: an update
// exists, the row is in no update, the update is served.
TEST_F(DevServerTest, ANewPlayerThatTheClientCannotTakeInStopsTheStart) {
    PackWithHeroes(tempDir() / "package", "1.0.0", R"(["1001"] = {}, ["1002"] = {})");
    const std::string players = WriteTempFile("players.json", R"({"role": {"name": "Ann"},
    "heroes": [{"id": 1, "configid": "1001"},
               {"id": 6, "configid": "1060"}]})");
    DevServerOptions options{.world = {.newPlayerFile = players}};
    // GameWorld sees only options.world. The package, contentFolder and hotUpdate reach it through
    // MatchPackage alone, so that has to be called again after either option changes.
    options.MatchPackage(tempDir() / "package");
    EXPECT_THAT([&] { GameWorld{options.world}; },
                ThrowsMessage<std::runtime_error>(HasSubstr(
                    players + R"(:3: hero 6, cell configid: there is no row "1060" in SysHeroMainVo of the package)")));
    // Without a file the built-in player is held to the same rule: its hero 3 has no row in this
    // small package either.
    WorldOptions plain = options.world;
    plain.newPlayerFile.clear();
    EXPECT_THAT([&] { GameWorld{plain}; },
                ThrowsMessage<std::runtime_error>(HasSubstr(R"(the default new player: hero 3, cell configid)")));

    // The row comes with an update, which a client takes only when it is told to check.
    PackWithHeroes(tempDir() / "newer", "1.0.1", R"(["1001"] = {}, ["1060"] = {})");
    // The "1" is the groupbase that PackWithHeroes writes into game_config.json. The last argument
    // is the package that the update starts from.
    pack::PublishUpdate(tempDir() / "newer", tempDir() / "content" / DevServer::PlatformPath("1"),
                        tempDir() / "package");
    options.contentFolder = tempDir() / "content";
    options.MatchPackage(tempDir() / "package");
    EXPECT_THAT([&] { GameWorld{options.world}; },
                ThrowsMessage<std::runtime_error>(HasSubstr(
                    players + R"(:3: hero 6, cell configid: there is no row "1060" in SysHeroMainVo of the package; )"
                              "an update that the server has been given has it, and it serves the update with "
                              "--hot-update")));
    // A row that no update has either is refused without the hint.
    WriteTempFile("players.json", ReplaceAll(ReadWholeFile(players), "1060", "1070"));
    options.MatchPackage(tempDir() / "package");
    // EndsWith, not HasSubstr: the message has to stop at the package, with no mention of
    // --hot-update, since that option would not help here.
    EXPECT_THAT([&] { GameWorld{options.world}; },
                ThrowsMessage<std::runtime_error>(testing::EndsWith(R"(SysHeroMainVo of the package)")));
    WriteTempFile("players.json", ReplaceAll(ReadWholeFile(players), "1070", "1060"));
    // With hotUpdate on, the rows of the published update count, so the same file that was refused
    // above is now accepted.
    options.hotUpdate = true;
    options.MatchPackage(tempDir() / "package");
    EXPECT_NO_THROW(GameWorld{options.world});
}

// Both 1001 and 1002.0 are whole numbers and become "1001" and "1002". Without that conversion the
// lookup by text would miss rows that do exist.
TEST_F(DevServerTest, ANewPlayersConfigIdWrittenAsANumberIsTheRowOfItsDigits) {
    PackWithHeroes(tempDir() / "package", "1.0.0", R"(["1001"] = {}, ["1002"] = {})");
    DevServerOptions options{.world = {.newPlayerFile = WriteTempFile("players.json", R"({"role": {"name": "Ann"},
    "heroes": [{"id": 1, "configid": 1001},
               {"id": 2, "configid": 1002.0}]})")}};
    options.MatchPackage(tempDir() / "package");
    // With no token to ask for, the world takes the login below, which sends none.
    options.world.token.clear();
    GameWorld world(options.world);
    std::string uid;
    const Value heroes = Ask(world, uid, R"({"code": 1001, "uid": "ann"})")["data"]["heroes"];
    // As texts: the client asks its tables by text.
    EXPECT_EQ(heroes.list()[0]["configid"], Value("1001"));
    EXPECT_EQ(heroes.list()[1]["configid"], Value("1002"));

    // What can be no row's key is refused at its line, with or without the package.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1001.5", R"(players.json:3: hero 2, cell configid: 1001.5 is no row's key; write the hero row's npc_id)"},
        {"true", R"(players.json:3: hero 2, cell configid: true is no row's key)"},
        {"null", R"(players.json:3: hero 2, cell configid: null is no row's key)"},
    };
    for (const auto& [written, message] : cases) {
        WriteTempFile("players.json", fmt::format(R"({{"role": {{}},
    "heroes": [{{"id": 1, "configid": "1001"}},
               {{"id": 2, "configid": {}}}]}})",
                                                  written));
        EXPECT_THAT([&] { GameWorld({.newPlayerFile = tempDir() / "players.json"}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)))
            << written;
    }
}

// ReplaceAll fills in the team and leaves the JSON's own braces alone, which fmt::format would
// want doubled.
TEST_F(DevServerTest, ANewPlayerStartsWithTheTeamOfItsFile) {
    const std::string heroes = R"({"role": {},
    "heroes": [{"id": 1, "configid": "1001"}, {"id": 2, "configid": "1002"}, {"id": 6, "configid": "1060"}],
    "team": %s})";
    WriteTempFile("players.json", ReplaceAll(heroes, "%s", "[1, 6]"));
    GameWorld world({.newPlayerFile = tempDir() / "players.json"});
    std::string uid;
    EXPECT_EQ(Ask(world, uid, R"({"code": 1001, "uid": "ann"})")["data"]["team"], Value(ValueList{1, 6}));

    // As a choice of the team must be.
    for (const char* team : {"[1, 7]", "[1, 1]", "[]", "\"1,6\""}) {
        WriteTempFile("players.json", ReplaceAll(heroes, "%s", team));
        EXPECT_THAT([&] { GameWorld({.newPlayerFile = tempDir() / "players.json"}); },
                    ThrowsMessage<std::runtime_error>(
                        HasSubstr(R"(players.json:3: "team" is a list of the ids of its "heroes", each once)")))
            << team;
    }
}

TEST_F(DevServerTest, AMalformedPlayerFileIsNamedWithWhatIsWrong) {
    // The first text breaks at the closing brace, the 13th character of its second line. The
    // second is valid JSON of the wrong kind, and the third is an object that lacks "heroes".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{\"role\": {},\n \"heroes\": [}", "players.json: parse error at line 2, column 13"},
        {"[1]", "players.json is not a JSON object"},
        {R"({"role": {}})", R"(players.json needs the object "role" and the list "heroes")"},
    };
    for (const auto& [text, message] : cases) {
        WriteTempFile("players.json", text);
        EXPECT_THAT([&] { GameWorld({.newPlayerFile = tempDir() / "players.json"}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)))
            << text;
    }
}

// A passed stage pays 100 gold for each star above the best so far. For s1 that is 200 for two
// stars, nothing for one, nothing for a lost battle, and 100 when three stars beat two.
TEST_F(DevServerTest, TheBestStarsAreKeptAndPaidOnceAcrossRuns) {
    // The test does not create the folder "saves"; writing the save has to.
    const WorldOptions options{.saveFile = tempDir() / "saves/players.json"};
    std::string uid;
    GameWorld world(options);
    Ask(world, uid, kLogin);
    // A stage that was only lost has no stars at all.
    const std::tuple<const char*, bool, int, int> battles[] = {
        {"s2", false, 2, 0}, {"s1", true, 2, 200}, {"s1", true, 1, 0}, {"s1", false, 3, 0}, {"s1", true, 3, 100}};
    for (const auto& [stage, passed, stars, reward] : battles) {
        const ValueMap request{{"code", 1203}, {"stage", stage}, {"passed", passed}, {"stars", stars}};
        EXPECT_EQ(world.Answer(request, uid)["diff"]["reward"], Value(reward)) << stage;
    }

    // The first world is still alive here, so the save must have been written while it answered
    // and not when it is destroyed.
    GameWorld nextRun(options);
    const Value player = Ask(nextRun, uid, kLogin)["data"];
    // The lost battle on s2 must leave no entry, not even one of zero stars. The gold is 200 +
    // 100, so a new player begins with none.
    EXPECT_EQ(player["stars"], Value(ValueMap{{"s1", 3}}));
    EXPECT_EQ(player["role"]["gold"], Value(300));
    EXPECT_EQ(player["heroes"].list().size(), 5u);
}

// A player who has chosen no team has no "team" key at all, and a client can tell that from a
// choice. The order of the ids is part of the choice and is kept.
TEST_F(DevServerTest, TheChosenTeamIsKeptAcrossLoginsAndRuns) {
    const WorldOptions options{.saveFile = tempDir() / "players.json"};
    std::string uid;
    GameWorld world(options);
    EXPECT_FALSE(Ask(world, uid, kLogin)["data"].map().Contains("team"));
    // "diff" carries what changed, and "data" carries the whole player with it.
    const Value answer = Ask(world, uid, R"({"code": 1105, "team": [4, 1, 2]})");
    EXPECT_EQ(answer["diff"]["team"], Value(ValueList{4, 1, 2}));
    EXPECT_EQ(answer["data"]["heroes"].list().size(), 5u);

    // An empty uid makes this a second connection, so the team must come from the stored player
    // and not from the state of the first one.
    std::string again;
    EXPECT_EQ(Ask(world, again, kLogin)["data"]["team"], Value(ValueList{4, 1, 2}));
    GameWorld nextRun(options);
    EXPECT_EQ(Ask(nextRun, again, kLogin)["data"]["team"], Value(ValueList{4, 1, 2}));
}

TEST_F(DevServerTest, BadRequestsAreAnsweredWithAnError) {
    GameWorld world({.token = "key"});
    std::string uid;
    // The order matters, because all rows share one uid. The requests before kLogin show that a
    // refused or malformed login leaves nobody logged in; those after it come from a player who
    // is, and are refused for their content alone.
    const std::pair<std::string_view, std::string_view> conversation[] = {
        {R"({"code": 1001, "uid": "ann", "token": "guess"})", "login refused"},
        {R"({"code": 1203, "stage": "s1", "passed": true, "stars": 1})", "not logged in"},
        {R"({"code": 1105, "team": [1, 2]})", "not logged in"},
        {R"({"code": 1001})", "malformed request"},
        {kLogin, ""},
        {R"({"code": 1203, "stage": "s1", "passed": true, "stars": 4})", "malformed request"},
        {R"({"code": 1203, "stage": "s1", "passed": true, "stars": -1})", "malformed request"},
        // A hero that the player does not own, one named twice, no one, and no list.
        {R"({"code": 1105, "team": [1, 6]})", "malformed request"},
        {R"({"code": 1105, "team": [1, 2, 1]})", "malformed request"},
        {R"({"code": 1105, "team": []})", "malformed request"},
        {R"({"code": 1105, "team": "1,2"})", "malformed request"},
        {"[7]", "unknown request"}};
    // A successful answer has no error text, so the login row compares with an empty one.
    for (const auto& [request, error] : conversation) EXPECT_EQ(Ask(world, uid, request)["error"].ToText(), error);
    // A refused request must also leave the stored player as it was: no stars and no team from the
    // rows above.
    EXPECT_TRUE(world.Player("ann")["stars"].map().empty());
    EXPECT_FALSE(world.Player("ann").map().Contains("team"));
}

}  // namespace
}  // namespace vuror::devserver
