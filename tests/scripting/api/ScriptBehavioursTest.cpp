/*
 * Builds scene objects from JSON templates and checks what Lua can do with the components on them.
 * The first two tests cover the path index of a panel and the lifetime of registered click
 * functions. The last one runs a table of Lua snippets in one Lua state, compares the text that
 * each returns, and then lets frames pass to see how the timers and the typing that the snippets
 * started come to an end. Its rows and the checks after them share Lua globals, so their order
 * matters.
 */
#include "app/AllTypes.h"
#include "app/update/VersionManager.h"
#include "core/task/TaskManager.h"
#include "core/time/TimeoutController.h"
#include "platform/base/TypeRegistry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "scripting/api/LuaBehaviour.h"
#include "scripting/api/TalkTypingTool.h"
#include "scripting/panel/LuaPanel.h"
#include "scripting/support/ScriptingTest.h"
#include "ui/widget/ObjectsHelper.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class ScriptBehavioursTest : public ScriptingTest {
protected:
    static void SetUpTestSuite() { RegisterAllTypes(TypeRegistry::Instance()); }
};

TEST_F(ScriptBehavioursTest, ANameThatIsAllCommentKeepsItsSeparatorInTheIndex) {
    const Handle<SceneObject> panel = Instantiate(TemplateFrom(R"({"name": "Shop",
        "components": [{"class": "LuaPanel"}],
        "children": [{"name": "Box", "children": [{"name": ":note", "children": [{"name": "Icon"}]}]}]})"));
    const Handle<LuaPanel> index = panel->GetComponent<LuaPanel>();
    const Handle<SceneObject> box = panel->Find("Box");
    const Handle<SceneObject> note = box->transform().child(0)->object();

    // The part of the name after the colon does not count, so :note adds an empty segment: its own
    // key is Box/ and its child's is Box//Icon. Children are listed before their parents.
    EXPECT_THAT(index->sceneObjects()->keys(), ElementsAre("Box//Icon", "Box/", "Box"));
    EXPECT_EQ(index->sceneObjects()->getItem("Box"), box) << "the commented child must not take its parent's place";
    EXPECT_EQ(index->sceneObjects()->getItem("Box/"), note);
    // Asked for the object itself, the path drops the trailing separator. Box leads to the parent
    // in the index, so this path does not lead back to the note.
    EXPECT_EQ(index->GetSceneObjectPath(*note), "Box");
    EXPECT_EQ(index->GetSceneObjectPath(*note, "Icon"), "Box//Icon");
    EXPECT_EQ(index->GetSceneObjectPath(*box, "Icon"), "Box/Icon");
}

TEST_F(ScriptBehavioursTest, ABehaviourKeepsEachRegistrationAndLeavesItsPageRegistered) {
    // The Shop table must exist before the object is built: the behaviour names it in
    // luaModelName, and the script later reads gameObject and parentID from it.
    StartLua("Shop = {}");
    const Handle<SceneObject> shop = Instantiate(TemplateFrom(R"({"name": "Shop",
        "components": [{"class": "LuaBehaviour", "luaModelName": "Shop"}]})"));
    // The weak keys do not keep the function alive, so its entry disappears in the first
    // collection after the last real reference is gone.
    Do("released = setmetatable({}, {__mode = 'k'}); function clicked() end; released[clicked] = true");
    // The same function is added twice, so releasing one registration alone would leave it held.
    Do("SF.LuaHelper.AddFunc(Shop.gameObject, clicked); SF.LuaHelper.AddFunc(Shop.gameObject, clicked)");
    // From here on the global no longer holds the function, so the registrations decide how long
    // it lives.
    Do("clicked = nil");

    DestroyImmediate(shop->GetComponent<LuaBehaviour>());
    EXPECT_EQ(ObjectsHelper::GetPageByID(Eval("Shop.parentID").text()), shop)
        << "the page lives as long as its root, not as long as the behaviour";
    Do("collectgarbage('collect')");
    EXPECT_EQ(Eval("next(released) ~= nil"), Value(true)) << "released at the end of the frame, not at once";
    RunFrames(2);
    Do("collectgarbage('collect')");
    EXPECT_EQ(Eval("next(released) == nil"), Value(true));
}

TEST_F(ScriptBehavioursTest, ScriptsReachTheMembersThatTheirClassesOffer) {
    // The snippets need these managers: one starts coroutines and another reads the LuaManager of
    // the VersionManager.
    globalObject->AddComponent<TaskManager>();
    AppFacade::Instance().AddManager<VersionManager>();
    // The two children tell the dictionaries apart: Title is entered in the first one given to
    // SetSceneObject and !Bg in the second. Without a second dictionary, !Bg is left out.
    const Handle<SceneObject> panel = Instantiate(TemplateFrom(R"({"name": "Shop",
        "components": [{"class": "LuaPanel"}, {"class": "Label"}, {"class": "TimeoutController"},
                       {"class": "TalkTypingTool", "WordLabel": {"object": ""}}],
        "children": [{"name": "Title"}, {"name": "!Bg"}]})"));
    // Eval yields a Lua function, and calling it with the component handles stores them as globals
    // for the snippets.
    Eval("function(...) panel, typing, timeout = ... end")
        .function()
        ->
        operator()({panel->GetComponent<LuaPanel>(), panel->GetComponent<TalkTypingTool>(),
                    panel->GetComponent<TimeoutController>()});
    Do("L = VurorUdidaz.Utils.Logger");

    // The dictionary rows show that keys and values are parallel arrays matched by position. With
    // keys x, y, z and two values, z has no object and IndexOf gives -1. After the values are
    // emptied, adding w makes it the fourth key, and its object is still found at index 3. IndexOf
    // counts from 0 while Lua's keys[1] is the first element. In the CheckBBCode row,
    // '[-][FF0000]ab' from 0 skips tags of 3 and 8 characters, takes the a and returns 12, with
    // true because b is left.
    const std::pair<const char*, const char*> cases[] = {
        {"L.Clear(); L.SetTagInfo('net', 'red', true); L.SetTagInfo('ui', 'blue', true); L.SetTagInfo('net', 'green', "
         "false); local net = L.GetTagInfo('net'); "
         "return table.concat(L.Tags:ToTable(), ',') .. ' ' .. net.Color .. ' ' .. tostring(net.Enable) .. ' ' .. "
         "tostring(L.GetTagInfo('none'))",
         "net,ui green false nil"},
        {"L.Clear(); return #L.Tags", "0"},
        // A view read before the table changes shows the change, in the table's order.
        {"L.SetTagInfo('a', 'red', true); local tags = L.Tags; L.SetTagInfo('c', 'blue', true); "
         "L.SetTagInfo('b', 'x', false); L.SetTagInfo('a', 'green', false); local seen = {}; "
         "for i = 1, #tags do seen[i] = tags[i] end; local written = pcall(function() tags[1] = 'z' end); "
         "local counted = tags.Count; L.Clear(); return table.concat(seen, ',') .. ' ' .. counted .. ' ' .. #tags .. "
         "' ' .. tostring(tags[1]) .. ' ' .. tostring(written)",
         "a,c,b 3 0 nil false"},
        {"L.IsFrameCountShown = true; local shown = L.MessageWithFrameCount('abc'); L.IsFrameCountShown = false; "
         "return type(L.MessageWithFrameCount(5)) .. ' ' .. shown:gsub('^#%d+ ', '#n ')",
         "number #n abc"},
        {"local lua = SF.LuaHelper.GetLuaManager(); return tostring(lua.facade:GetManager('LuaManager') == lua) .. ' ' "
         ".. lua.facade.AppGlobalObject.name",
         "true GlobalObject"},
        {"return tostring(SF.LuaHelper.GetVersionManager().LuaManager == SF.LuaHelper.GetLuaManager())", "true"},
        {"calls = 0; timeout:StartTimeOut(100, function() calls = calls + 1 end); timeout:Timeout(); "
         "timeout:Timeout(); "
         "return calls",
         "1"},
        {"local state = SF.LuaHelper.GetChildsByNumAsyn(panel.transform, panel.object, 0, function() end, 1); "
         "local before = state.Routine.isDone; state:Start(); return tostring(before) .. ' ' .. "
         "tostring(state.Routine.isDone)",
         "true false"},
        {"ticks = 0; local info = SF.LuaTimerInfo.New(function() ticks = ticks + 1 end, 0); "
         "task = VurorUdidaz.Tasks.CoroutineManager.New():StartCoroutine(SF.LuaTimerManager.StartTimerBefore(info)); "
         "task.Finished:Add(function(manual) ended = manual end); return tostring(task.Running)",
         "true"},
        {"held = VurorUdidaz.Tasks.CoroutineManager.New():StartCoroutine(SF.LuaTimerManager.StartTimerEnd("
         "SF.LuaTimerInfo.New(function() end, 0)), false); local idle = tostring(held.Running); held:Start(); "
         "held:Pause(); local paused = tostring(held.Paused); held:Unpause(); held:Stop(); "
         "return idle .. ' ' .. paused .. ' ' .. tostring(held.Paused) .. ' ' .. tostring(held.Running) .. ' ' .. "
         "tostring(held.Routine.isDone)",
         "false true false false false"},
        {"bare = SF.LuaTimerInfo.New(nil, 0); bareTask = VurorUdidaz.Tasks.CoroutineManager.New():StartCoroutine("
         "SF.LuaTimerManager.StartTimerBefore(bare)); return tostring(bareTask.Running)",
         "true"},
        {"panel:LoadScript(); panel:InitScript(); panel:OnUnload(); local god, left = SceneObjectDictionary.New(), "
         "SceneObjectDictionary.New(); panel:SetSceneObject(panel.object, 'Root', god, left); "
         "panel:SetSceneObject(panel.object, 'Again', god); "
         "return table.concat(god.keys:ToTable(), ',') .. ' ' .. table.concat(left.keys:ToTable(), ',')",
         "Root/Title,Again/Title Root/!Bg"},
        {"local items = SceneObjectDictionary.New('a', panel.object); items:Add('b', panel.object); "
         "items.keys = {'x', 'y', 'z'}; local found = tostring(items:getItem('y') == panel.object); "
         "local past = items:IndexOf('z') .. ' ' .. tostring(items:ContainsKey('z')) .. ' ' .. tostring(items['z']); "
         "items.values = {}; items:Add('w', panel.object); "
         "return found .. ' ' .. past .. ' ' .. table.concat(items.keys:ToTable(), ',') .. ' ' .. items:IndexOf('w') "
         ".. "
         "' ' .. "
         "tostring(items:getItem('w') == panel.object) .. ' ' .. tostring(items:getItem('x'))",
         "true -1 false nil x,y,z,w 3 true nil"},
        // Writing one element changes the dictionary, as writing the whole array does.
        {"local god = SceneObjectDictionary.New(); panel:SetSceneObject(panel.object, 'R', god); "
         "local title = god:getItem('R/Title'); local items = SceneObjectDictionary.New('a', panel.object); "
         "items:Add('b', panel.object); local keys = items.keys; items.keys[1] = 'x'; keys[2] = 'y'; "
         "items.values[2] = title; local past = pcall(function() keys[3] = 'z' end); "
         "local seen = tostring(items:getItem('x') == panel.object) .. ' ' .. tostring(items:getItem('a')) .. ' ' .. "
         "tostring(items:getItem('y') == title) .. ' ' .. items:IndexOf('y') .. ' ' .. tostring(past) .. ' ' .. "
         "tostring(keys[0]) .. ' ' .. tostring(keys[3]); items:Add('c', panel.object); items.keys = items.keys; "
         "return seen .. ' ' .. #keys .. ' ' .. table.concat(keys:ToTable(), ',') .. ' ' .. items.values.Count",
         "true nil true 1 false nil nil 3 x,y,c 3"},
        {"local items = SceneObjectDictionary.New(); items.keys = {'x', 'y'}; items:Add('x', panel.object); "
         "return #items.keys .. ' ' .. tostring(items:getItem('x') == panel.object) .. ' ' .. "
         "tostring(items:getItem('y'))",
         "2 true nil"},
        {"local steps = {}; for _, case in ipairs({{'a[', 1}, {'ab', 0}, {'[-]a', 0}, {'a\\\\n', 1}, {'[-][FF0000]ab', "
         "0}, {'ab', 5}}) do local more, at = SF.TalkTypingTool.CheckBBCode(case[1], case[2]); "
         "steps[#steps + 1] = tostring(more) .. at end; return table.concat(steps, ' ')",
         "false10 true1 false4 false4 true12 false5"},
        {"UIEffectMgr.Instance:SingletonDestroy(); return UIEffectMgr.Instance:CheckEffectInList(0, 1)", "-1"},
        {"typing:Show('abc', 0); return tostring(typing.isRuning) .. ' ' .. typing.index .. ' ' .. "
         "typing.charPerSecond",
         "true 0 0"},
    };
    // No frame runs inside this loop, so the coroutines started by the rows are still waiting when
    // it ends. The rows leave ticks, task, ended and bareTask behind for the checks below, and the
    // last row leaves the typing tool running at index 0.
    for (const auto& [script, expected] : cases) {
        // pcall returns a status and then the result or the error message; select(2, ...) drops
        // the status. A snippet that raises therefore yields its message as text, which fails this
        // comparison and lets the remaining rows run.
        EXPECT_EQ(Eval("tostring(select(2, pcall(function() " + std::string(script) + " end)))").text(), expected)
            << script;
    }

    // The timers wait 0 seconds, so a few frames are enough for them to finish.
    RunFrames(3);
    // The global ended is nil until the Finished handler runs, so reading false also proves that
    // the handler was called. It receives false because the task was not stopped by hand.
    EXPECT_EQ(Eval("ticks .. ' ' .. tostring(task.Running) .. ' ' .. tostring(ended)"), Value("1 false false"))
        << "a call-first timer that runs once, and says it ended by itself";
    EXPECT_EQ(Eval("bareTask.Running"), Value(false))
        << "a record without a function keeps its rhythm and calls nothing";
    // The last row started the text at 0 characters per second, so it would not advance by itself.
    // Index 2 leaves one letter of abc, and the high speed lets it appear within two frames.
    Do("typing.index = 2; typing.charPerSecond = 1000");
    RunFrames(2);
    EXPECT_EQ(panel->GetComponent<Label>()->text(), "abc") << "the next step goes on from the index that was written";
    // Clearing isRuning right after Show must not leave the text cut short: one frame later the
    // label holds the whole line, although the speed is again 0.
    Do("typing:Show('abc', 0); typing.isRuning = false");
    RunFrames();
    EXPECT_EQ(panel->GetComponent<Label>()->text(), "abc");
}

}  // namespace
}  // namespace vuror
