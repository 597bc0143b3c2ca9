/*
 * Exercises the calls that scripts make into the client and those the client makes into scripts,
 * starting from the login stage with all views closed. Objects are built from JSON, Lua runs
 * through Do and Eval, and the Lua function note records its arguments until TakeNotes reads and
 * drops them, so an expectation sees only what happened since the last one. Panel and atlas tests
 * put their own function into PanelHooks, often with an answer that is filled in later, as if a
 * download were under way. An error line that a test provokes has to be claimed with TakeError.
 */
#include "AppTest.h"
#include "app/view/ViewManager.h"
#include "app/view/ViewRoot.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "platform/base/Json.h"
#include "platform/os/Files.h"
#include "platform/render/Texture.h"
#include "platform/scene/ObjectReader.h"
#include "platform/script/ScriptState.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiObjects.h"
#include "scripting/LuaLoader.h"
#include "scripting/LuaManager.h"
#include "scripting/LuaPanelManager.h"
#include "scripting/api/BundleAtlasLoader.h"
#include "scripting/api/TalkTypingTool.h"

namespace vuror {
namespace {

using testing::ElementsAre;

/// Objects built from descriptions on an empty screen, and scripts that note what they are called with.
class ScriptApiTest : public AppTest {
protected:
    void SetUp() override {
        StartToLogin();
        ViewManager::CloseAll();
        harness.RunFrames(2);
        // A call is recorded as its arguments in brackets, objects by their name and other values
        // through tostring. Going by select("#") keeps trailing nils visible, so a call with 'a'
        // and nil reads (a nil) and differs from one with 'a' alone.
        Do(R"lua(
            LuaHelper, Util, notes = ScriptFramework.LuaHelper, ScriptFramework.Util, {}
            find = Engine.Scene.Find
            function note(...)
                local words = {}
                for i = 1, select("#", ...) do
                    local value = select(i, ...)
                    words[i] = type(value) == "userdata" and value.name or tostring(value)
                end
                notes[#notes + 1] = "(" .. table.concat(words, " ") .. ")"
            end
        )lua");
    }

    // The template is only the source; the object returned is the one added below the view root.
    // Its name is set afterwards, and it is this name that find and the paths in the tests rely
    // on.
    static Handle<SceneObject> Build(const std::string& name, std::string_view description) {
        const AssetRef<Template> source = ReadTemplate(name, ParseJson(description), nullptr);
        const Handle<SceneObject> object = UiObjects::AddChild(*ViewRoot::Instance->root, source->root());
        object->SetName(name);
        return object;
    }
    /// A sheet that templates are authored against, named like the resource that replaces it.
    template <class Sheet>
    static Handle<Sheet> StandIn(const std::string& name) {
        return Build(name, "{}")->AddComponent<Sheet>();
    }
    static std::string TakeNotes() {
        const std::string notes = Eval("table.concat(notes)").text();
        // The table is replaced, not emptied. note looks up the global on each call, so hooks set
        // earlier write to the new table.
        Do("notes = {}");
        return notes;
    }
    std::string NotesAfter(int frames) {
        harness.RunFrames(frames);
        return TakeNotes();
    }
};

TEST_F(ScriptApiTest, PanelPublishesItsIndexBeforeAwakeAndKeepsItForWhoeverHoldsIt) {
    Do("Shop = {Awake = function() note(unpack(Shop.allGo.keys:ToTable())) end, Start = function() note('start') end,"
       "        OnDestroy = function() note('gone') end}");
    const Handle<SceneObject> shop = Build("Shop", R"({
        "components": [{"class": "LuaPanel"}, {"class": "LuaBehaviour", "luaModelName": "Shop"}],
        "children": [{"name": "Title", "components": [{"class": "Label"}]},
                     {"name": "!Bg", "children": [{"name": "Icon", "active": false}]}, {"name": "!~List:grid"}]})");
    // The index is complete when Awake runs, one frame before anything else is needed. A component
    // gets a key next to its object's, as in Title:Label. A name that starts with ! gets no key of
    // its own but stays in the paths of its children, as in !Bg/Icon, while !~List:grid is listed
    // as List.
    EXPECT_EQ(NotesAfter(1), "(Title Title:Label !Bg/Icon List)(start)");

    DestroyImmediate(shop->Find("Title"));
    // Loading again gives the panel a new index without the destroyed Title. The script still
    // holds the earlier one, which keeps its 4 keys.
    shop->GetComponent<LuaPanel>()->LoadAllObjects();
    EXPECT_FALSE(shop->GetComponent<LuaPanel>()->sceneObjects()->ContainsKey("Title"));
    EXPECT_EQ(Eval("#Shop.allGo.keys .. Shop.allGo:GetNeedItems({'list', 'List'}).list.name"), "4!~List:grid");

    DestroyImmediate(shop);
    // No frame runs in between, so OnDestroy has to be called within the destruction itself.
    EXPECT_EQ(TakeNotes(), "(gone)");
}

TEST_F(ScriptApiTest, InputHooksReplaceOrAppendAndRespectTheLock) {
    Build("Pad", R"({"components": [{"class": "Panel"}], "children": [
        {"name": "Key", "components": [{"class": "Sprite", "size": [200, 200], "touchable": true}]}]})");
    // The steps build on each other, as hooks stay in place from one to the next. Without a value,
    // AddPress passes the pressed state twice. LuaHelper.AddClick replaces what was there, so
    // error is never reached, and puts its last argument in front of the object. Util.AddClick
    // adds a call without arguments. The last hook replaces itself and forces a collection while
    // it runs; it must live long enough to note once, and its successor answers the next tap.
    const std::pair<std::string, std::string> steps[] = {
        {"key = find('Pad/Key'); LuaHelper.AddPress(key, note)", "(Key true true)(Key false false)"},
        {"LuaHelper.SetUILock(true)", ""},
        {"LuaHelper.SetUILock(false); LuaHelper.AddPress(key, note, 'p')", "(Key true p)(Key false p)"},
        {"LuaHelper.AddPress(key, function() end); LuaHelper.AddClick(key, error); LuaHelper.AddClick(key, note, 1, "
         "'me')",
         "(me Key 1)"},
        {"Util.AddClick(key, note)", "(me Key 1)()"},
        {"LuaHelper.AddClick(key, function() LuaHelper.AddClick(key, note); collectgarbage(); note('once') end)",
         "(once)"},
        {"", "(Key)"}};
    for (const auto& [script, expected] : steps) {
        // An empty script changes nothing, so that step taps with the hooks left by the one
        // before.
        Do(script);
        Tap("Pad/Key");
        EXPECT_EQ(TakeNotes(), expected) << script;
    }
}

TEST_F(ScriptApiTest, ChildrenAreReusedAndDeliveredAtOnceOrInBatches) {
    const Handle<SceneObject> list = Build("List", R"({"children": [{"name": "Old"}]})");
    Build("Item", "{}");
    // The helper hands over the children as separate arguments, so the count of 300 also shows
    // that a long list gets through. In batches it passes a table, whose order pairs does not
    // promise, hence the sorting.
    Do(R"(
        list, item = find("List").transform, find("Item")
        LuaHelper.GetChildsByNum(list, item, 300, function(...) note(select("#", ...), (...)) end)
        function batches()
            task = LuaHelper.GetChildsByNumAsyn(list, item, 7, function(batch)
                local keys = {}
                for key in pairs(batch) do keys[#keys + 1] = key end
                table.sort(keys)
                note(unpack(keys))
            end, 3)
            task:Start()
        end
    )");
    // The child that was there comes first and is used again, so only 299 are made from the item.
    EXPECT_EQ(TakeNotes(), "(300 Old)");

    // The routine lives one frame past its last batch. A task may take its first step a frame after its start.
    Do("batches()");
    const auto state = [] { return Eval("task.Running").boolean() ? " running" : " ended"; };
    // Asking after 0 frames catches a batch that arrives with the start itself. Either way the
    // first entry holds the first batch, and the frames after it can be compared one by one.
    std::string first = NotesAfter(0);
    if (first.empty()) first = NotesAfter(1);
    std::vector<std::string> frames{first + state()};
    for (int i = 0; i < 4; ++i) frames.push_back(NotesAfter(1) + state());
    // Seven children in batches of 3 make 3, 3 and 1. The keys run on from batch to batch instead
    // of starting at 1 each time.
    EXPECT_THAT(frames, ElementsAre("(1 2 3) running", "(4 5 6) running", "(7) running", " running", " ended"));
    // The 293 children not needed are switched off, not destroyed, so they can be used again.
    // Index 6 is the seventh child and the last one active.
    EXPECT_EQ(list->transform().childCount(), 300);
    EXPECT_TRUE(list->transform().child(6)->object().activeSelf());
    EXPECT_FALSE(list->transform().child(7)->object().activeSelf());

    Do("batches()");
    // The list goes while batches are still due. The routine must end quietly, and the batch with
    // the seventh child must not arrive.
    DestroyImmediate(list);
    EXPECT_THAT(NotesAfter(5), testing::Not(testing::HasSubstr("7")));
}

TEST_F(ScriptApiTest, TweenCallsItsLatestFunctionOnceAndLetsItGo) {
    const Handle<SceneObject> box = Build("Box", "{}");
    // The table held has weak values, so it shows whether anything else still refers to a
    // function. The second tween takes over before the first ends, so replaced is not called. Its
    // own callback starts a third tween on the same box, which must not be lost when the finished
    // one is cleaned up.
    Do(R"(
        V, box, held = Engine.Vector3, find("Box"), setmetatable({}, {__mode = "v"})
        function tracked(text) held[text] = function(...) note(text, ...) end return held[text] end
        LuaHelper.TweenPositionBegin(box, 0.1, V(1, 0, 0), tracked("replaced"))
        LuaHelper.TweenPositionBegin(box, 0.1, V(2, 0, 0), function()
            LuaHelper.TweenPositionBegin(box, 0.1, V(3, 0, 0), tracked("chained"), nil, 2)
        end)
    )");
    // Only the third tween reports, with both of its values, the nil included.
    EXPECT_EQ(NotesAfter(15), "(chained nil 2)");
    EXPECT_EQ(box->transform().localPosition(), Vec3(3, 0, 0));
    Do("collectgarbage()");
    // After the collection held is empty: neither the replaced function nor the one already called
    // is still kept by the tween.
    EXPECT_TRUE(Eval("next(held)").isNull());

    // The two runs differ in two ways: whether the tween began with a function and whether
    // SetTweenFinished gets a value. The first run leaves note uncalled. In the second, note takes
    // the place of error and receives the 5.
    Do("LuaHelper.TweenScaleBegin(box, 0.1, V(0, 0, 0), V(2, 2, 2), nil); LuaHelper.SetTweenFinished(box, note)");
    EXPECT_EQ(NotesAfter(10), "");
    Do("LuaHelper.TweenScaleBegin(box, 0.1, V(0, 0, 0), V(1, 1, 1), error); LuaHelper.SetTweenFinished(box, note, 5)");
    EXPECT_EQ(NotesAfter(10), "(5)");
}

TEST_F(ScriptApiTest, TweenHelpersPassTheValuesOfTheirFormAndNoMore) {
    Build("Box", R"({"components": [{"class": "ColorTween", "enabled": false, "duration": 0.1}]})");
    Do("V, box = Engine.Vector3, find('Box')");
    // The forms differ in how many values they pass on. The Begin calls for alpha and scale give
    // at most two, TweenPositionSetOnFinished and SetTweenFinished give one, and
    // TweenColorSetOnFinished gives none. Two nils arrive as two arguments, but a single nil
    // arrives as no argument at all.
    const std::pair<const char*, const char*> cases[] = {
        {"LuaHelper.TweenAlphaBegin(box, 0.1, 0.5, note, 'a', 'b', 'c')", "(a b)"},
        {"LuaHelper.TweenAlphaBegin(box, 0.1, 0.5, note, nil, nil)", "(nil nil)"},
        {"LuaHelper.TweenAlphaBegin(box, 0.1, 0.5, note, nil)", "()"},
        {"LuaHelper.TweenPositionBegin(box, 0.1, V(1, 0, 0), note, 'p'); LuaHelper.TweenPositionSetOnFinished(box, "
         "note, "
         "'q', 'r')",
         "(q)"},
        {"LuaHelper.TweenScaleBegin(box, 0.1, V(0, 0, 0), V(1, 1, 1), note, 's', 't', 'u')", "(s t)"},
        {"LuaHelper.TweenScaleBegin(box, 0.1, V(0, 0, 0), V(1, 1, 1), note); LuaHelper.SetTweenFinished(box, note, 1, "
         "2)",
         "(1)"},
        {"LuaHelper.TweenColorSetOnFinished(box, note, 'x'); box:GetComponent('ColorTween'):PlayForward()", "()"},
    };
    for (const auto& [script, expected] : cases) {
        Do(script);
        // Ten frames let the tween of 0.1 seconds end, so a late call cannot slip into the next
        // case.
        EXPECT_EQ(NotesAfter(10), expected) << script;
    }
}

TEST_F(ScriptApiTest, TypingShowsWholeCharactersAndWholeMarkup) {
    const Handle<SceneObject> object = Build("Talk", R"({"components": [
        {"class": "Label"}, {"class": "TalkTypingTool", "WordLabel": {"object": ""}}]})");
    // The listener is registered under the number of the message, since the script text is put
    // together from strings here.
    Do("ScriptFramework.CUIMessageManager.AddListener(" + std::to_string(int(UIMessageType::UI_TalkTypeOver)) +
       ", function() note('over') end)");
    // The backslash and the n are two separate characters in this text, not a line break. They
    // appear together with the letter after them, just as the colour codes appear together with
    // the character that follows them.
    object->GetComponent<TalkTypingTool>()->Show("你[-][FF0000]好\\nab", 10);
    std::vector<std::string> shown{""};
    for (int frame = 0; frame < 30; ++frame) {
        const std::string& text = object->GetComponent<Label>()->text();
        // Only changes are kept, so the list does not depend on how many frames each character
        // takes. It begins with an empty text, so a label that is still empty adds nothing.
        if (text != shown.back()) shown.push_back(text);
        harness.RunFrames();
    }
    // The first character takes several bytes but appears in one step; the label does not show a
    // part of it.
    EXPECT_THAT(shown, ElementsAre("", "你", "你[-][FF0000]好", "你[-][FF0000]好\\na", "你[-][FF0000]好\\nab"));
    EXPECT_EQ(TakeNotes(), "(over)");
}

TEST_F(ScriptApiTest, AnEmptyLineEmptiesTheLabelAndLeavesTheLineBeingTypedToGoOn) {
    const Handle<SceneObject> object = Build("Talk", R"({"components": [
        {"class": "Label"}, {"class": "TalkTypingTool", "WordLabel": {"object": ""}}]})");
    Do("ScriptFramework.CUIMessageManager.AddListener(" + std::to_string(int(UIMessageType::UI_TalkTypeOver)) +
       ", function() note('over') end)");
    const Handle<TalkTypingTool> typing = object->GetComponent<TalkTypingTool>();
    const Handle<Label> label = object->GetComponent<Label>();
    typing->Show("", 10);
    // An empty line on its own does not count as typed, so no end is announced.
    EXPECT_EQ(NotesAfter(30), "");

    typing->Show("abc", 10);
    // The loop stops at the first character shown, so that the next call falls in the middle of
    // the line.
    for (int frame = 0; frame < 30 && label->text().empty(); ++frame) harness.RunFrames();
    ASSERT_EQ(label->text(), "a");
    typing->Show("", 10);
    EXPECT_EQ(label->text(), "");
    // The end is announced once, for the line that was being typed when the empty one came.
    EXPECT_EQ(NotesAfter(30), "(over)");
    // The label was emptied after the a and still ends as abc, so each step has to write the whole
    // text so far and not append to what the label shows.
    EXPECT_EQ(label->text(), "abc");
}

TEST_F(ScriptApiTest, FilesTextsAndLookUps) {
    Build(
        "Tree",
        R"({"children": [{"name": "A", "children": [{"name": "X", "components": [{"class": "Label", "text": "deep"}]}]},
                                   {"name": "X"}]})");
    Do(fmt::format("folder = '{}'; file = folder .. '/f'", (harness.data() / "a/b").string()));
    // The second, shorter text must replace the first completely. A line break is added at the
    // end, as the content read below shows.
    Do("LuaHelper.CreateDirectory(folder); LuaHelper.SaveStringToFile(file, 'long text'); "
       "LuaHelper.SaveStringToFile(file, '值')");
    EXPECT_EQ(ReadWholeFile(harness.data() / "a/b/f"), "值\n");
    // The cases run in order, so the file is read before it is deleted. DeleteFile returns false
    // both times, which is why the or chain gets as far as HasThisFile. Format counts from 0, also
    // in a table, so {1} of a and b is b. Trim takes wide spaces off both ends and keeps the one
    // inside. TraiteByOneMatch goes into A before it looks at A's sibling, and so finds the deeper
    // X.
    const std::pair<std::string, Value> cases[] = {
        {"LuaHelper.ReadFileToString(file)", "值\n"},
        {"LuaHelper.HasThisFile(folder) or LuaHelper.HasThisFoler(file)", false},
        {"pcall(LuaHelper.SaveStringToFile, folder .. '/no/f', '')", false},
        {"LuaHelper.DeleteFile(file) or LuaHelper.DeleteFile(file) or LuaHelper.HasThisFile(file)", false},
        {"LuaHelper.Format('{1}/{0}', 3, true) .. LuaHelper.Format('{1}', {'a', 'b'})", "True/3b"},
        {"LuaHelper.Format('{0:G} {0:R} {0:E2} {0:g3}', 2.5)", "2.5 2.5 2.50E+000 2.5"},
        {"pcall(LuaHelper.Format, '{0:X4}', 2.5)", false},
        {"LuaHelper.Trim('\\227\\128\\128 a\\194\\160b \\194\\160')", "a\u00A0b"},
        {"(function() local arrow = find('Tree'):AddComponent(Indicator2Boss); arrow.target = find('Tree/X').transform "
         "return arrow.target == find('Tree/X').transform end)()",
         true},
        {"LuaHelper.TraiteByOneMatch(find('Tree').transform, 'X').parent.name", "A"},
        {"LuaHelper.GetComponentsNeed(find('Tree').transform, {'x', UI.Label, 'A/X', 'y', UI.Label, 'Lost'}).x.text",
         "deep"},
        {"(function() local got = LuaHelper.GetComponentsNeed(find('Tree').transform, {'o', Engine.SceneObject, 'A', "
         "'t', Engine.Transform, 'A/X', 'n', UI.Label, 'A'}) "
         "return got.o == find('Tree/A') and got.t == find('Tree/A/X').transform and got.n == nil end)()",
         true},
        {"LuaHelper.GetComponentsNeed(find('Tree').transform, {'x', UI.Label, 'A/X', 'y'})", Value()}};
    for (const auto& [expression, expected] : cases) EXPECT_EQ(Eval(expression), expected) << expression;
    // GetComponentsNeed reads its list in threes: name, type, path. A path that does not exist is
    // reported and the rest is still delivered. An object that merely lacks the component gives
    // nil without an error line, which would otherwise fail the fixture.
    EXPECT_EQ(TakeError("The Component :y Not Fond at path :Lost"), 1);
    // A list that does not divide into threes is refused as a whole and gives nil.
    EXPECT_EQ(TakeError("comTable length error"), 1);
}

TEST_F(ScriptApiTest, UtilFindsAddsAndClearsObjectsAndHashes) {
    Build("Tree", R"({"children": [{"name": "A", "children": [{"name": "B", "components": [{"class": "Label",
                                   "text": "deep"}]}]}, {"name": "C"}]})");
    Do(fmt::format("file = '{}'; LuaHelper.SaveStringToFile(file, 'abc')", (harness.data() / "hashed").string()));
    // Uid returns what follows the last underscore, or the whole text if there is none, so the
    // three results join to 1001, abc and c. Random leaves out its upper bound: between 3 and 4
    // there is only 3. Peer searches beside the object, not below it. For md5file the expected
    // value comes from the text read back, because saving added a line break.
    const std::pair<std::string, Value> cases[] = {
        {"Util.Child(find('Tree').transform, 'A/B').name", "B"},
        {"Util.Child(find('Tree'), 'Lost') == nil and Util.Get(find('Tree'), 'C', UI.Label) == nil", true},
        {"Util.Peer(find('Tree/A'), 'C').name", "C"},
        {"Util.Get(find('Tree/A').transform, 'B', UI.Label).text", "deep"},
        {"Util.Add(find('Tree/A/B'), UI.Label).text", ""},
        {"Util.AddComponent(find('Tree/C'), 'ScriptFramework', 'BundleAtlasLoader').autoLoad", true},
        {"pcall(Util.AddComponent, find('Tree/C'), 'No', 'Such')", false},
        {"Util.Uid('hero_1001') .. Util.Uid('abc') .. Util.Uid('a_b_c')", "1001abcc"},
        {"Util.md5('')", "d41d8cd98f00b204e9800998ecf8427e"},
        {"Util.md5file(file) == Util.md5(LuaHelper.ReadFileToString(file))", true},
        {"select(2, pcall(Util.md5file, file .. '.none')):find('md5file() fail, error:', 1, true) ~= nil", true},
        {"Util.GetGameObjectPath(find('Tree/A/B'))", "/ViewRoot/Views/Tree/A/B"},
        {"Util.Random(3, 4) .. ' ' .. Util.CheckRuntimeFile() .. ' ' .. tostring(Util.GetTime() > 0)", "3 0 true"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(Eval(expression), expected) << expression;

    harness.RunFrames(1);
    // Add has already returned the new label above, while the old one is still there. The count is
    // right only after the frame has ended.
    EXPECT_EQ(Eval("#find('Tree/A/B'):GetComponents(UI.Label)"), 1) << "Add replaces the old ones at the frame's end";
    Do("Util.ClearChild(find('Tree').transform); Util.ClearMemory(); Util.LogDevice('where')");
    // The children are counted a frame later, as their removal need not be finished when
    // ClearChild returns.
    harness.RunFrames(1);
    EXPECT_EQ(Scene::Find("ViewRoot/Views/Tree")->transform().childCount(), 0);
    const auto lines = harness.lines();
    EXPECT_TRUE(std::ranges::any_of(lines, [](const auto& line) {
        return line.text.starts_with("where\r\n\r\n FileName=") &&
               line.text.find("FileLineNumber=") != std::string::npos;
    }));
}

TEST_F(ScriptApiTest, LogDeviceShowsTheStackOfTheCallingCoroutineWithTheTableOfEachFunction) {
    Do(R"(Tracer = {Inner = {}}
          function Tracer.Inner.Step() Util.LogDevice('deep') end
          function Tracer.Run() Tracer.Inner.Step() end
          local ok, failure = coroutine.resume(coroutine.create(function() Tracer.Run() end))
          assert(ok, failure))");
    const auto lines = harness.lines();
    const auto logged = std::ranges::find_if(lines, [](const auto& line) { return line.text.starts_with("deep"); });
    ASSERT_NE(logged, lines.end());
    // The innermost function comes first, and each one is named by the table that holds it, with
    // nested tables joined by a dot.
    EXPECT_THAT(logged->text, testing::MatchesRegex("deep\r\n\r\n FileName=[^ ]+ fullname=Tracer.Inner function=Step "
                                                    "FileLineNumber=2\r\n FileName=[^ ]+ fullname=Tracer function=Run "
                                                    "FileLineNumber=3\r\n.*"));
    // The call to resume is on the stack of the main script, which must not be mixed in.
    EXPECT_THAT(logged->text, testing::Not(testing::HasSubstr("resume")));
}

TEST_F(ScriptApiTest, ScriptsLoadAfterTheirBundlesWereCleared) {
    // Both the entry in package.loaded and the global have to go, or require would return the
    // module it already has and nothing would be read again.
    Do("package.loaded.AskView, AskView = nil; LuaHelper.ClearMemory(); require 'AskView'");
    EXPECT_EQ(Eval("type(AskView.Init)"), "function");
}

TEST_F(ScriptApiTest, PanelLoaderMakesWaitingCallsInOrderAndSurvivesReentry) {
    const Handle<SceneObject> camera = SceneObject::Create("Camera", SceneObject::Create("UIRoot")->transform());
    // The camera is rolled, so a panel that kept its local rotation when put below it would end up
    // turned differently in the world.
    camera->transform().SetLocalEulerAngles({0, 0, 90});
    // The answer is shared with the hook and starts out unfinished. The test completes it later by
    // writing to the same object.
    const auto answer = std::make_shared<AssetBundleInfo>();
    int asked = 0;
    PanelHooks::Instance().GetUIAssetBundle = [&](const std::string&) { return ++asked, answer; };
    // This lets a panel's own function open the panel again, while the loader is still working
    // through the calls that waited.
    LuaManager::Running()->state()->Set("reopen", LuaManager::Running()->state()->NewFunction("reopen", [](ValueSpan) {
        LuaPanelManager::Open("Bag", {{"Note", {3}}});
        return Value();
    }));
    Do("Bag = {Note = note, Again = function() reopen() end}");

    LuaPanelManager::InitPanel("Bag", {{"Note", {1}}});
    LuaPanelManager::Open("Bag", {{"Again", {}}});
    LuaPanelManager::Open("Bag", {{"Note", {2}}});
    // Nothing may be called as long as the answer is unfinished.
    EXPECT_EQ(NotesAfter(3), "");
    const Handle<SceneObject> bag = Build("Bag", R"({"components": [{"class": "LuaPanel", "luaModelName": "Bag"}]})");
    bag->transform().SetLocalPose({1, 2, 3}, FromEuler({0, 30, 0}), {2, 2, 2});
    // The world rotation is noted before the loader moves the panel under the camera.
    const Quat turn = bag->transform().rotation();
    *answer = {true, bag};
    // The waiting calls run in the order they were made. Again comes second and opens the panel
    // once more; as it is loaded by then, that call is made at once, so 3 comes before the 2 that
    // was still waiting.
    EXPECT_EQ(NotesAfter(2), "(1)(3)(2)");
    EXPECT_EQ(Scene::Find("UIRoot/Camera/Bag"), bag);
    // Placed with its own scale and position, and turned as it was in the world.
    EXPECT_EQ(bag->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(bag->transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_LT(Angle(bag->transform().rotation(), turn), 0.01f);
    // The bundle was requested once for all four calls.
    EXPECT_EQ(asked, 1);
}

TEST_F(ScriptApiTest, MainUiLoadsOnceShowsAfterwardsAndLoadsAgainOnceTheScriptsAreUnloaded) {
    SceneObject::Create("Camera", SceneObject::Create("UIRoot")->transform());
    const auto answer = std::make_shared<AssetBundleInfo>();
    int asked = 0;
    PanelHooks::Instance().GetUIAssetBundle = [&](const std::string&) { return ++asked, answer; };
    const Handle<LuaPanelManager> loader = LuaPanelManager::Instance();
    std::vector<std::string> completed;
    const auto load = [&] {
        loader->StartRoutine(loader->LoadMainUI(
            "Shop", [&completed](LuaPanelData& panel) { completed.push_back(panel.panelName); }, true));
    };
    load();
    harness.RunFrames(2);
    EXPECT_TRUE(completed.empty());
    *answer = {true, Build("Shop", R"({"components": [{"class": "LuaPanel", "luaModelName": "Shop"}]})")};
    harness.RunFrames(2);
    EXPECT_THAT(completed, ElementsAre("Shop"));
    EXPECT_TRUE(Scene::Find("UIRoot/Camera/Shop"));

    load();
    // No frame runs between the second load and this check: a panel already there completes within
    // the call, and without another request.
    EXPECT_THAT(completed, ElementsAre("Shop", "Shop"));
    EXPECT_EQ(asked, 1);

    // Unloading makes the loader forget the panel, so the next load has to ask for the bundle
    // again.
    loader->UnloadResources();
    load();
    harness.RunFrames(2);
    EXPECT_EQ(asked, 2);
}

TEST_F(ScriptApiTest, AMainUiThatCannotBePlacedIsReportedAndStillCompletes) {
    SceneObject::Create("Camera", SceneObject::Create("UIRoot")->transform());
    // The bundle holds a picture where the loader needs an object to place, which makes the
    // placing fail after a download that worked.
    const AssetRef<Texture> picture = MakeAsset<Texture>("Banner", Image(2, 2));
    PanelHooks::Instance().GetUIAssetBundle = [&](const std::string&) {
        return std::make_shared<AssetBundleInfo>(AssetBundleInfo{true, picture});
    };
    const Handle<LuaPanelManager> loader = LuaPanelManager::Instance();
    std::vector<bool> downloading;
    loader->StartRoutine(loader->LoadMainUI(
        "Shop", [&downloading](LuaPanelData& panel) { downloading.push_back(panel.downloading); }, false));
    harness.RunFrames(1);
    EXPECT_THAT(downloading, ElementsAre(true));
    // The loader's own error line: the failure's text as it stands.
    const auto lines = harness.lines();
    // The whole line is compared here, so a prefix or an added trace would show. TakeError below
    // looks only for a part of the line, and claims it.
    EXPECT_EQ(
        std::ranges::count_if(
            lines, [](const auto& line) { return line.text == "the SceneObject is missing or has been destroyed"; }),
        1);
    EXPECT_EQ(TakeError("is missing or has been destroyed"), 1);
}

TEST_F(ScriptApiTest, APanelCallThatFailsIsLoggedByItsTextAndOneThatFindsNothingIsSilent) {
    SceneObject::Create("Camera", SceneObject::Create("UIRoot")->transform());
    std::map<std::string, Handle<SceneObject>> panels{
        {"Shop", Build("Shop", R"({"components": [{"class": "LuaPanel", "luaModelName": "Shop"}]})")},
        {"Bare", Build("Bare", R"({"components": [{"class": "LuaPanel"}]})")}};
    PanelHooks::Instance().GetUIAssetBundle = [&](const std::string& name) {
        return std::make_shared<AssetBundleInfo>(AssetBundleInfo{true, panels[name]});
    };
    Do("Shop = {Fail = function() error('broken shelf') end}");
    // Bare names no Lua model, and the Shop table has no function Missing. Both calls are dropped
    // without a note.
    LuaPanelManager::Open("Bare", {{"Note", {1}}});
    LuaPanelManager::Open("Shop", {{"Missing", {}}});
    EXPECT_EQ(NotesAfter(1), "");
    EXPECT_EQ(TakeError(""), 0);

    const Handle<LuaPanelManager> loader = LuaPanelManager::Instance();
    loader->StartRoutine(loader->LoadMainUI(
        "Shop",
        [](LuaPanelData& panel) {
            // The call is set inside the completion callback, so it is made only after the panel
            // is there and the callback has returned.
            panel.SetCallFunctionAndParams({"Fail", {}});
        },
        false));
    bool completed = false;
    loader->StartRoutine(loader->LoadMainUI(
        "Shop", [&completed](LuaPanelData&) { completed = true; }, false));
    // The failed call must not hold up the loader: the next load of the same panel still
    // completes, without a frame in between.
    EXPECT_TRUE(completed);
    const auto lines = harness.lines();
    const auto failed = std::ranges::find_if(
        lines, [](const auto& line) { return line.text.find("broken shelf") != std::string::npos; });
    ASSERT_NE(failed, lines.end());
    EXPECT_EQ(failed->text.find("showing"), std::string::npos) << failed->text;
    EXPECT_EQ(TakeError("broken shelf"), 1);
}

template <class T>
Handle<T> In(Handle<SceneObject> root, std::string_view path) {
    // Neither step is checked, so the path has to exist below the root.
    return root->Find(path)->GetComponent<T>();
}

TEST_F(ScriptApiTest, AtlasLoaderCollectsEachSheetOncePerNameAndEachPictureOncePerWidget) {
    // Each child stands for one rule. Both carries a sprite and a label, Twin uses another sheet
    // of the same name, Text is inactive, Plain has a label without a font next to a picture, and
    // Deep sits one level further down.
    const Handle<SceneObject> panel = Build("Panel", R"({"children": [
        {"name": "Both", "components": [{"class": "Sprite"}, {"class": "Label"}]},
        {"name": "Twin", "components": [{"class": "Sprite"}]},
        {"name": "Text", "active": false, "components": [{"class": "Label"}]},
        {"name": "Plain", "components": [{"class": "Label"}, {"class": "TextureWidget"}]},
        {"name": "Again", "children": [{"name": "Deep", "components": [{"class": "TextureWidget"}]}]}]})");
    const Handle<Atlas> skin = StandIn<Atlas>("Skin");
    const Handle<BitmapFont> font = StandIn<BitmapFont>("GongjiFont");
    In<Sprite>(panel, "Both")->SetAtlas(skin);
    In<Label>(panel, "Both")->SetBitmapFont(StandIn<BitmapFont>("Unseen"));
    In<Sprite>(panel, "Twin")->SetAtlas(StandIn<Atlas>("Skin"));
    In<Label>(panel, "Text")->SetBitmapFont(font);
    const AssetRef<Texture> picture = MakeAsset<Texture>("Banner", Image(2, 2));
    In<TextureWidget>(panel, "Plain")->SetMainTexture(picture);
    In<TextureWidget>(panel, "Again/Deep")->SetMainTexture(picture);

    const Handle<BundleAtlasLoader> loader = panel->AddComponent<BundleAtlasLoader>();
    loader->CollectAtlasInChildren(panel->transform());
    // The second pass must add nothing to what the first one collected.
    loader->CollectAtlasInChildren(panel->transform());
    // Twin's sheet is a different object but has the same name, so it is left out.
    EXPECT_THAT(loader->allAtlas, ElementsAre(skin));
    // The font Unseen is missing, because its label shares an object with a sprite. The font of
    // the inactive Text is collected.
    EXPECT_THAT(loader->allFonts, ElementsAre(font));
    // Names and widgets run in parallel, one name for each widget, so a picture used twice is
    // listed twice.
    EXPECT_THAT(loader->allTextureName, ElementsAre("Banner", "Banner"));
    EXPECT_THAT(loader->allUITextures,
                ElementsAre(In<TextureWidget>(panel, "Plain"), In<TextureWidget>(panel, "Again/Deep")));

    const Handle<Atlas> other = StandIn<Atlas>("Other");
    BundleAtlasLoader::ReplaceAtlasInChildren(panel->transform(), skin, other);
    EXPECT_EQ(In<Sprite>(panel, "Both")->atlas(), other);
    // Replacing goes by the sheet itself and not by its name, so Twin keeps its own Skin.
    EXPECT_NE(In<Sprite>(panel, "Twin")->atlas(), other);
    BundleAtlasLoader::ReplaceFontAtlasInChildren(panel->transform(), font, nullptr);
    EXPECT_FALSE(In<Label>(panel, "Text")->bitmapFont());
    loader->ReplaceUITextures();
    EXPECT_FALSE(In<TextureWidget>(panel, "Again/Deep")->mainTexture());
}

TEST_F(ScriptApiTest, AtlasLoaderPointsSheetsAtTheBundlesOnEnableAndKeepsWhatIsSet) {
    const Handle<Atlas> skin = StandIn<Atlas>("Skin");
    const Handle<Atlas> kept = StandIn<Atlas>("Skin");
    const Handle<Atlas> lost = StandIn<Atlas>("NoSuchAtlas");
    const Handle<BitmapFont> font = StandIn<BitmapFont>("GongjiFont");
    // This sheet already points at another one, and loading must not overwrite that, although its
    // name could be found.
    kept->SetReplacement(lost);
    const Handle<SceneObject> panel = Build("Panel", R"({"active": false, "children": [
        {"name": "Empty", "components": [{"class": "TextureWidget"}]},
        {"name": "Full", "components": [{"class": "TextureWidget"}]}]})");
    const Handle<TextureWidget> empty = panel->Find("Empty")->GetComponent<TextureWidget>();
    const Handle<TextureWidget> full = panel->Find("Full")->GetComponent<TextureWidget>();
    const AssetRef<Texture> picture = MakeAsset<Texture>("Banner", Image(2, 2));
    full->SetMainTexture(picture);

    const Handle<BundleAtlasLoader> loader = panel->AddComponent<BundleAtlasLoader>();
    // The panel is still inactive, so the lists and autoLoad can be filled in before the loader is
    // first enabled.
    loader->allAtlas = {skin, kept, lost};
    loader->allFonts = {font};
    // The names belong to the widgets at the same index below: the picture that cannot be found to
    // the empty one, and skin to the one that already has a picture.
    loader->allTextureName = {"NoSuchPicture", "skin"};
    loader->allUITextures = {empty, full};
    loader->autoLoad = false;
    panel->SetActive(true);
    EXPECT_FALSE(skin->replacement());
    EXPECT_FALSE(font->replacement());

    panel->SetActive(false);
    loader->autoLoad = true;
    panel->SetActive(true);
    ASSERT_TRUE(skin->replacement());
    EXPECT_NE(skin->replacement(), skin);
    EXPECT_FALSE(skin->replacement()->sprites.empty());
    EXPECT_EQ(kept->replacement(), lost);
    EXPECT_FALSE(lost->replacement());
    ASSERT_TRUE(font->replacement());
    EXPECT_NE(font->replacement(), font);
    EXPECT_FALSE(empty->mainTexture());
    // A widget that already has a picture keeps it, whatever name is listed for it.
    EXPECT_EQ(full->mainTexture(), picture);
    // Each missing resource says so on every enable; loaded ones are not asked for again.
    const Handle<Atlas> loaded = skin->replacement();
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(skin->replacement(), loaded);
    // On each of the two enables that load, each miss is told twice by its name and once by its lowered key.
    EXPECT_EQ(TakeError("NoSuchAtlas"), 4);
    EXPECT_EQ(TakeError("nosuchatlas"), 2);
    EXPECT_EQ(TakeError("NoSuchPicture"), 4);
    EXPECT_EQ(TakeError("nosuchpicture"), 2);
    EXPECT_EQ(TakeError("skin") + TakeError("Gongji"), 0);
}

TEST_F(ScriptApiTest, AtlasIsLoadedOnceForAllWhoWaitAndAFailureReachesEachOfThem) {
    const auto answer = std::make_shared<AssetBundleInfo>();
    PanelHooks::Instance().GetUIAssetBundle = [&](const std::string& name) {
        // A null answer means that there is no bundle to wait for, so lost fails at once, while
        // icons stays pending until the answer is filled in.
        return name == "icons" ? answer : nullptr;
    };
    const Handle<LuaPanelManager> loader = LuaPanelManager::Instance();
    std::string heard;
    const auto load = [&](const std::string& name, const std::string& who) {
        // The name is copied into the callback, which can run long after this call has returned.
        // The text heard is shared by all callbacks.
        return loader->StartRoutine(
            loader->LoadAtlas<Atlas>(name, [&heard, who](Handle<Atlas> atlas) { heard += who + (atlas ? "+" : "-"); }));
    };
    load("icons", "a");
    load("icons", "b");
    load("lost", "c");
    const RoutineHandle late = load("lost", "d");
    *answer = {true, Build("Icons", R"({"components": [{"class": "Atlas"}]})")};
    harness.RunFrames(3);
    load("icons", "e");
    // Both requests for lost fail before any frame has run. Of the two that waited for icons, b is
    // told before a, and e finds the atlas loaded and is served at once.
    EXPECT_EQ(heard, "c-d-b+a+e+");
    EXPECT_FALSE(late.isRunning());
    // Two callers heard of the failure, but it was logged only once.
    EXPECT_EQ(TakeError("cannot CreateUIAtlas lost"), 1);

    const Handle<Atlas> atlas = loader->GetAtlas("icons")->GetAtlas<Atlas>();
    loader->UnLoadAllcachedAtlas();
    // Unloading destroys the atlas object, so a handle taken before turns empty.
    EXPECT_FALSE(atlas);
}

}  // namespace
}  // namespace vuror
