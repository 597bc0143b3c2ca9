#pragma once

#include "platform/ui/support/UiTest.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {

/// A drawn UI that takes touches, with the game's widgets, the message bus and the scripts.
class ScriptedUiTest : public UiTest, public ScriptingTest {
protected:
    void SetUp() override;

    /// Makes the value a global of the scripts.
    void Share(std::string_view name, const Value& value);
    /// What the scripts have passed to their function `note` since the last call: the arguments of each call joined by
    /// ",", and the calls by " ".
    std::string TakeNotes();
};

}  // namespace vuror
