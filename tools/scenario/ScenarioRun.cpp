/*
 * Plays a scenario's Lua source as a coroutine inside the game's own script state, one client
 * frame for each yield. RunScenario brings the client to its login first, because Play needs a
 * running state to load kLibrary into. The library takes the native functions and the source and
 * gives back a step function, which Play calls between frames until it answers true. Error lines
 * are judged twice: by the library when the file returns, over the harness's whole log, and by
 * RunScenario after the client has quit, over the lines added since.
 */
#include "scenario/ScenarioRun.h"

#include "platform/base/TypeRegistry.h"
#include "platform/base/ValueConversion.h"
#include "platform/input/Input.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"
#include "platform/render/Graphics.h"
#include "platform/script/ScriptState.h"
#include "scripting/LuaManager.h"

namespace vuror::scenario {
namespace {

/// An hour of frames, for a file that never ends.
constexpr int kMostFrames = 30 * 3600;

// Defines `Scenario`, and gives the function that runs the file's next step and tells whether it has returned.
constexpr std::string_view kLibrary = R"lua(
return function(native, source, name)
    local FRAME_RATE = 30
    local expected = {}
    Scenario = {log = native.log, screenshot = native.screenshot, instanceMembers = native.instanceMembers,
                staticMembers = native.staticMembers}

    function Scenario.frames(count)
        for _ = 1, count do coroutine.yield() end
    end

    function Scenario.seconds(seconds)
        Scenario.frames(math.floor(seconds * FRAME_RATE + 0.5))
    end

    function Scenario.waitUntil(condition, seconds)
        seconds = seconds or 10
        for _ = 0, seconds * FRAME_RATE do
            local result = condition()
            if result then return result end
            coroutine.yield()
        end
        error("still waiting after " .. seconds .. " s", 2)
    end

    function Scenario.tap(x, y)
        Scenario.drag(x, y, x, y, 0)
    end

    function Scenario.drag(x0, y0, x1, y1, seconds)
        native.press(x0, y0)
        coroutine.yield()
        local steps = math.max(1, math.floor(seconds * FRAME_RATE + 0.5))
        for step = 1, steps do
            native.move(x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps)
            coroutine.yield()
        end
        native.release(x1, y1)
        coroutine.yield()
    end

    function Scenario.expectError(pattern)
        expected[pattern] = false
    end

    -- Calls `watch` once after every frame, before the file goes on, until it is given to `stopWatching`.
    local watchers = {}
    function Scenario.everyFrame(watch)
        watchers[#watchers + 1] = watch
        return watch
    end

    function Scenario.stopWatching(watch)
        for index = #watchers, 1, -1 do
            if watchers[index] == watch then table.remove(watchers, index) end
        end
    end

    local function checkErrors()
        for _, line in ipairs(native.errors()) do
            local isExpected = false
            for pattern in pairs(expected) do
                if line:find(pattern) then expected[pattern], isExpected = true, true end
            end
            if not isExpected then error("unexpected error line: " .. line, 0) end
        end
        for pattern, wasSeen in pairs(expected) do
            if not wasSeen then error("no error line matched: " .. pattern, 0) end
        end
    end

    local file = coroutine.create(assert(loadstring(source, "@" .. name)))
    return function()
        for _, watch in ipairs {unpack(watchers)} do watch() end
        local ok, problem = coroutine.resume(file)
        if not ok then error(debug.traceback(file, tostring(problem)), 0) end
        if coroutine.status(file) ~= "dead" then return false end
        checkErrors()
        return true
    end
end
)lua";

ValueList Texts(const std::vector<ClientHarness::Line>& lines, bool errorsOnly) {
    ValueList texts;
    for (const ClientHarness::Line& line : lines) {
        if (!errorsOnly || line.kind == LogKind::Error) texts.emplace_back(line.text);
    }
    return texts;
}

Value SaveScreenshot(ValueSpan arguments) {
    // Made absolute before the parent is taken: a bare "shot.png" has an empty parent path, which
    // could not be created as a folder.
    const std::filesystem::path path = std::filesystem::absolute(arguments.empty() ? "" : arguments[0].text());
    std::filesystem::create_directories(path.parent_path());
    Graphics::SaveScreenshot(path);
    return {};
}

/// The names that an instance of the bound class of that full name answers, or the class itself; nil for a name that
/// no bound class has.
Value MemberNames(const ScriptState& state, ValueSpan arguments, bool isStatic) {
    const std::string name = arguments.empty() ? "" : arguments[0].text();
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    // The comparison with fullName turns away a type that was found under another spelling. Nil
    // means no such bound class, while a class without members gives an empty list.
    if (!type || type->fullName != name || !type->isVisibleToScripts) return {};
    ValueList names;
    for (std::string& member : state.MemberNames(*type, isStatic)) names.emplace_back(std::move(member));
    return names;
}

// The functions hold the state and the harness by reference, so both must outlive them. The
// library puts several of them into the global `Scenario`, where they stay after Play has
// returned.
ValueMap NativeFunctions(ScriptState& state, const ClientHarness& harness) {
    ValueMap functions;
    const auto add = [&](const std::string& name, ScriptState::NativeFunction body) {
        functions[name] = state.NewFunction("Scenario." + name, std::move(body));
    };
    // Makes a script function of x and y from an injection function. The two arguments are
    // gathered into one list value because the conversion to Vec2 starts from a single Value. The
    // pointer index is fixed at 0, so a scenario plays with one finger.
    const auto pointer = [](void (*inject)(Vec2, int)) {
        return [inject](ValueSpan xy) {
            inject(Value(ValueList(xy.begin(), xy.end())).As<Vec2>(), 0);
            return Value();
        };
    };
    add("press", pointer(&Input::InjectPointerDown));
    add("move", pointer(&Input::InjectPointerMove));
    add("release", pointer(&Input::InjectPointerUp));
    // A client that does not draw answers nil and writes no file, so the same scenario runs with
    // and without drawing.
    add("screenshot", [&harness](ValueSpan path) { return harness.draws() ? SaveScreenshot(path) : Value(); });
    add("log", [&harness](ValueSpan) { return Texts(harness.lines(), false); });
    // Gives the error lines since the harness began, not just the new ones. The library asks once,
    // at the file's end, and so also judges errors from the launch and the login.
    add("errors", [&harness](ValueSpan) { return Texts(harness.lines(), true); });
    add("instanceMembers", [&state](ValueSpan name) { return MemberNames(state, name, false); });
    add("staticMembers", [&state](ValueSpan name) { return MemberNames(state, name, true); });
    return functions;
}

void Play(ClientHarness& harness, const std::filesystem::path& file, const std::string& source) {
    ScriptState& state = *LuaManager::Running()->state();
    // The chunk itself only returns a function; calling that with the natives, the source and the
    // file's name compiles the scenario and gives the step function.
    const ScriptFunctionRef load = FirstResult(state.DoString(kLibrary, "Scenario")).function();
    const ScriptFunctionRef step =
        FirstResult((*load)({NativeFunctions(state, harness), source, file.string()})).function();

    // The first step comes before any frame, so a file that never yields ends without running one.
    // A file that returns in the same step in which it asks the game to quit still passes, since
    // the checks below follow an unfinished step.
    for (int frame = 0; FirstResult((*step)()) != Value(true); ++frame) {
        if (!step->isAlive()) throw std::runtime_error("the script state was closed before the scenario had ended");
        if (Application::isQuitRequested()) throw std::runtime_error("the game quit before the scenario had ended");
        // Reached after 30 * 3600 = 108000 frames, when one more step has still not ended the
        // file.
        if (frame == kMostFrames) throw std::runtime_error("the scenario does not end");
        harness.RunFrames();
    }
}

}  // namespace

// When anything here throws, Quit is not reached and the client is left as it was; the harness's
// next Start makes it quit first.
void RunScenario(ClientHarness& harness, const std::filesystem::path& file) {
    const std::string source = ReadWholeFile(file);
    harness.Start();
    if (!harness.RunToLogin()) throw std::runtime_error("the client did not reach its login");
    Play(harness, file, source);

    // Marks where the library's check ended, as no frame runs in between. With 120 lines so far,
    // the check below begins at the 121st. The file's expected patterns do not apply there: an
    // error line during shutdown fails the run.
    const size_t checked = harness.lines().size();
    harness.Quit();
    const ValueList errors = Texts(harness.lines(checked), true);
    if (!errors.empty()) throw std::runtime_error("error line at shutdown: " + errors.front().text());
}

}  // namespace vuror::scenario
