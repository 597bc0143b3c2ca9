/*
 * Packs a small content tree into asset bundles in a temporary directory, starts Lua from them and
 * checks which scripts run and which can still be loaded later. The scripts append to one Lua
 * global, so its final text records the order in which they ran. The bundles must exist before
 * Start is called; one test deletes the bundle list in between to make the start fail.
 */
#include "scripting/LuaLoader.h"

#include "content/TestContent.h"
#include "resource/ResourceManager.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {
namespace {

class LuaLoaderTest : public ScriptingTest {
protected:
    // Members are initialised before this body runs, so content is already filled when it is
    // installed.
    LuaLoaderTest() {
        LuaLoader::useBundle = true;
        content.Install(tempDir());
        AppFacade::Instance().AddManager<ResourceManager>();
        ResourceManager::CreateMainAssetBundle();
    }

    // The callback writes to a local by reference, so the result is true only if it runs before
    // StartLua returns.
    bool Start() {
        bool finished = false;
        lua->StartLua([&] { finished = true; });
        return finished;
    }
    Value Require(std::string_view module) { return FirstResult(lua->CallFunction("require", {module})); }

    TestContent content{
        {"content.json", R"({"scripts": "scripts"})"},
        {"scripts/Lobby.lua", "trail = 'Lobby'; function Main() trail = trail .. ' Main' end"},
        {"scripts/Model/A.lua", "trail = trail .. ' A'"},
        {"scripts/Model/B.lua", "error('broken model')"},
        {"scripts/Model/Deep/C.lua", "trail = trail .. ' C'"},
        {"scripts/View/LoginView.lua", "return 'login'"},
    };
};

TEST_F(LuaLoaderTest, OnlyTheModelBundleRunsAtTheStartAndTheRestOutlastsAnUnload) {
    EXPECT_TRUE(Start());
    EXPECT_EQ(lua->GetVariable("trail"), Value("Lobby A C Main"));
    // The error in B.lua does not stop the start: C and Main still append after A.
    EXPECT_EQ(TakeError("B.lua"), 2);
    EXPECT_TRUE(Logged("LoadRecursiveBundles tour model.assetbundle: "));

    ResourceManager::UnLoadAll(true, {});
    RunFrames(4);
    EXPECT_EQ(Require("LoginView"), Value("login"));
    EXPECT_THROW(Require("loginview"), ScriptError);
}

TEST_F(LuaLoaderTest, WithoutTheBundleListTheStartStops) {
    std::filesystem::remove(tempDir() / "package/StreamingAssets/assetbundles/bundlepath.assetbundle");
    EXPECT_FALSE(Start());
    EXPECT_EQ(TakeError("cannot read the script 'Lobby.lua'"), 1);
    TakeError("bundlepath");
}

TEST(LuaLoaderNameTest, GetFileNameCutsAtTheLastSlashUnlessItIsFirst) {
    // A slash at index 0 cuts nothing, so /Hero.lua stays whole.
    const std::pair<std::string_view, std::string_view> cases[] = {{"Model/Hero.lua", "Hero.lua"},
                                                                   {"Model/Deep/Hero.lua", "Hero.lua"},
                                                                   {"/Hero.lua", "/Hero.lua"},
                                                                   {"Hero.lua", "Hero.lua"}};
    for (const auto& [path, name] : cases) EXPECT_EQ(LuaLoader::GetFileName(path), name) << path;
}

}  // namespace
}  // namespace vuror
