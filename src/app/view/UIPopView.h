#pragma once
// The buttons and labels of the message box. It sits on the box's template.

#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace vuror {

class UIPopView final : public Behaviour {
public:
    void PopView_OpenOrClose(bool left, bool right, bool centre);
    // A handler replaces the button's earlier one.
    void ShowOneButton(std::string message, std::string buttonText, Callback onClick);
    void ShowTwoButton(std::string message, std::string leftText, std::string rightText, Callback onLeft,
                       Callback onRight);

    Handle<Button> popView_LeftButton;
    Handle<Button> popView_RightButton;
    Handle<Button> popView_CenterButton;
    /// The message.
    Handle<Label> popView_ShuoMingLabel;
    // The texts of the left, the right and the centre button.
    Handle<Label> popView_OneLabel;
    Handle<Label> popView_TwoLabel;
    Handle<Label> popView_ThreeLabel;
};

}  // namespace vuror
