/*
 * Prepares the UI and the scripts for a test: the base set-up runs first, then the types are
 * registered, and Lua starts last with the `note` function that TakeNotes reads.
 */
#include "ui/support/ScriptedUiTest.h"

#include "platform/animation/AnimationTypes.h"
#include "scripting/Util.h"
#include "ui/list/ListTypes.h"
#include "ui/tween/TweenTypes.h"
#include "ui/widget/WidgetTypes.h"

namespace vuror {

void ScriptedUiTest::SetUp() {
    UiTest::SetUp();
    RegisterAnimationTypes(types());
    RegisterListTypes(types());
    RegisterTweenTypes(types());
    RegisterWidgetTypes(types());
    // `select("#", ...)` counts nil arguments too, so they show up as "nil" instead of cutting the
    // note short.
    StartLua(R"(
        notes = {}
        function note(...)
            local parts = {}
            for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
            notes[#notes + 1] = table.concat(parts, ",")
        end)");
}

void ScriptedUiTest::Share(std::string_view name, const Value& value) {
    Util::SetVariable("_G", name, value);
}

std::string ScriptedUiTest::TakeNotes() {
    // The text is copied out before the list is replaced, so each note is reported once.
    const std::string notes = Eval(R"(table.concat(notes, " "))").text();
    Do("notes = {}");
    return notes;
}

}  // namespace vuror
