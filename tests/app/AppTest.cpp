/*
 * Holds what the client tests share: starting up, reading labels, running Lua and searching the
 * log. TakeError and the destructor work together through takenLines_, which stores indexes into
 * the log; an error line whose index is not in it at the end fails the test.
 */
#include "AppTest.h"

#include "platform/ui/Label.h"
#include "scripting/LuaManager.h"

namespace vuror {

AppTest::~AppTest() {
    // The client quits before the log is read, so errors logged while shutting down count too.
    harness.Quit();
    const std::vector<scenario::ClientHarness::Line> lines = harness.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == LogKind::Error && !takenLines_.contains(i))
            ADD_FAILURE() << "Error line: " << lines[i].text;
    }
}

void AppTest::StartToLogin() {
    harness.Start();
    ASSERT_TRUE(harness.RunToLogin());
}

std::string AppTest::TextOf(std::string_view path) {
    if (!harness.RunUntil([path] { return !!Scene::Find(path); })) return "(never shown)";
    return ReplaceAll(Scene::Find(path)->GetComponent<Label>()->text(), "[56391B]", "");
}

void AppTest::Do(std::string_view text) {
    LuaManager::Running()->DoString(text);
}

Value AppTest::Eval(std::string_view expression) {
    return FirstResult(LuaManager::Running()->DoString(fmt::format("return {}", expression)));
}

std::vector<std::string> AppTest::LoggedAmong(const std::set<std::string>& texts) const {
    std::vector<std::string> found;
    for (const auto& line : harness.lines()) {
        if (texts.contains(line.text)) found.push_back(line.text);
    }
    return found;
}

int AppTest::TakeError(std::string_view text) {
    const std::vector<scenario::ClientHarness::Line> lines = harness.lines();
    int taken = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == LogKind::Error && lines[i].text.find(text) != std::string::npos) {
            // The insertion succeeds only for an index not taken before, so a line that matches
            // several calls is counted once.
            taken += takenLines_.insert(i).second;
        }
    }
    return taken;
}

}  // namespace vuror
