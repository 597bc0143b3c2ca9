#pragma once
// Types a line of dialogue into a label, one visible character at a time and never half a piece of markup. It counts
// real time, and sends `UI_TalkTypeOver` when the line is complete.

#include <string>
#include <string_view>

#include "platform/ui/Label.h"

namespace vuror {

class TalkTypingTool final : public Behaviour {
public:
    /// A line that is being typed ends without a message, unless the new one is empty: that only empties the label.
    void Show(std::string words, int charPers);
    void StartShowWords();
    /// Empties the label; the next frame shows the whole line.
    void StopTyping();
    /// Moves past all markup at `currentIndex` and one character, which may lie past the end; tells whether more
    /// follows. Indices count characters.
    static bool CheckBBCode(std::string_view tempWord, int& index, int currentIndex);

    Handle<Label> WordLabel;
    std::string showWords;
    /// How many characters of the line are shown.
    int index = 0;
    /// True while a line is being typed.
    bool isRuning = false;
    int charPerSecond = 0;

private:
    void OnDisabled() override { StopTyping(); }
    Routine WordTyping(std::string line);
    void Write(std::string text);
};

}  // namespace vuror
