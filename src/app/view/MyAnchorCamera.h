#pragma once
// Fits a UI camera to the screen: it works out a scale from the reference size, and gives the camera a projection
// centred on the viewport in which one UI unit covers that many pixels. It sits on the camera's object.

#include "core/message/MobaMessage.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRoot.h"

namespace vuror {

enum class AnchorModel {
    None = 0,
    Auto = 1,  ///< By whichever side differs more from the reference.
    Tall = 2,  ///< All of the reference size is in view.
    Width = 3,
};

class MyAnchorCamera final : public Behaviour {
public:
    /// Fits now.
    void SelectMode();
    Handle<UiRoot> ui_root() const { return m_ui_root; }

    /// A screen wider than the reference turns it to `Tall` for good.
    AnchorModel Model = AnchorModel::Tall;
    float suitableUI_width = 1136;
    float suitableUI_height = 640;
    /// The camera shows a scaled UI root, whose scale is taken out of the projection's.
    bool isUIRootHierarchy = false;
    /// Work the scale out, but leave the projection alone.
    bool is3DCamera = false;
    Handle<Camera> mCamera;
    Handle<UiRoot> m_ui_root;

    /// Of the last fit, before and after the root's scale is taken out.
    float resolutionScale = 1;
    float scale = 1;

private:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestruction() override;
    void OnResetResolution(const MobaMessage&) { SelectMode(); }

    std::optional<float> ScreenScale() const;
    float rootScale() const;
    void SetProjection() const;

    int screenWidth = 0;
    int screenHeight = 0;
};

}  // namespace vuror
