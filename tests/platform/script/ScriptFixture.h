/*
 * Gives script tests a fresh Lua state with the platform types bound, plus helpers to run text,
 * evaluate one expression and capture an error.
 */
#pragma once

#include "platform/base/ValueConversion.h"
#include "platform/script/ScriptState.h"
#include "support/PlatformTest.h"

namespace vuror {

class ScriptFixture : public PlatformTest {
protected:
    ScriptFixture() {
        // Registration fills the registry that BindTypes then reads, so it comes first.
        RegisterScriptTypes(types());
        scripts.BindTypes(types());
    }

    void Do(std::string_view text) { scripts.DoString(text); }
    // The parentheses cut the expression to exactly one value, so at(0) exists even for nil.
    Value Eval(std::string_view expression) { return scripts.DoString(fmt::format("return ({})", expression))->at(0); }
    /// The text of the script error; empty when there is none.
    std::string ErrorOf(std::string_view text) {
        try {
            Do(text);
            return "";
        } catch (const ScriptError& error) {
            return error.what();
        }
    }
    void ExpectAll(std::initializer_list<std::string_view> conditions) {
        for (std::string_view condition : conditions) EXPECT_EQ(Eval(condition), Value(true)) << condition;
    }

    ScriptState scripts;
};

}  // namespace vuror
