/*
 * Edits a UTF-32 string at a caret index and shows the part of it that fits the label. Focus
 * follows the selection: `OnSelect` and `SetFocus` drive each other, and `OnFrame` reads input
 * only while the field has the focus. Typed text and `SetValue` both go through `Insert`, so the
 * same filters hold for either. `Show` has to follow a change of text, caret or focus.
 */
#include "platform/ui/controls/TextInput.h"

#include "platform/base/Text.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/events/InputCamera.h"

namespace vuror::platform {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr Color kPlaceholderTint{1, 1, 1, 0.45f};
constexpr char32_t kMask = U'*';
constexpr char32_t kDeleteCharacter = 0x7f;

}  // namespace

std::string TextInput::value() const {
    return EncodeUtf8(characters_);
}

void TextInput::SetValue(const std::string& value) {
    const std::u32string before = std::exchange(characters_, {});
    caret_ = 0;
    Insert(value);
    // A disabled field stores the value silently: `onChange` does not run, and `OnEnabled` shows
    // the text later.
    if (!isActiveAndEnabled()) return;
    Show();
    if (characters_ != before) onChange.Run();
}

void TextInput::SetFocus(bool focus) {
    if (hasFocus_ == focus || (focus && !isActiveAndEnabled())) return;
    // Set before `Select`, which calls back into `SetFocus` through `OnSelect`; that nested call
    // then finds nothing to change and returns.
    hasFocus_ = focus;
    // Selecting comes before `SetTextInputActive`, because the field that loses the selection
    // switches text input off on its way out.
    if (focus && InputCamera::selectedObject().get() != &object()) InputCamera::Select(object());
    caret_ = characters_.size();
    lastEditTime_ = Time::realNow();
    Input::SetTextInputActive(focus);
    Show();
}

void TextInput::OnCreation() {
    if (!label) label = object().GetComponentInChildren<Label>(Search::IncludeInactive);
    if (label) {
        label->SetMarkup(false);
        label->SetOverflow(Label::Overflow::Cut);
        label->SetMaxLines(1);
    }
    UiObjects::MakeTouchable(object());
}

void TextInput::OnSelect(bool isSelected) {
    SetFocus(isSelected);
}

void TextInput::OnFrame() {
    if (!hasFocus_ || InputCamera::isLocked()) return;
    const std::u32string before = characters_;
    bool isSubmitted = false;
    // Text goes in before the keys, so an Enter of the same frame submits it too.
    Insert(Input::typedText());
    for (const Key key : Input::keyStrokes()) {
        HandleKey(key);
        isSubmitted = isSubmitted || key == Key::Enter;
    }
    if (!Input::typedText().empty() || !Input::keyStrokes().empty()) lastEditTime_ = Time::realNow();

    Show();
    if (characters_ != before) onChange.Run();
    if (isSubmitted) onSubmit.Run();
}

void TextInput::Insert(std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        if (maxLength > 0 && std::ssize(characters_) >= maxLength) return;
        if (character < U' ' || character == kDeleteCharacter) continue;
        if (content == Content::Digits && (character < U'0' || character > U'9')) continue;
        characters_.insert(caret_++, 1, character);
    }
}

void TextInput::HandleKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) characters_.erase(--caret_, 1);
            break;
        // At the end of the text this erases nothing, as `caret_` equals the size there.
        case Key::Delete: characters_.erase(caret_, 1); break;
        case Key::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case Key::Right: caret_ = std::min(caret_ + 1, characters_.size()); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = characters_.size(); break;
        case Key::Enter:
        case Key::Escape: SetFocus(false); break;
        default: break;
    }
}

void TextInput::Show() {
    if (!label) return;
    const bool showsPlaceholder = characters_.empty() && !hasFocus_;
    const std::u32string shown = content == Content::Password ? std::u32string(characters_.size(), kMask) : characters_;
    // `VisiblePart` updates `firstShown_`, so it has to run before `SetCaret` subtracts that from
    // the caret.
    label->SetText(showsPlaceholder ? placeholder : EncodeUtf8(VisiblePart(shown)));
    label->SetTint(showsPlaceholder ? kPlaceholderTint : kWhite);

    const bool isCaretLit = std::fmod(Time::realNow() - lastEditTime_, kBlinkPeriod) < kBlinkPeriod / 2;
    label->SetCaret(hasFocus_ && isCaretLit ? std::optional(caret_ - firstShown_) : std::nullopt);
}

std::u32string TextInput::VisiblePart(const std::u32string& characters) {
    const float room = label->requestedSize() ? label->requestedSize()->x : std::numeric_limits<float>::infinity();
    const auto widthAt = [&](size_t index) { return label->WidthOf({&characters[index], 1}); };
    // The earliest start from which the characters up to `end` fit.
    const auto startFor = [&](size_t end) {
        for (float width = 0; end > 0 && (width += widthAt(end - 1)) <= room;) --end;
        return end;
    };

    // With 8 characters 10 wide and room for 35, `startFor(8)` is 5. A caret at 2 pulls the start
    // from 5 back to 2; the upper bound of 5 keeps the field filled after deletions.
    firstShown_ = hasFocus_ ? Clamp(firstShown_, startFor(caret_), std::min(caret_, startFor(characters.size()))) : 0;
    size_t end = firstShown_;
    for (float width = 0; end < characters.size() && (width += widthAt(end)) <= room;) ++end;
    return characters.substr(firstShown_, end - firstShown_);
}

}  // namespace vuror::platform
