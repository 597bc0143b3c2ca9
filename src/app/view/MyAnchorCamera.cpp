/*
 * Refits the UI camera on the first frame, on a resolution message and in a late frame that finds
 * the screen size changed. These all go through one fit, which records the size, picks a scale by
 * mode, divides out the UI root's scale and then writes the projection. The listener added on the
 * first frame is removed on destruction.
 */
#include "app/view/MyAnchorCamera.h"

#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "core/settings/GlobalVariables.h"
#include "platform/os/Screen.h"

namespace vuror {

void MyAnchorCamera::OnCreation() {
    if (!mCamera) mCamera = object().GetComponent<Camera>();
}

void MyAnchorCamera::OnFirstFrame() {
    SelectMode();
    if (mCamera && GlobalVariables::pixelHeight == 0 && GlobalVariables::pixelWidth == 0) {
        GlobalVariables::pixelHeight = mCamera->pixelRect().height;
        GlobalVariables::pixelWidth = mCamera->pixelRect().width;
    }
    UIMessageManager::AddListener(UIMessageType::Reset_Resolution, {this, &MyAnchorCamera::OnResetResolution});
}

// Late, so that the UI root has taken its own scale for the new size.
void MyAnchorCamera::OnLateFrame() {
    if (Screen::width() != screenWidth || Screen::height() != screenHeight) SelectMode();
}

void MyAnchorCamera::OnDestruction() {
    UIMessageManager::RemoveListener(UIMessageType::Reset_Resolution, {this, &MyAnchorCamera::OnResetResolution});
}

void MyAnchorCamera::SelectMode() {
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // At 2340×1080 the aspect is about 2.17 against 1136 / 640 = 1.775, so the mode becomes Tall
    // and the scale is min(2.06, 1.69) = 1.69.
    if (suitableUI_height != 0 && aspect > suitableUI_width / suitableUI_height) Model = AnchorModel::Tall;

    const std::optional<float> fitted = ScreenScale();
    // Without a fitting mode the last scales and projection stay.
    if (!fitted) return;
    resolutionScale = *fitted;
    scale = *fitted / rootScale();
    if (!is3DCamera && mCamera) SetProjection();
}

std::optional<float> MyAnchorCamera::ScreenScale() const {
    const auto width = static_cast<float>(screenWidth);
    const auto height = static_cast<float>(screenHeight);
    const float byWidth = suitableUI_width == 0 ? 1 : width / suitableUI_width;
    const float byHeight = suitableUI_height == 0 ? 1 : height / suitableUI_height;
    switch (Model) {
        case AnchorModel::Width: return byWidth;
        case AnchorModel::Tall: return suitableUI_width == 0 ? byHeight : std::min(byWidth, byHeight);
        case AnchorModel::Auto:
            if (suitableUI_width == 0 || suitableUI_height == 0) return 1;
            // At 1024×768 the width is off by 112 and the height by 128, so the height decides:
            // 768 / 640 = 1.2.
            return std::abs(width - suitableUI_width) > std::abs(height - suitableUI_height) ? byWidth : byHeight;
        default: return std::nullopt;
    }
}

float MyAnchorCamera::rootScale() const {
    // Zero stands for no usable root and becomes 1, because the caller divides by the result.
    const float x = isUIRootHierarchy && m_ui_root ? m_ui_root->transform().localScale().x : 0;
    return x != 0 ? x : 1;
}

void MyAnchorCamera::SetProjection() const {
    const Rect pixels = mCamera->pixelRect();
    Mat4 projection;
    // Clip space is 2 wide across the viewport, so a point at x lands x × scale pixels from the
    // centre.
    projection[0][0] = scale * 2 / pixels.width;
    projection[1][1] = scale * 2 / pixels.height;
    projection[2][2] = -2 / (mCamera->farClip - mCamera->nearClip);
    // With -1 the depth range starts at the camera's own plane; with 0 it lies half in front and
    // half behind.
    projection[3][2] = isUIRootHierarchy ? 0 : -1;
    mCamera->projection = projection;
}

}  // namespace vuror
