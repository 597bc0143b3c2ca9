#pragma once
// A one-line text field shown on a label. A press gives it the focus; Enter submits.

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/events/PointerHandler.h"

namespace vuror::platform {

class Label;
enum class Key;

class TextInput : public Behaviour, public PointerHandler {
public:
    enum class Content { Text, Password, Digits };

    /// The first label at or below its object unless set.
    Handle<Label> label;
    /// Shown dimmed while it is empty and without the focus.
    std::string placeholder;
    Content content = Content::Text;
    /// In characters; 0 sets no limit.
    int maxLength = 0;
    CallbackList onChange;
    CallbackList onSubmit;

    std::string value() const;
    void SetValue(const std::string& value);
    bool hasFocus() const { return hasFocus_; }
    void SetFocus(bool focus);

protected:
    void OnCreation() override;
    void OnEnabled() override { Show(); }
    void OnDisabled() override { SetFocus(false); }

private:
    void OnFrame() override;
    void OnSelect(bool isSelected) override;

    void Insert(std::string_view typed);
    void HandleKey(Key key);
    void Show();
    /// Moves `firstShown_` so that the caret is in view, and gives the characters that fit from there.
    std::u32string VisiblePart(const std::u32string& characters);

    std::u32string characters_;
    size_t caret_ = 0;
    size_t firstShown_ = 0;
    bool hasFocus_ = false;
    double lastEditTime_ = 0;
};

}  // namespace vuror::platform
