/*
 * Switches the box between a centre button and a left and right pair, then fills the texts and
 * click handlers of the buttons in use. The others keep their old ones, out of reach while their
 * objects are inactive.
 */
#include "app/view/UIPopView.h"

namespace vuror {

// The flags are independent; with all three false the box has no buttons.
void UIPopView::PopView_OpenOrClose(bool left, bool right, bool centre) {
    popView_LeftButton->object().SetActive(left);
    popView_RightButton->object().SetActive(right);
    popView_CenterButton->object().SetActive(centre);
}

void UIPopView::ShowOneButton(std::string message, std::string buttonText, Callback onClick) {
    PopView_OpenOrClose(false, false, true);
    popView_ThreeLabel->SetText(std::move(buttonText));
    popView_ShuoMingLabel->SetText(std::move(message));
    popView_CenterButton->onClick.Set(std::move(onClick));
}

void UIPopView::ShowTwoButton(std::string message, std::string leftText, std::string rightText, Callback onLeft,
                              Callback onRight) {
    PopView_OpenOrClose(true, true, false);
    popView_ShuoMingLabel->SetText(std::move(message));
    popView_OneLabel->SetText(std::move(leftText));
    popView_TwoLabel->SetText(std::move(rightText));
    popView_LeftButton->onClick.Set(std::move(onLeft));
    popView_RightButton->onClick.Set(std::move(onRight));
}

}  // namespace vuror
