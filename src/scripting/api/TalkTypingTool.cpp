#include "scripting/api/TalkTypingTool.h"

#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "platform/base/Time.h"

namespace vuror {
namespace {

/// The digits are not checked: any "[" that no "-" follows is taken for a colour.
size_t MarkupLength(std::u32string_view text) {
    if (text.starts_with(U"[-")) return 3;
    if (text.starts_with(U'[')) return 8;
    return text.starts_with(U"\\n") || text.starts_with(U"\\r") ? 2 : 0;
}

}  // namespace

void TalkTypingTool::Show(std::string words, int charPers) {
    showWords = std::move(words);
    charPerSecond = charPers;
    Write("");
    // An empty line leaves a line that is being typed to go on.
    if (!showWords.empty()) StartShowWords();
}

void TalkTypingTool::StartShowWords() {
    StopAllRoutines();
    if (WordLabel && !showWords.empty()) StartRoutine(WordTyping(showWords));
}

void TalkTypingTool::StopTyping() {
    isRuning = false;
    Write("");
}

bool TalkTypingTool::CheckBBCode(std::string_view tempWord, int& index, int currentIndex) {
    const std::u32string text = DecodeUtf8(tempWord);
    auto at = static_cast<size_t>(std::max(currentIndex, 0));
    bool afterMarkup = false;
    while (at < text.size()) {
        const size_t markup = MarkupLength(std::u32string_view(text).substr(at));
        afterMarkup = markup != 0;
        at += std::max<size_t>(markup, 1);
        if (!afterMarkup) break;
    }
    // Markup that runs to the end still counts the character that would follow it.
    if (afterMarkup) ++at;
    index = static_cast<int>(at);
    return at < text.size();
}

Routine TalkTypingTool::WordTyping(std::string line) {
    Write("");
    isRuning = true;
    index = 0;
    double lastStep = Time::realNow();
    while (isRuning) {
        if (charPerSecond != 0 && Time::realNow() - lastStep > 1.0 / charPerSecond) {
            lastStep = Time::realNow();
            if (!CheckBBCode(line, index, index)) break;
            Write(EncodeUtf8(DecodeUtf8(line).substr(0, static_cast<size_t>(index))));
        }
        co_await NextFrame{};
    }
    isRuning = false;
    Write(line);
    UIMessageManager::SendMsg(UIMessageType::UI_TalkTypeOver);
}

void TalkTypingTool::Write(std::string text) {
    if (WordLabel) WordLabel->SetText(std::move(text));
}

}  // namespace vuror
