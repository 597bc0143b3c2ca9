/*
 * Packs a message, button texts and callbacks into one parameter list for the view's open, and
 * reads that list back when the view is refreshed. Compiled callers and scripts thus share one
 * path, and the length of the list tells one button from two. The buttons get handlers that look
 * up the stored callback at the time of the click.
 */
#include "app/view/PopView.h"

#include "app/view/UIPopView.h"
#include "core/settings/GlobalVariables.h"
#include "core/util/ColorUtils.h"
#include "platform/base/ValueConversion.h"
#include "platform/os/Application.h"

namespace vuror {
namespace {

/// Carries a compiled callback among a view's parameters.
struct CarriedCallback {
    Callback call;
};

Value Carry(Callback call) {
    return ToValue(CarriedCallback{std::move(call)});
}

// A script passes a function, compiled code a carried callback; another kind of value gives an
// empty callback, and its button then just closes the box.
Callback CallbackFrom(const Value& parameter) {
    if (const ScriptFunctionRef function = parameter.function()) return ScriptDelegate<Callback>(function);
    return parameter.AsOr(CarriedCallback()).call;
}

std::string InTitleColor(const std::string& message) {
    return ColorUtils::GetColorString(PopView::TITLE_COLOR) + message;
}

}  // namespace

PopView::PopView()
    : BaseView({.url = "Prefab/UI/PopView",
                .viewName = std::string(kViewName),
                .layerType = ViewLayer::TopLayer,
                .zType = ViewZType::TopZ,
                .IsPop = true,
                .isDestroy = true,
                .loadBundle = false}) {}

void PopView::ShowOneButton(const std::string& message, std::string buttonText, Callback callback) {
    ShowOneButtonCustomColor(InTitleColor(message), std::move(buttonText), std::move(callback));
}

void PopView::ShowTwoButton(const std::string& message, std::string leftText, std::string rightText, Callback onLeft,
                            Callback onRight) {
    ShowTwoButtonCustomColor(InTitleColor(message), std::move(leftText), std::move(rightText), std::move(onLeft),
                             std::move(onRight));
}

void PopView::ShowOneButtonCustomColor(std::string message, std::string buttonText, Callback callback) {
    // The unread last element makes four, which still counts as one button; the two-button list
    // has six.
    OpenView({std::move(message), std::move(buttonText), Carry(std::move(callback)), true});
}

void PopView::ShowTwoButtonCustomColor(std::string message, std::string leftText, std::string rightText,
                                       Callback onLeft, Callback onRight) {
    OpenView({std::move(message), std::move(leftText), std::move(rightText), Carry(std::move(onLeft)),
              Carry(std::move(onRight)), true});
}

void PopView::CloseAndQuit() {
    Instance()->CloseView();
    GlobalVariables::isExit = false;
    Application::Quit();
}

void PopView::Init() {
    mView = gameObject()->GetComponent<UIPopView>();
}

void PopView::doUpdate() {
    const size_t count = viewParam.size();
    // A list of another length, such as the empty one of a preload, leaves the box as it was.
    if (count < 3 || count > 6) return;
    const std::string message = InTitleColor(viewParam[0].ToText());
    buttonCount_ = count < 5 ? 1 : 2;

    if (buttonCount_ == 1) {
        // A single button uses the left callback's slot, though it is shown in the centre.
        onClickLeftButtonCallback = CallbackFrom(viewParam[2]);
        mView->ShowOneButton(message, viewParam[1].ToText(), {this, &PopView::OnClickLeft});
    } else {
        onClickLeftButtonCallback = CallbackFrom(viewParam[3]);
        onClickRightButtonCallback = CallbackFrom(viewParam[4]);
        mView->ShowTwoButton(message, viewParam[1].ToText(), viewParam[2].ToText(), {this, &PopView::OnClickLeft},
                             {this, &PopView::OnClickRight});
    }
}

void PopView::Destroy() {
    mView = nullptr;
    onClickLeftButtonCallback = onClickRightButtonCallback = nullptr;
    // Zero keeps the buttons hidden when the box next registers, until doUpdate has read the new
    // message.
    buttonCount_ = 0;
}

void PopView::ShowButtons(int count) {
    if (mView) mView->PopView_OpenOrClose(count == 2, count == 2, count == 1);
}

// Takes a copy, because a callback that closes the box can bring on Destroy, which clears the
// member while the callback is still running.
void PopView::RunOrClose(Callback callback) {
    if (!callback) return CloseView();
    callback();
}

}  // namespace vuror
