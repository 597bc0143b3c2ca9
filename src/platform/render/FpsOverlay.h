#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace vuror::platform {

/// Shows the frame rate and the draw calls in the top right corner and, when asked, the memory in use and the device.
class FpsOverlay final : public Component {
public:
    /// What it shows, renewed twice a second.
    const std::string& text() const { return text_; }

    bool memoryCounter = false;
    bool deviceCounter = false;

private:
    void OnCreation() override;
    void OnFrame() override;
    void OnOverlay() override;

    std::string text_;
    float elapsed_ = 0;
    int frames_ = 0;
};

}  // namespace vuror::platform
