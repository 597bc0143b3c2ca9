#pragma once
// The message box: a text with one button or two. A button runs its callback, which closes the box if it wants to; one
// without a callback closes it. There is no queue: a new message replaces the one shown.
//
// An open takes (message, text, callback) or (message, left text, right text, left callback, right callback), with or
// without one more element, which is not read.

#include <string>
#include <string_view>

#include "app/view/CtrlManager.h"

namespace vuror {

class UIPopView;

class PopView final : public BaseView<PopView> {
public:
    static constexpr std::string_view kViewName = "PopView";
    static constexpr Color TITLE_COLOR{0.3372549f, 0.22352941f, 0.105882354f, 1};

    PopView();

    void ShowOneButton(const std::string& message, std::string buttonText, Callback callback);
    void ShowTwoButton(const std::string& message, std::string leftText, std::string rightText, Callback onLeft,
                       Callback onRight);
    // A colour code at the start of the message governs it.
    void ShowOneButtonCustomColor(std::string message, std::string buttonText, Callback callback);
    void ShowTwoButtonCustomColor(std::string message, std::string leftText, std::string rightText, Callback onLeft,
                                  Callback onRight);

    /// What the start-up's boxes do on "cancel".
    static void CloseAndQuit();

private:
    void Init() override;
    void doUpdate() override;
    void RegisterUpdateHandler() override { ShowButtons(buttonCount_); }
    void CancelUpdateHandler() override { ShowButtons(0); }
    void Destroy() override;

    void ShowButtons(int count);
    void OnClickLeft() { RunOrClose(onClickLeftButtonCallback); }
    void OnClickRight() { RunOrClose(onClickRightButtonCallback); }
    void RunOrClose(Callback callback);

    Handle<UIPopView> mView;
    Callback onClickLeftButtonCallback;
    Callback onClickRightButtonCallback;
    /// Kept so that the buttons come back after a full-screen view has covered the box.
    int buttonCount_ = 0;
};

}  // namespace vuror
