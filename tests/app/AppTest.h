#pragma once
// The whole client on the sample package, undrawn unless a test asks. An error line that the test did not take fails
// it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "platform/base/ValueConversion.h"
#include "platform/scene/Scene.h"
#include "scenario/ClientHarness.h"

namespace vuror {

class AppTest : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;
    static constexpr const char* kGroupBase = "1";

    explicit AppTest(scenario::HarnessOptions options = {.draws = false}) : harness(std::move(options)) {}
    ~AppTest() override;

    void StartToLogin();
    void Tap(std::string_view path) { ASSERT_TRUE(harness.Tap(path)) << path; }
    /// A label's text without its colour codes, once it is there.
    std::string TextOf(std::string_view path);
    std::string BoxMessage() { return TextOf("PopView/Message"); }

    static void Do(std::string_view text);
    static Value Eval(std::string_view expression);

    /// Those of the given texts that are whole lines of the log, in the log's order.
    std::vector<std::string> LoggedAmong(const std::set<std::string>& texts) const;
    /// Accepts the error lines so far that contain the text, and gives their number.
    int TakeError(std::string_view text);

    scenario::ClientHarness harness;

private:
    std::set<size_t> takenLines_;
};

}  // namespace vuror
